// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "app/plim_main.h"
#include "calendar/frm_calendar.h"
#include "dialer/cc_code.h"
#include "tests/support/gui_test.h"
#include "ui/window_registry.h"
#include "unit_conv/u_conv.h"
#include "wave/wav_anal_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QtTest>

namespace {

// Counts only visible top-level windows with that name. The bool adds 0 or 1.
int windowsNamed(const QString &name) {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

void settle() {
    // Runs pending deleteLater deletions now. Outside a running event loop they would otherwise
    // keep waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the application's event loop until it ends by itself; fails after `limitMs`.
int runEventLoop(int limitMs) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Without the watchdog exec returns 0 when the last window closes. A hang returns 99 instead,
    // so QCOMPARE against 0 fails rather than blocking. The timer is local and dies with the
    // function.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(limitMs);
    return QApplication::exec();
}

} // namespace

class TestPlimMain : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void showsTheGreetingAndMenu();
    void menuItemsOpenTheirTools_data();
    void menuItemsOpenTheirTools();
    void choosingAnOpenToolKeepsItsContents();
    void closedToolOpensAfresh();
    void exitWithoutToolsEndsTheProgram();
    void exitLeavesToolsRunning_data();
    void exitLeavesToolsRunning();

private:
    gui_test::ModalBoxWatcher boxes_;
};

void TestPlimMain::cleanup() {
    // Two tests turn quitting on. Turning it off first keeps closeAllWindows from ending the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    gui_test::closeAllWindows();
    QVERIFY(boxes_.take().isEmpty());
}

void TestPlimMain::showsTheGreetingAndMenu() {
    PlimMain &main = ui::show<PlimMain>();
    QCOMPARE(main.objectName(), QStringLiteral("plim_main"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Zendrel"));
    QCOMPARE(main.centralWidget()->size(), QSize(165, 18));
    QCOMPARE(main.palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(main.windowFlags() & Qt::WindowMinimizeButtonHint));

    auto *greeting = main.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), QStringLiteral("    Kelvorn R&D presents.... "));
    // The greeting holds exactly one '&', and the label shows it as written.
    QCOMPARE(greeting->text().count(QLatin1Char('&')), 1);
    QCOMPARE(greeting->font().pointSizeF(), 8.25);

    auto *options = main.findChild<QMenu *>(QStringLiteral("plim_main"));
    QVERIFY(options);
    QCOMPARE(options->title(), QStringLiteral("&Options"));
    QStringList names;
    QStringList captions;
    for (QAction *action : options->actions()) {
        names << action->objectName();
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(names, QStringList({"mnuUnit_conv", "mnuCountry_code", "mnuCalendar", "mnuWav_anal",
                                 "bar", "mnuExit"}));
    QCOMPARE(captions, QStringList({"Unit Converter", "Country Code", "Calendar",
                                    "Wave File Analyzer", "-", "E&xit"}));
    // Nothing but the main window is built at start.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Only the main window may be visible. Tools are built only when their menu item is chosen, as
    // the next check confirms through ui::loaded.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget *w) { return w->isVisible(); }),
             1);
    QVERIFY(!ui::loaded<UConv>() && !ui::loaded<CcCode>() && !ui::loaded<FrmCalendar>() &&
            !ui::loaded<WavAnalMain>());
}

void TestPlimMain::menuItemsOpenTheirTools_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Unit Converter") << QByteArray("mnuUnit_conv") << "u_conv";
    QTest::newRow("Country Code") << QByteArray("mnuCountry_code") << "cc_code";
    QTest::newRow("Calendar") << QByteArray("mnuCalendar") << "frmCalendar";
    QTest::newRow("Wave File Analyzer") << QByteArray("mnuWav_anal") << "wav_anal_main";
}

void TestPlimMain::menuItemsOpenTheirTools() {
    QFETCH(QByteArray, item);
    QFETCH(QString, window);
    PlimMain &main = ui::show<PlimMain>();
    QCOMPARE(windowsNamed(window), 0);
    gui_test::chooseMenuItem(&main, item.constData());
    QCOMPARE(windowsNamed(window), 1);
    // Choosing the item again must not open a second copy: the count stays 1.
    gui_test::chooseMenuItem(&main, item.constData());
    QCOMPARE(windowsNamed(window), 1);
    QVERIFY(main.isVisible()); // the main window stays usable
}

