// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "calendar/frm_calendar.h"
#include "calendar/today.h"
#include "tests/support/gui_test.h"
#include "ui/window_registry.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QtTest/QtTest>

namespace {

const QDate kPinnedToday(2026, 12, 7); // a Monday; December 2026 starts on a Tuesday

// The window found for a test and its two lists, looked up by object name; either list pointer is
// null if no child has that name, which opensOnTodaysMonth checks before the others use them.
struct Calendar {
    FrmCalendar *window;
    QComboBox *month;
    QComboBox *year;
};

// ui::show returns the calendar window as a reference, and the lists are found by object name
// under it, so a renamed list shows up as a null pointer here.
Calendar openCalendar() {
    FrmCalendar &window = ui::show<FrmCalendar>();
    return {&window, window.findChild<QComboBox *>(QStringLiteral("MonthList")),
            window.findChild<QComboBox *>(QStringLiteral("YearList"))};
}

// Clicks into the list's field, as a user does before typing, and replaces its text.
void typeInto(QComboBox *list, const QString &text) {
    // The click only gives the field focus once the window is active, so this waits first; a
    // failing QVERIFY in this helper returns from the helper alone, and the calling test records
    // the failure and carries on.
    QVERIFY(QTest::qWaitForWindowActive(list->window()));
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    // Without focus, the keys sent next would reach some other widget and the list's text would
    // stay as it was.
    QVERIFY(list->hasFocus());
    gui_test::typeIntoList(list, text);
}

// Cells are named dateLabel_0 to dateLabel_36 and numbered row by row, seven to a row; callers
// dereference the result, so every index they pass must name an existing label.
QLabel *cell(const Calendar &c, int index) {
    return c.window->findChild<QLabel *>(QStringLiteral("dateLabel_%1").arg(index));
}

// The palette's Window colour is painted only when the label fills its own background, so a white
// palette colour alone does not count as a white cell.
bool isWhite(const QLabel *label) {
    return label->autoFillBackground() && label->palette().color(QPalette::Window) == Qt::white;
}

// What the grid shows, as "<days> days from cell <first>", checking on the way that the
// days run 1, 2, 3 ... through consecutive visible cells.
QString shownMonth(const Calendar &c) {
    int first = -1;
    int days = 0;
    // 37 cells hold the longest spread, a 31-day month whose first day is a Saturday: cells 6 to
    // 36.
    for (int i = 0; i < 37; ++i) {
        const QLabel *label = cell(c, i);
        // Hidden cells lie before day 1 and after the last day; they are skipped rather than
        // counted.
        if (label->isHidden())
            continue;
        if (first < 0)
            first = i;
        ++days;
        // With first fixed, the n-th visible cell must be cell first + n - 1, so a hidden cell in
        // the middle fails here. The text is trimmed because single-digit days carry leading
        // spaces, e.g. "  1" becomes 1.
        if (i != first + days - 1 || label->text().trimmed().toInt() != days)
            return QStringLiteral("day %1 out of place in cell %2").arg(label->text()).arg(i);
    }
    // A grid with no visible cell yields "0 days from cell -1".
    return QStringLiteral("%1 days from cell %2").arg(days).arg(first);
}

// Only visible cells count, so a white palette on a hidden cell is not reported.
QList<int> whiteCells(const Calendar &c) {
    QList<int> white;
    for (int i = 0; i < 37; ++i)
        if (!cell(c, i)->isHidden() && isWhite(cell(c, i)))
            white.append(i);
    return white;
}

// December 2026 starts on a Tuesday, the third column of a Sunday-first row, so day 1 sits in cell
// 2 and day 31 in cell 32.
const QString kDecember2026 = QStringLiteral("31 days from cell 2");

} // namespace

// Drives the calendar window as a user would, through mouse, keys, focus changes and the
// accessibility interface, with today pinned so every expected layout is fixed.
class TestFrmCalendar : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test function, and cleanup after each test function
    // and each of its data rows.
    void initTestCase();
    void cleanup();
    void opensOnTodaysMonth();
    void designedArrangement();
    void choosingAnItemLaysOut_data();
    void choosingAnItemLaysOut();
    void todayComesBackWithItsMonth();
    void typedTextIsUsedWhenAnItemIsChosen_data();
    void typedTextIsUsedWhenAnItemIsChosen();
    void enterConfirmsTypedText();
    void leavingAFieldConfirmsItsText_data();
    void leavingAFieldConfirmsItsText();
    void dayCellsDifferFromWhiteOnEveryStyle_data();
    void dayCellsDifferFromWhiteOnEveryStyle();
    void reopeningStartsOnToday();

