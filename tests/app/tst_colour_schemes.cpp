// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "app/plim_main.h"
#include "calendar/frm_calendar.h"
#include "dialer/cc_code.h"
#include "dialer/cc_help.h"
#include "tests/app/painted_text.h"
#include "tests/support/gui_test.h"
#include "tests/wave/wave_files.h"
#include "tools/colour_schemes.h"
#include "ui/contrast.h"
#include "ui/window_registry.h"
#include "unit_conv/u_conv.h"
#include "unit_conv/uc_help.h"
#include "wave/file_select.h"
#include "wave/wav_anal_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>

namespace {

// Looks a child up by object name and never returns null: a missing control aborts the whole test
// run through qFatal instead of failing only the current row.
template <class T> T *child(QWidget *window, const char *name) {
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in %s", name, qPrintable(window->objectName()));
    return found;
}

void openFromMain(const char *item) {
    gui_test::chooseMenuItem(&ui::show<PlimMain>(), item);
}

// Types 180 into "cm" and clicks "convert_l", so the converter is measured in the state a
// conversion leaves it in rather than freshly opened.
QWidget *converterAfterConversion() {
    openFromMain("mnuUnit_conv");
    auto *converter = ui::loaded<UConv>();
    QTest::keyClicks(child<QLineEdit>(converter, "cm"), QStringLiteral("180"));
    QTest::mouseClick(child<QPushButton>(converter, "convert_l"), Qt::LeftButton);
    return converter;
}

QWidget *dialerAfterSubmit() {
    openFromMain("mnuCountry_code");
    auto *dialer = ui::loaded<CcCode>();
    // The two list indices are fixed choices. Submit is clicked only after both lists hold a
    // choice.
    gui_test::chooseListItem(child<QComboBox>(dialer, "src"), 256);
    gui_test::chooseListItem(child<QComboBox>(dialer, "dest"), 109);
    QTest::mouseClick(child<QPushButton>(dialer, "Submit"), Qt::LeftButton);
    return dialer;
}

// The selection window with a file chosen; the folder holds one recording.
QWidget *selectionWithAFile() {
    openFromMain("mnuWav_anal");
    gui_test::chooseMenuItem(ui::loaded<WavAnalMain>(), "file_open");
    auto *selection = ui::loaded<FileSelect>();
    auto *files = child<QListWidget>(selection, "File1");
    // Clicks the centre of the first row. item(0) exists only because initTestCase wrote "a.wav"
    // into the folder that is current when this window opens.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(0)).center());
    return selection;
}

QWidget *analyzerAfterAnalysis() {
    // WavAnalMain is already loaded here because selectionWithAFile opened the selection window
    // from it.
    QTest::mouseClick(child<QPushButton>(selectionWithAFile(), "analyze"), Qt::LeftButton);
    return ui::loaded<WavAnalMain>();
}

// The one text whose colour and background the design gives both: shown exactly as
// designed, whatever its contrast (the red "Sun" on the tool colour reads at 3.2:1).
bool isRedSunday(const QString &window, const painted_text::PaintedText &text) {
    // Matches only Label2 of frmCalendar. Every other text, in every window, is held to the
    // contrast limit.
    return window == QLatin1String("frmCalendar") && text.what == QLatin1String("Label2");
}

using Opener = std::function<QWidget *()>;

// Each key is the object name of the window its opener returns, which everyTextReads checks. Every
// window name listed in everyTextReads_data has an entry, so value() never yields an empty
// function. The help entries open their parent tool first and return only the help window.
const QHash<QString, Opener> &openers() {
    static const QHash<QString, Opener> table{
        {QStringLiteral("plim_main"), [] { return &ui::show<PlimMain>(); }},
        {QStringLiteral("u_conv"), converterAfterConversion},
        {QStringLiteral("uc_help"),
         [] {
             gui_test::chooseMenuItem(converterAfterConversion(), "mnuHelp");
             return ui::loaded<UcHelp>();
         }},
        {QStringLiteral("cc_code"), dialerAfterSubmit},
        {QStringLiteral("cc_help"),
         [] {
             gui_test::chooseMenuItem(dialerAfterSubmit(), "mnuHelp");
             return ui::loaded<CcHelp>();
         }},
        {QStringLiteral("frmCalendar"),
         [] {
             openFromMain("mnuCalendar");
             return ui::loaded<FrmCalendar>();
         }},
        {QStringLiteral("wav_anal_main"), analyzerAfterAnalysis},
        {QStringLiteral("File_select"), selectionWithAFile},
    };
    return table;
}

} // namespace

class TestColourSchemes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyTextReads_data();
    void everyTextReads();