void TestPlimMain::choosingAnOpenToolKeepsItsContents() {
    PlimMain &main = ui::show<PlimMain>();
    gui_test::chooseMenuItem(&main, "mnuCountry_code");
    CcCode *dialer = ui::loaded<CcCode>();
    QVERIFY(dialer);
    auto *src = dialer->findChild<QComboBox *>(QStringLiteral("src"));
    // Any index other than the start state works. The check is that the selection survives
    // choosing the menu item again.
    gui_test::chooseListItem(src, 133);
    gui_test::chooseMenuItem(&main, "mnuCountry_code");
    QCOMPARE(ui::loaded<CcCode>(), dialer);
    QCOMPARE(src->currentIndex(), 133);
}

void TestPlimMain::closedToolOpensAfresh() {
    PlimMain &main = ui::show<PlimMain>();
    gui_test::chooseMenuItem(&main, "mnuCountry_code");
    auto *src = ui::loaded<CcCode>()->findChild<QComboBox *>(QStringLiteral("src"));
    gui_test::chooseListItem(src, 133);
    ui::loaded<CcCode>()->close();
    // The close queues the deletion, and settle carries it out before the menu item is chosen
    // again.
    settle();
    QTRY_VERIFY(!ui::loaded<CcCode>());
    gui_test::chooseMenuItem(&main, "mnuCountry_code");
    src = ui::loaded<CcCode>()->findChild<QComboBox *>(QStringLiteral("src"));
    // A fresh dialer has no selection and shows its placeholder text.
    QCOMPARE(src->currentIndex(), -1);
    QCOMPARE(src->currentText(), QStringLiteral("Select Source Country"));
}

void TestPlimMain::exitWithoutToolsEndsTheProgram() {
    QApplication::setQuitOnLastWindowClosed(true);
    PlimMain &main = ui::show<PlimMain>();
    // Queued with a zero delay so the exit happens inside the event loop that runEventLoop starts.
    // That loop must then return 0, not the watchdog's 99.
    QTimer::singleShot(0, &main, [&main] { gui_test::chooseMenuItem(&main, "mnuExit"); });
    QCOMPARE(runEventLoop(5000), 0);
    settle();
    QVERIFY(!ui::loaded<PlimMain>());
}

void TestPlimMain::exitLeavesToolsRunning_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("E&xit") << false;
    QTest::newRow("close box") << true;
}

void TestPlimMain::exitLeavesToolsRunning() {
    QFETCH(bool, byCloseBox);
    QApplication::setQuitOnLastWindowClosed(true);
    PlimMain &main = ui::show<PlimMain>();
    gui_test::chooseMenuItem(&main, "mnuUnit_conv");
    gui_test::chooseMenuItem(&main, "mnuCountry_code");

    gui_test::waitUntilAllShown();

    // Each step follows the one before by a user's pause, counted from when that one is done:
    // a close can take long (Wine without a window manager waits two seconds for each hide).
    constexpr int kPauseMs = 100;
    // Each step's timer has `steps` as its context, so steps not yet run are dropped when this
    // function returns.
    QObject steps; // drops the steps still pending when the loop ends early
    bool toolsStillOpen = false;
    bool endedEarly = false;
    // Each step starts the next from inside itself, so every pause counts from when the previous
    // step finished.
    QTimer::singleShot(kPauseMs, &steps, [&] {
        if (byCloseBox)
            ui::loaded<PlimMain>()->close();
        else
            gui_test::chooseMenuItem(ui::loaded<PlimMain>(), "mnuExit");
        QTimer::singleShot(kPauseMs, &steps, [&] {
            UConv *converter = ui::loaded<UConv>();
            CcCode *dialer = ui::loaded<CcCode>();
            // Set only when the main window is gone and both tools are still shown.
            toolsStillOpen = !ui::loaded<PlimMain>() && converter && converter->isVisible() &&
                             dialer && dialer->isVisible();
            if (converter)
                converter->close();
            QTimer::singleShot(kPauseMs, &steps, [&] {
                // True if the dialer was already gone, for example because the loop ended when the
                // converter closed. Closing the dialer here is what should end the loop with 0.
                endedEarly = !ui::loaded<CcCode>();
                if (!endedEarly)
                    ui::loaded<CcCode>()->close();
            });
        });
    });
    // Only a hang reaches the limit; it allows for three of those slow closes.
    QCOMPARE(runEventLoop(20000), 0);
    QVERIFY(toolsStillOpen);
    QVERIFY(!endedEarly);
}

ZENDREL_GUI_TEST_MAIN(TestPlimMain)
#include "tst_plim_main.moc"