private:
    // Collects message boxes shown during a test; cleanup requires take() to come back empty.
    gui_test::ModalBoxWatcher boxes_;
};

void TestFrmCalendar::initTestCase() {
    // A fixed today makes cell 8 the white cell and December 2026 the opening month whatever day
    // the tests run.
    calendar::pinToday(kPinnedToday);
}

void TestFrmCalendar::cleanup() {
    // Closing every window makes the next openCalendar build a new window instead of returning one
    // left on another month.
    gui_test::closeAllWindows();
    QVERIFY(boxes_.take().isEmpty()); // the calendar never shows a message
}

void TestFrmCalendar::opensOnTodaysMonth() {
    const Calendar c = openCalendar();
    QVERIFY(c.month && c.year);
    QCOMPARE(c.window->windowTitle(), QStringLiteral("Calendar"));
    QCOMPARE(c.month->currentText(), QStringLiteral("12"));
    QCOMPARE(c.year->currentText(), QStringLiteral("2026"));
    QCOMPARE(shownMonth(c), kDecember2026);
    QCOMPARE(cell(c, 2)->text(), QStringLiteral("  1"));
    // 7 December is in column 1 (Monday) of row 1, so cell 7 × 1 + 1 = 8 is the only white cell.
    QCOMPARE(whiteCells(c), QList<int>{8});
    QCOMPARE(cell(c, 8)->text(), QStringLiteral("  7"));
    // QTRY_VERIFY polls until its timeout, since focus is given after the window is shown.
    QTRY_VERIFY(c.month->hasFocus());
    // Tab is sent to the window, and focus must move from the month list to the year list next.
    QTest::keyClick(c.window, Qt::Key_Tab);
    QTRY_VERIFY(c.year->hasFocus());
}