private:
    // Collects message boxes that pop up during a row. cleanup fails the row if any appeared.
    gui_test::ModalBoxWatcher boxes_;
    // Holds the one recording. The folder is removed when the test object is destroyed, after
    // cleanupTestCase.
    QTemporaryDir folder_;
    QPalette startPalette_;
};

void TestColourSchemes::initTestCase() {
    // Saved before any row runs, so cleanup can restore it. The "default" row also reads this
    // palette when the data function runs.
    startPalette_ = QApplication::palette();
    wave_files::write(folder_, QStringLiteral("a.wav"), wave_files::canonicalHeader(2, 44100, 16));
    // The selection window starts in the program's current folder.
    QVERIFY(QDir::setCurrent(folder_.path()));
}

// Windows removes no folder that is a program's current one.
void TestColourSchemes::cleanupTestCase() {
    // Leaves folder_ so that its destructor can remove it.
    QDir::setCurrent(QDir::tempPath());
}

void TestColourSchemes::cleanup() {
    // Windows are closed before the palette is restored, so the next row that sets its scheme
    // first opens its window fresh under that scheme.
    gui_test::closeAllWindows();
    QApplication::setPalette(startPalette_);
    QVERIFY(boxes_.take().isEmpty());
}

void TestColourSchemes::everyTextReads_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("scheme");
    // The desktop switches while the window is open (to dark at sunset), instead of before.
    QTest::addColumn<bool>("whileOpen");
    // For each of the 8 windows this gives four "before" rows plus one while-open row: 40 rows in
    // all.
    const QList<std::pair<const char *, QPalette>> schemes{
        {"default", QApplication::palette()},
        {"dark", colour_schemes::dark()},
        {"dark high contrast", colour_schemes::darkHighContrast()},
        {"light high contrast", colour_schemes::lightHighContrast()},
    };
    for (const char *window : {"plim_main", "u_conv", "uc_help", "cc_code", "cc_help",
                               "frmCalendar", "wav_anal_main", "File_select"}) {
        for (const auto &[name, palette] : schemes)
            QTest::addRow("%s, %s", window, name)
                << QString::fromLatin1(window) << palette << false;
        QTest::addRow("%s, to dark while open", window)
            << QString::fromLatin1(window) << colour_schemes::dark() << true;
    }
}

// Measured from the picture of each window, not from the palettes the code sets: a text's
// colour against the background it is painted on reaches WCAG 2's 4.5:1.
void TestColourSchemes::everyTextReads() {
    QFETCH(QString, window);
    QFETCH(QPalette, scheme);
    QFETCH(bool, whileOpen);
    // Before opening: the window is built under the scheme.
    if (!whileOpen)
        QApplication::setPalette(scheme);
    QWidget *shown = openers().value(window)();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), window);
    // While open: the window must follow a change it did not see when it was built.
    if (whileOpen)
        QApplication::setPalette(scheme);
    // Delivers the palette-change events before the window's picture is taken.
    QCoreApplication::processEvents();

    const QList<painted_text::PaintedText> texts = painted_text::measure(shown);
    QStringList unreadable;
    // 21:1, black on white, is the highest possible contrast ratio. This value is only reported.
    double lowest = 21;
    for (const painted_text::PaintedText &text : texts) {
        if (isRedSunday(window, text)) {
            QCOMPARE(text.text, QColor(255, 0, 0));
            QCOMPARE(text.background, QColor(255, 224, 192));
            continue;
        }
        lowest = std::min(lowest, text.contrast);
        if (text.contrast < ui::kReadableContrast)
            unreadable << QStringLiteral("%1 (%2 on %3, %4:1)")
                              .arg(text.what, text.text.name(), text.background.name())
                              .arg(text.contrast, 0, 'f', 2);
    }
    qInfo("%s: %lld texts, %lld below 4.5:1, lowest %.2f:1 (\"Sun\" aside)",
          QTest::currentDataTag(), static_cast<long long>(texts.size()),
          static_cast<long long>(unreadable.size()), lowest);
    // An empty measurement would pass trivially, so at least one text is required.
    QVERIFY(!texts.isEmpty());
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));

    // A window open during the change looks as one opened afterwards: no colour taken
    // from the old scheme stays behind.
    if (whileOpen) {
        // Reopens the window with the new scheme already in place. Pairs are compared by index,
        // which relies on measure returning texts in a stable order.
        gui_test::closeAllWindows();
        const QList<painted_text::PaintedText> afresh =
            painted_text::measure(openers().value(window)());
        QCOMPARE(afresh.size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QCOMPARE(texts[i].what, afresh[i].what);
            QCOMPARE(texts[i].text, afresh[i].text);
            QCOMPARE(texts[i].background, afresh[i].background);
        }
    }
}

ZENDREL_GUI_TEST_MAIN(TestColourSchemes)
#include "tst_colour_schemes.moc"