void TestFrmCalendar::designedArrangement() {
    const Calendar c = openCalendar();
    QCOMPARE(c.month->count(), 12);
    QCOMPARE(c.month->itemText(0), QStringLiteral("1"));
    QCOMPARE(c.month->itemText(11), QStringLiteral("12"));
    // Years 1000 to 2200 inclusive give 1201 items, and item i holds year 1000 + i, so the item
    // 1025 used below is 2025.
    QCOMPARE(c.year->count(), 1201);
    QCOMPARE(c.year->itemText(0), QStringLiteral("1000"));
    QCOMPARE(c.year->itemText(1200), QStringLiteral("2200"));

    const auto *frame = c.window->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Calendar"));
    const QStringList headers{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < headers.size(); ++i) {
        const auto *label = frame->findChild<QLabel *>(QStringLiteral("Label%1").arg(i + 2));
        QVERIFY(label);
        QCOMPARE(label->text(), headers[i]);
        // Only the Sunday header (i = 0) is pure red; for every other header the comparison must
        // be false.
        QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(255, 0, 0), i == 0);
    }
    // 15 twips per pixel: cell i at column i mod 7, row i div 7 of a 32 by 24 pixel grid.
    QCOMPARE(cell(c, 0)->geometry(), QRect(8, 40, 25, 17));
    // Cell 8 is column 1, row 1: x = 8 + 32 = 40, y = 40 + 24 = 64.
    QCOMPARE(cell(c, 8)->geometry(), QRect(40, 64, 25, 17));
    // Cell 36 is column 36 mod 7 = 1, row 36 div 7 = 5: x = 40, y = 40 + 5 × 24 = 160.
    QCOMPARE(cell(c, 36)->geometry(), QRect(40, 160, 25, 17));
    QCOMPARE(c.year->geometry(), QRect(176, 200, 49, 21));

    // Resizable with minimise and maximise buttons; the controls keep their places.
    QVERIFY(c.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(c.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Unequal minimum and maximum sizes mean the window can be resized.
    QVERIFY(c.window->minimumSize() != c.window->maximumSize());
    c.window->resize(500, 400);
    // After the resize the last cell keeps its designed place, so the controls are not stretched
    // with the window.
    QCOMPARE(cell(c, 36)->geometry(), QRect(40, 160, 25, 17));
}

void TestFrmCalendar::choosingAnItemLaysOut_data() {
    QTest::addColumn<bool>("fromYearList");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("shown");

    // Item 10 is month 11. November 2026 has 30 days and ends the day before Tuesday 1 December,
    // so it starts on a Sunday, in cell 0.
    QTest::newRow("November from the month list") << false << 10 << "30 days from cell 0";
    // With December kept, year item 1025 gives December 2025, which starts one weekday earlier
    // (Monday), in cell 1.
    QTest::newRow("2025 from the year list") << true << 1025 << "31 days from cell 1";
    // Choosing the item already shown still lays the month out, and today's cell stays white.
    QTest::newRow("the same month again") << false << 11 << kDecember2026;
}

void TestFrmCalendar::choosingAnItemLaysOut() {
    QFETCH(bool, fromYearList);
    QFETCH(int, item);
    QFETCH(QString, shown);

    const Calendar c = openCalendar();
    gui_test::chooseListItem(fromYearList ? c.year : c.month, item);
    QCOMPARE(shownMonth(c), shown);
    // Today is in December 2026 only, so every other month shown has no white cell.
    QCOMPARE(whiteCells(c).isEmpty(), shown != kDecember2026);
}

void TestFrmCalendar::todayComesBackWithItsMonth() {
    const Calendar c = openCalendar();
    // Item 0 is January, so the grid leaves today's month and no cell is white.
    gui_test::chooseListItem(c.month, 0);
    QVERIFY(whiteCells(c).isEmpty());
    // The keyboard chooses too: Down on the closed year list takes the next year.
    c.year->setFocus();
    QTest::keyClick(c.year, Qt::Key_Down);
    QCOMPARE(c.year->currentText(), QStringLiteral("2027"));
    // January 2027 starts 31 days after Tuesday 1 December 2026, on a Friday, in cell 5.
    QCOMPARE(shownMonth(c), QStringLiteral("31 days from cell 5")); // January 2027
    // Up returns to 2026; then choosing December must bring back both the layout and today's white
    // cell in cell 8.
    QTest::keyClick(c.year, Qt::Key_Up);
    gui_test::chooseListItem(c.month, 11);
    QCOMPARE(shownMonth(c), kDecember2026);
    QCOMPARE(whiteCells(c), QList<int>{8});
}

void TestFrmCalendar::typedTextIsUsedWhenAnItemIsChosen_data() {
    QTest::addColumn<bool>("typedInYearList");
    QTest::addColumn<QString>("typed");
    // The item then chosen from the other list.
    QTest::addColumn<int>("item");
    // Empty when the typed text is refused and December 2026 stays.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("monthText");
    QTest::addColumn<QString>("yearText");

    // An empty expected layout marks a refused row; the lists then fall back to "12" and "2026".
    const QString refused;
    // 1 March moves from Sunday in 2026 through Monday (2027), Wednesday (2028, after 29
    // February), Thursday (2029) to Friday in 2030, so it is in cell 5.
    QTest::newRow("year 2030, March chosen") << true << "2030" << 2 << "31 days from cell 5"
                                             << "3"
                                             << "2030";
    // A typed year need not be in the list: 3000 is kept and laid out as December 3000, starting
    // in cell 1.
    QTest::newRow("year 3000 beyond the list") << true << "3000" << 11 << "31 days from cell 1"
                                               << "12"
                                               << "3000";
    QTest::newRow("year 9999") << true << "9999" << 11 << "31 days from cell 3"
                               << "12"
                               << "9999";
    // "07" is accepted and shown afterwards as "7"; July 2025 starts on a Tuesday, in cell 2.
    QTest::newRow("month 07, 2025 chosen") << false << "07" << 1025 << "31 days from cell 2"
                                           << "7"
                                           << "2025";
    QTest::newRow("month 7, 2026 chosen") << false << "7" << 1026 << "31 days from cell 3"
                                          << "7"
                                          << "2026";
    QTest::newRow("empty year") << true << "" << 0 << refused << "12"
                                << "2026";
    QTest::newRow("year in letters") << true << "abcd" << 0 << refused << "12"
                                     << "2026";
    // Two- and five-digit years are refused, while the rows above accept 2030, 3000 and 9999.
    QTest::newRow("two-digit year") << true << "19" << 0 << refused << "12"
                                    << "2026";
    QTest::newRow("five-digit year") << true << "20266" << 0 << refused << "12"
                                     << "2026";
    QTest::newRow("very long year")
        << true << QString(300, QLatin1Char('9')) << 0 << refused << "12"
        << "2026";
    QTest::newRow("empty month") << false << "" << 1000 << refused << "12"
                                 << "2026";
    QTest::newRow("month 0") << false << "0" << 1000 << refused << "12"
                             << "2026";
    QTest::newRow("month 13") << false << "13" << 1000 << refused << "12"
                              << "2026";
    QTest::newRow("month in letters") << false << "abc" << 1000 << refused << "12"
                                      << "2026";
    // An English month abbreviation is read as its number: March 2026 starts on a Sunday, in cell
    // 0.
    QTest::newRow("month name Mar, 2026 chosen") << false << "Mar" << 1026 << "31 days from cell 0"
                                                 << "3"
                                                 << "2026";
}

void TestFrmCalendar::typedTextIsUsedWhenAnItemIsChosen() {
    QFETCH(bool, typedInYearList);
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(QString, shown);
    QFETCH(QString, monthText);
    QFETCH(QString, yearText);

    const Calendar c = openCalendar();
    typeInto(typedInYearList ? c.year : c.month, typed);
    QCOMPARE(shownMonth(c), kDecember2026); // typing alone changes nothing
    // Choosing from the other list lays the month out from both lists' texts, including the one
    // typed but not yet confirmed.
    gui_test::chooseListItem(typedInYearList ? c.month : c.year, item);
    QCOMPARE(shownMonth(c), shown.isEmpty() ? kDecember2026 : shown);
    // No accepted row reaches December 2026, so a white cell remains exactly when the typed text
    // was refused.
    QCOMPARE(whiteCells(c).isEmpty(), !shown.isEmpty());
    QCOMPARE(c.month->currentText(), monthText);
    QCOMPARE(c.year->currentText(), yearText);
}

// Enter in a field confirms its text as choosing an item does, also where no item matches.
void TestFrmCalendar::enterConfirmsTypedText() {
    const Calendar c = openCalendar();
    typeInto(c.month, QStringLiteral("07"));
    QTest::keyClick(c.month->lineEdit(), Qt::Key_Return);
    // July 2026 starts on a Wednesday, in cell 3, and the typed "07" is shown as "7".
    QCOMPARE(shownMonth(c), QStringLiteral("31 days from cell 3")); // July 2026
    QCOMPARE(c.month->currentText(), QStringLiteral("7"));

    typeInto(c.year, QStringLiteral("3000"));
    QTest::keyClick(c.year->lineEdit(), Qt::Key_Return);
    // The month stays July; July 3000 starts on a Tuesday, in cell 2.
    QCOMPARE(shownMonth(c), QStringLiteral("31 days from cell 2")); // July 3000

    // The letter O among the digits makes this text refused, so the layout stays July 3000 and the
    // field returns to "3000".
    typeInto(c.year, QStringLiteral("30O0"));
    QTest::keyClick(c.year->lineEdit(), Qt::Key_Return);
    QCOMPARE(shownMonth(c), QStringLiteral("31 days from cell 2"));
    QCOMPARE(c.year->currentText(), QStringLiteral("3000"));
}

void TestFrmCalendar::leavingAFieldConfirmsItsText_data() {
    QTest::addColumn<bool>("inYearList");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("monthText");
    QTest::addColumn<QString>("yearText");
    // February 2026 has 28 days and ends the day before Sunday 1 March, so it also starts on a
    // Sunday, in cell 0.
    QTest::newRow("month 2") << false << "2"
                             << "28 days from cell 0"
                             << "2"
                             << "2026";
    QTest::newRow("year 2000") << true << "2000"
                               << "31 days from cell 5"
                               << "12"
                               << "2000";
    // 13 names no month, so the field returns to "12" and December 2026 stays.
    QTest::newRow("no month: refused") << false << "13" << kDecember2026 << "12"
                                       << "2026";
}

// A screen reader sets a field's text without key presses and moves on to the next
// control; leaving the field confirms it, as Enter does.
void TestFrmCalendar::leavingAFieldConfirmsItsText() {
    QFETCH(bool, inYearList);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, monthText);
    QFETCH(QString, yearText);
    const Calendar c = openCalendar();
    QVERIFY(QTest::qWaitForWindowActive(c.window));
    QComboBox *field = inYearList ? c.year : c.month;
    QComboBox *other = inYearList ? c.month : c.year;
    field->setFocus();
    // The accessible editable-text interface changes the line edit's text without key events, as
    // assistive software does.
    QAccessibleEditableTextInterface *editable =
        QAccessible::queryAccessibleInterface(field->lineEdit())->editableTextInterface();
    QVERIFY(editable);
    // Replacing from 0 to the current length swaps out the whole text, whatever the list showed
    // before.
    editable->replaceText(0, static_cast<int>(field->currentText().size()), text);
    QCOMPARE(shownMonth(c), kDecember2026); // setting the text alone changes nothing
    // Moving focus to the other list takes it from the edited field, and that focus loss alone
    // must confirm the text.
    other->setFocus();
    QCOMPARE(shownMonth(c), shown);
    QCOMPARE(c.month->currentText(), monthText);
    QCOMPARE(c.year->currentText(), yearText);
}

void TestFrmCalendar::dayCellsDifferFromWhiteOnEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("nearWhiteTheme");
    // One row for each style this Qt build can create, named by its style key.
    for (const QString &key : QStyleFactory::keys())
        QTest::newRow(qPrintable(key)) << key << false;
    // The current style with Light set to white and Midlight to 250, 250, 250, so the bound below
    // is also checked against this palette.
    QTest::newRow("theme with white light and near-white midlight")
        << QApplication::style()->name() << true;
}

void TestFrmCalendar::dayCellsDifferFromWhiteOnEveryStyle() {
    QFETCH(QString, style);
    QFETCH(bool, nearWhiteTheme);
    const QString styleBefore = QApplication::style()->name();
    // Style and palette are application-wide, so both are saved here and restored before any check
    // can fail, keeping later rows and tests on the usual look.
    const QPalette paletteBefore = QApplication::palette();
    QApplication::setStyle(style);
    if (nearWhiteTheme) {
        QPalette theme = QApplication::palette();
        theme.setColor(QPalette::Light, Qt::white);
        theme.setColor(QPalette::Midlight, QColor(250, 250, 250));
        QApplication::setPalette(theme);
    }
    const Calendar c = openCalendar();
    // The cell's colour is read before restoring, while the window still shows what it got under
    // the row's style.
    const QColor day = cell(c, 2)->palette().color(QPalette::Window);
    QApplication::setStyle(styleBefore);
    QApplication::setPalette(paletteBefore);
    QVERIFY(cell(c, 2)->autoFillBackground());
    // At least 16 steps below white in some channel, so that today's white cell shows.
    QVERIFY2(std::min({day.red(), day.green(), day.blue()}) <= 239, qPrintable(day.name()));
}

void TestFrmCalendar::reopeningStartsOnToday() {
    Calendar c = openCalendar();
    // Year item 0 is 1000, so the window leaves today's year.
    gui_test::chooseListItem(c.year, 0);
    // The year stays 1000 below, showing that the open window is neither rebuilt nor reset.
    ui::show<FrmCalendar>(); // already open: only brought to the front
    QCOMPARE(c.year->currentText(), QStringLiteral("1000"));
    c.window->close();
    gui_test::closeAllWindows();
    // After every window is closed, ui::loaded must report no calendar, so the next show builds a
    // new one.
    QVERIFY(!ui::loaded<FrmCalendar>());
    c = openCalendar();
    // The new window opens again on today's month and year.
    QCOMPARE(c.year->currentText(), QStringLiteral("2026"));
    QCOMPARE(whiteCells(c), QList<int>{8});
}

ZENDREL_GUI_TEST_MAIN(TestFrmCalendar)
#include "tst_frm_calendar.moc"
