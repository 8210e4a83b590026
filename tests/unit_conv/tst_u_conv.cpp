// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "tests/support/gui_test.h"
#include "ui/window_registry.h"
#include "unit_conv/u_conv.h"
#include "unit_conv/uc_help.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest/QtTest>

namespace {

// Object names of the line edits for each category, in the order the Convert tests treat as box
// order. The first filled box is the source, and in the length row the two-box pair comes last.
const QStringList kLengthBoxes = {"cm",   "m",    "km",     "inch",  "foot",
                                  "yard", "mile", "feet_c", "inch_c"};
const QStringList kAreaBoxes = {"m2", "km2", "tsubo", "ft2", "yd2", "ha", "acre"};
const QStringList kVolumeBoxes = {"l", "gal", "qt", "pt", "floz", "go", "sho"};
const QStringList kWeightBoxes = {"g", "kg", "oz", "lb"};
const QStringList kTemperatureBoxes = {"dc", "df"};
// 9 + 7 + 7 + 4 + 2 = 29 boxes, the number of line edits the window must have.
const QStringList kAllBoxes =
    kLengthBoxes + kAreaBoxes + kVolumeBoxes + kWeightBoxes + kTemperatureBoxes;

// Gives the window that ui::show<UConv> shows. The reopening test shows that a second call returns
// the same instance while one is loaded.
UConv &openConverter() {
    return ui::show<UConv>();
}

// Looks the widget up in the loaded converter each time, so it never holds a pointer to a deleted
// window; it returns nullptr when no converter is loaded.
QLineEdit *box(const QString &name) {
    UConv *window = ui::loaded<UConv>();
    return window ? window->findChild<QLineEdit *>(name) : nullptr;
}

QPushButton *button(const QString &name) {
    UConv *window = ui::loaded<UConv>();
    return window ? window->findChild<QPushButton *>(name) : nullptr;
}

// Replaces a box's text by typing, as a user does.
void type(const QString &name, const QString &text) {
    QLineEdit *edit = box(name);
    QVERIFY2(edit, qPrintable(name));
    // The click gives the edit focus so the key events reach it; selecting all and pressing Delete
    // then empties it the way a user would.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // keyClicks sends one key event per character, so validators and text-edited handlers run as
    // they do for real typing.
    QTest::keyClicks(edit, text);
}

void click(const QString &name) {
    QPushButton *pushButton = button(name);
    QVERIFY2(pushButton, qPrintable(name));
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// "name=text" pairs.
void typeAll(const QStringList &entries) {
    // Field 0 is the box name; section with start 1 and no end keeps the rest of the entry, so the
    // typed text may itself contain "=" and keeps its blanks.
    for (const QString &entry : entries)
        type(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
}

// Each entry "name=text" expects that exact text; "name=" expects an empty box.
void checkShown(const QStringList &entries) {
    for (const QString &entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        QVERIFY2(box(name), qPrintable(name));
        QCOMPARE(box(name)->text(), entry.section(QLatin1Char('='), 1));
    }
}

// Collects the box texts in the given order, so two lists from the same names line up index by
// index.
QStringList texts(const QStringList &names) {
    QStringList result;
    for (const QString &name : names)
        result.append(box(name)->text());
    return result;
}

// Counts visible top-level windows with the given object name; each match adds the bool as 1.
int windowCount(const char *name) {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String(name) && widget->isVisible();
    return count;
}

void closeAndDelete(QWidget *window) {
    window->close();
    // Delivers pending deferred deletions now, so anything the close posted with deleteLater is
    // destroyed before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// GUI tests of the converter window: layout, captions, tab order, Convert and Clear behaviour per
// category, locale-dependent separators, and the Help window.
class TestUConv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensEmptyWithFocusInCm();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void captions();
    void focusOrder();
    void convertShows_data();
    void convertShows();
    void convertFollowsTheLocale_data();
    void convertFollowsTheLocale();
    void pairTypedAfterConvertIsIgnored();
    void clearEmptiesOnlyItsRow_data();
    void clearEmptiesOnlyItsRow();
    void enterTriggersNothing();
    void longPastedTextIsReadWhole();
    void randomUseKeepsTheSource();
    void sourceOutsideUtf8StaysAsTyped_data();
    void sourceOutsideUtf8StaysAsTyped();
    void reopeningStartsEmpty();
    void helpShowsOneWindowWithTheText();

private:
    // Collects any modal message boxes shown during a test; cleanup takes the collection and
    // requires it to be empty.
    gui_test::ModalBoxWatcher boxes_;
};

void TestUConv::initTestCase() {
    // The converter reads Qt's default locale; pin one that writes a decimal point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs after each test: closes every window, so the next test opens a fresh converter, and undoes
// any locale a test set.
void TestUConv::cleanup() {
    gui_test::closeAllWindows();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // take() also empties the watcher, so a message box is reported only for the test that showed
    // it.
    QVERIFY(boxes_.take().isEmpty()); // the converter never shows a message
}

void TestUConv::opensEmptyWithFocusInCm() {
    UConv &window = openConverter();
    QCOMPARE(window.windowTitle(), QStringLiteral("Unit Converter"));
    QCOMPARE(window.centralWidget()->size(), QSize(640, 480));
    // One line edit per name in kAllBoxes, with no extra edits.
    QCOMPARE(window.findChildren<QLineEdit *>().size(), 29);
    for (const QString &name : kAllBoxes) {
        QVERIFY2(box(name) && box(name)->text().isEmpty(), qPrintable(name));
        QVERIFY(!box(name)->isReadOnly());
    }
    // On opening, focus must be in the first length box.
    QCOMPARE(window.focusWidget(), box("cm"));
}

void TestUConv::controlsStandWhereDesigned_data() {
    // Client-area pixels: the designed twips divided by 15.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("cm") << "cm" << QRect(16, 48, 81, 19);
    QTest::newRow("mile") << "mile" << QRect(544, 48, 81, 19);
    QTest::newRow("feet_c") << "feet_c" << QRect(456, 88, 81, 19);
    QTest::newRow("inch_c") << "inch_c" << QRect(544, 88, 81, 19);
    QTest::newRow("acre") << "acre" << QRect(544, 168, 81, 19);
    QTest::newRow("floz") << "floz" << QRect(368, 288, 81, 19);
    QTest::newRow("lb") << "lb" << QRect(280, 408, 81, 19);
    QTest::newRow("dc") << "dc" << QRect(416, 408, 81, 19);
    QTest::newRow("df") << "df" << QRect(528, 408, 81, 19);
    QTest::newRow("clear_l") << "clear_l" << QRect(264, 80, 49, 25);
    QTest::newRow("convert_w") << "convert_w" << QRect(192, 440, 49, 25);
    QTest::newRow("convert_t") << "convert_t" << QRect(520, 440, 49, 25);
    QTest::newRow("Frame3") << "Frame3" << QRect(400, 368, 233, 105);
    QTest::newRow("fluid ounce label") << "Label19" << QRect(376, 272, 65, 17);
    QTest::newRow("Celcius label") << "Label26" << QRect(408, 392, 97, 17);
}

void TestUConv::controlsStandWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    UConv &window = openConverter();
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The position is mapped into the central widget, so the offset of the group box that holds
    // the widget is included.
    const QPoint topLeft = widget->mapTo(window.centralWidget(), QPoint(0, 0));
    QCOMPARE(topLeft, rect.topLeft());
    // Labels may grow to show a wider font; everything else keeps its designed size.
    if (qobject_cast<QLabel *>(widget))
        QVERIFY(widget->width() >= rect.width());
    else
        QCOMPARE(widget->size(), rect.size());
}

void TestUConv::captions() {
    UConv &window = openConverter();
    const QStringList labels = {"Label1=cm",
                                "Label7=mile",
                                "Label14=sq. m",
                                "Label8=acre",
                                "Label15=litter",
                                "Label19=fluid ounce",
                                "Label21=Sho",
                                "Label25=lb",
                                "Label26=Degrees of Celcius",
                                "Label27=Degrees of Fahrenheit",
                                "Label28=         {feet           +          inch}"};
    for (const QString &entry : labels) {
        auto *label = window.findChild<QLabel *>(entry.section('=', 0, 0));
        QVERIFY2(label, qPrintable(entry));
        QCOMPARE(label->text(), entry.section('=', 1));
    }
    // Besides the labels checked by caption, the count makes sure no label is added or lost.
    QCOMPARE(window.findChildren<QLabel *>().size(), 28);
    const QStringList frames = {"length=Length/Distance", "Frame1=Area", "Frame2=Volume",
                                "Weight=Weight", "Frame3=Temperature"};
    for (const QString &entry : frames) {
        auto *frame = window.findChild<QGroupBox *>(entry.section('=', 0, 0));
        QVERIFY2(frame, qPrintable(entry));
        QCOMPARE(frame->title(), entry.section('=', 1));
    }
    for (QPushButton *pushButton : window.findChildren<QPushButton *>()) {
        QCOMPARE(pushButton->text(), pushButton->objectName().startsWith("clear")
                                         ? QStringLiteral("Clear")
                                         : QStringLiteral("Convert"));
        // With no default or auto-default button, Return in a line edit does not press Convert.
        QVERIFY(!pushButton->isDefault() && !pushButton->autoDefault());
    }
    // Help is a menu action named mnuHelp, found by object name rather than by menu position.
    auto *help = window.findChild<QAction *>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    QCOMPARE(help->text(), QStringLiteral("&Help"));
}

void TestUConv::focusOrder() {
    UConv &window = openConverter();
    // Tab order is only checked when the window can actually get keyboard focus.
    ZENDREL_REQUIRE_KEYBOARD_FOCUS(&window);
    // The volume row has Convert before Clear, unlike the other rows; the list ends with "cm"
    // again to check that Tab wraps from the last box back to the first.
    const QStringList order = {"cm",        "m",       "km",        "inch", "foot",    "yard",
                               "mile",      "clear_l", "convert_l", "m2",   "km2",     "tsubo",
                               "ft2",       "yd2",     "ha",        "acre", "clear_a", "convert_a",
                               "convert_v", "clear_v", "l",         "gal",  "qt",      "pt",
                               "floz",      "go",      "sho",       "g",    "kg",      "oz",
                               "lb",        "clear_w", "convert_w", "dc",   "df",      "clear_t",
                               "convert_t", "feet_c",  "inch_c",    "cm"};
    for (const QString &name : order) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), name);
        // Each name is checked and then Tab moves on, so the Tab after the final "cm" is not
        // checked.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void TestUConv::convertShows_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("convert");
    QTest::addColumn<QStringList>("shown");

    // The values show the factors in use. 180/31 gives foot 5.8064516129, which splits into feet_c
    // = 5 and 0.8064516129 × 12 = 9.6774193548 for inch_c.
    QTest::newRow("180 cm") << QStringList{"cm=180"} << "convert_l"
                            << QStringList{"cm=180",
                                           "m=1.8",
                                           "km=0.0018",
                                           "inch=70.8661417323",
                                           "foot=5.8064516129",
                                           "yard=1.978021978",
                                           "mile=0.0011180124",
                                           "feet_c=5",
                                           "inch_c=9.6774193548"};
    QTest::newRow("source with blanks stays as typed")
        << QStringList{"cm= 180 "} << "convert_l" << QStringList{"cm= 180 ", "m=1.8", "feet_c=5"};
    // cm comes before km in box order, so km's typed 5 is overwritten with 0.001.
    QTest::newRow("only the first filled box counts")
        << QStringList{"cm=100", "km=5"} << "convert_l"
        << QStringList{"cm=100", "m=1", "km=0.001", "feet_c=3", "inch_c=2.7096774192"};
    // 5 feet 11 inches is 71/12 = 5.9166666667 feet. cm is 5.9166666667 × 31 = 183.4166666677,
    // computed from the rounded foot text, so the later steps read the boxes already written.
    QTest::newRow("5 feet 11 inches")
        << QStringList{"feet_c=5", "inch_c=11"} << "convert_l"
        << QStringList{"foot=5.9166666667", "cm=183.4166666677",  "m=1.8341666667",
                       "km=0.0018341667",   "inch=72.2112860896", "yard=2.0155677656",
                       "mile=0.001139234",  "feet_c=5",           "inch_c=11"};
    // An empty feet box in the pair reads as 0 and is written back as "0"; 12 inches gives 30.48
    // cm, and 30.48/31 gives 0.9832258065 feet.
    QTest::newRow("12 inches only")
        << QStringList{"inch_c=12"} << "convert_l"
        << QStringList{"feet_c=0", "inch=12", "cm=30.48", "foot=0.9832258065"};
    // Values with six integer digits keep 15 significant digits instead of 10 decimals, as in the
    // RoundedText tests.
    QTest::newRow("1 sq. km") << QStringList{"km2=1"} << "convert_a"
                              << QStringList{"m2=1000000",
                                             "tsubo=302480.338777979",
                                             "ft2=11111111.1111111",
                                             "yd2=1190476.19047619",
                                             "ha=100",
                                             "acre=246.9135802469"};
    // ha comes before acre in box order, so ha is the source and the typed 99 acres is replaced.
    QTest::newRow("hectares over a typed acre")
        << QStringList{"ha=1", "acre=99"} << "convert_a"
        << QStringList{"ha=1", "acre=2.4691358025", "m2=10000"};
    QTest::newRow("1 litre") << QStringList{"l=1"} << "convert_v"
                             << QStringList{"gal=0.2642007926", "qt=1.0568031704",
                                            "pt=2.1136063408",  "floz=33.8177014528",
                                            "go=5.5555555556",  "sho=0.5555555556"};
    QTest::newRow("1 sho") << QStringList{"sho=1"} << "convert_v"
                           << QStringList{"go=10", "l=1.8", "gal=0.4755614267",
                                          "floz=60.8718626176"};
    QTest::newRow("1 lb") << QStringList{"lb=1"} << "convert_w"
                          << QStringList{"g=454", "kg=0.454", "oz=16.2142857143", "lb=1"};
    QTest::newRow("-40 C") << QStringList{"dc=-40"} << "convert_t"
                           << QStringList{"dc=-40", "df=-40"};
    // dc comes before df, so the Celsius value is converted and the typed Fahrenheit is
    // overwritten.
    QTest::newRow("Celsius wins") << QStringList{"dc=37", "df=1"} << "convert_t"
                                  << QStringList{"dc=37", "df=98.6"};
    QTest::newRow("0 F") << QStringList{"df=0"} << "convert_t"
                         << QStringList{"dc=-17.7777777778", "df=0"};
    // A failing step stops the Convert; what was written before it stays, with no message.
    QTest::newRow("non-numeric source")
        << QStringList{"cm=abc", "yard=2"} << "convert_l" << QStringList{"cm=abc", "yard=2", "m="};
    QTest::newRow("blanks only") << QStringList{"g=   "} << "convert_w"
                                 << QStringList{"g=   ", "kg=", "oz=", "lb="};
    // mile 1E304 gives km 1.61E+304 and then m 1.61E+307; cm would be 1.61E+309, which is out of
    // range. That step fails, so cm and everything after it stay empty.
    QTest::newRow("overflow after two steps")
        << QStringList{"mile=1E304"} << "convert_l"
        << QStringList{"km=1.61E+304", "m=1.61E+307", "cm=", "inch=", "feet_c="};
    // The empty partner is filled with "0" before the feet text fails to read, so that "0"
    // remains.
    QTest::newRow("failing feet keep the partner's 0")
        << QStringList{"feet_c=five"} << "convert_l"
        << QStringList{"feet_c=five", "inch_c=0", "foot=", "cm="};
}

// Each row types its entries, presses the named Convert, and checks only the listed boxes.
void TestUConv::convertShows() {
    QFETCH(QStringList, typed);
    QFETCH(QString, convert);
    QFETCH(QStringList, shown);
    openConverter();
    typeAll(typed);
    click(convert);
    checkShown(shown);
}

void TestUConv::convertFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    // The columns are texts in the test locale's own notation, so each row checks both reading and
    // writing under that locale.
    QTest::addColumn<QString>("grouped");    // 1000.5, with the locale's separators
    QTest::addColumn<QStringList>("shown");  // what that gives in the length row
    QTest::addColumn<QString>("fahrenheit"); // 98.6
    QTest::addColumn<QString>("misplaced");  // 1.5 with the other separator: no number
    // German uses a comma decimal and a dot grouping separator, so 1000.5 m is 100050 cm and
    // 100050/31 = 3227.4193548387 feet.
    QTest::newRow("German: decimal comma")
        << QLocale(QLocale::German, QLocale::Germany) << "1.000,5"
        << QStringList{"cm=100050", "km=1,0005", "foot=3227,4193548387"} << "98,6"
        << "1.5";
    // Qt groups neither language by four digits (nor any other by four): by three, as in
    // English.
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "1,000.5"
                            << QStringList{"cm=100050", "km=1.0005", "foot=3227.4193548387"}
                            << "98.6"
                            << "1,5";
    QTest::newRow("Chinese of Taiwan")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan) << "1,000.5"
        << QStringList{"cm=100050", "km=1.0005", "foot=3227.4193548387"} << "98.6"
        << "1,5";
}

void TestUConv::convertFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, grouped);
    QFETCH(QStringList, shown);
    QFETCH(QString, fahrenheit);
    QFETCH(QString, misplaced);
    // setDefault must come before the window opens; cleanup restores the US English locale.
    QLocale::setDefault(locale);
    openConverter();
    type("m", grouped);
    click("convert_l");
    // The source keeps its grouped text, while the results are written without grouping but with
    // the locale's decimal separator.
    checkShown(QStringList{"m=" + grouped} + shown);
    type("df", fahrenheit);
    click("convert_t");
    checkShown({"dc=37"});
    // A separator of the other kind is a misplaced grouping separator: nothing is converted.
    type("g", misplaced);
    click("convert_w");
    checkShown({"kg=", "oz=", "lb="});
}

// Once a Convert has filled cm, cm stays the first filled box, so typing into the pair later
// changes nothing until Clear empties the row.
void TestUConv::pairTypedAfterConvertIsIgnored() {
    openConverter();
    type("cm", "180");
    click("convert_l");
    type("feet_c", "6");
    type("inch_c", "1");
    click("convert_l");
    // The pair typed as 6 and 1 is overwritten with results computed from cm.
    checkShown({"cm=180", "feet_c=5", "inch_c=9.6774193548"});
    click("clear_l");
    type("feet_c", "6");
    type("inch_c", "1");
    // With the single boxes empty, the pair is the source: 6 feet 1 inch is 73/12 = 6.0833333333
    // feet.
    click("convert_l");
    checkShown({"foot=6.0833333333", "feet_c=6", "inch_c=1"});
}

void TestUConv::clearEmptiesOnlyItsRow_data() {
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("length, pair included") << "clear_l" << kLengthBoxes;
    QTest::newRow("area") << "clear_a" << kAreaBoxes;
    QTest::newRow("volume") << "clear_v" << kVolumeBoxes;
    QTest::newRow("weight") << "clear_w" << kWeightBoxes;
    QTest::newRow("temperature") << "clear_t" << kTemperatureBoxes;
}

void TestUConv::clearEmptiesOnlyItsRow() {
    QFETCH(QString, clear);
    QFETCH(QStringList, row);
    openConverter();
    // setText fills the boxes directly without key events; only the row of the pressed Clear must
    // become empty.
    for (const QString &name : kAllBoxes)
        box(name)->setText(QStringLiteral("7"));
    click(clear);
    for (const QString &name : kAllBoxes)
        QCOMPARE(box(name)->text(), row.contains(name) ? QString() : QStringLiteral("7"));
}

void TestUConv::enterTriggersNothing() {
    openConverter();
    type("cm", "180");
    // Return and Escape in a box must neither convert nor clear; the expected list stays aligned
    // with kLengthBoxes.
    QTest::keyClick(box("cm"), Qt::Key_Return);
    QTest::keyClick(box("cm"), Qt::Key_Escape);
    QCOMPARE(texts(kLengthBoxes), QStringList({"180", "", "", "", "", "", "", "", ""}));
}

void TestUConv::longPastedTextIsReadWhole() {
    openConverter();
    // 100001 digits: far beyond the range of a double.
    ZENDREL_PUT_ON_CLIPBOARD(QStringLiteral("1") + QString(100000, '0'));
    QTest::mouseClick(box("cm"), Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    // The paste must put all 100001 characters into the box, with no length limit cutting the
    // text.
    QTest::keyClick(box("cm"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box("cm")->text().size(), 100001);
    // The text reads as 1E+100000, which is out of range, so the first step fails and m stays
    // empty.
    click("convert_l");
    QCOMPARE(box("m")->text(), QString());
    // As small as it is long: reads as zero.
    click("clear_l");
    // A long fraction underflows to zero and reads as 0, so every box, including the pair, shows
    // 0.
    box("cm")->setText(QStringLiteral("0.") + QString(100000, '0') + QStringLiteral("1"));
    click("convert_l");
    checkShown({"m=0", "inch=0", "feet_c=0", "inch_c=0"});
    // The timer runs from the paste through both Converts, so any slow handling of long text is
    // caught.
    QVERIFY2(timer.elapsed() < 10000, "long text must not stall the window");
}

// Random texts and buttons: nothing crashes, and Convert never changes its source box.
void TestUConv::randomUseKeepsTheSource() {
    openConverter();
    const QStringList samples = {"",      " ",    "12", "-3.5", "1E308", "1e-320", "abc",
                                 "1,000", "1,00", "0",  "+7.",  ".",     "9E15",   "-0"};
    const QList<QPair<QString, QStringList>> rows = {{"convert_l", kLengthBoxes},
                                                     {"convert_a", kAreaBoxes},
                                                     {"convert_v", kVolumeBoxes},
                                                     {"convert_w", kWeightBoxes},
                                                     {"convert_t", kTemperatureBoxes}};
    QRandomGenerator random(7);
    for (int round = 0; round < 150; ++round) {
        // Each round picks one category at random and fills about half of its boxes with sample
        // texts, some valid and some not.
        const auto &[convert, row] = rows[random.bounded(rows.size())];
        for (const QString &name : row) {
            if (random.bounded(2))
                box(name)->setText(samples[random.bounded(samples.size())]);
        }
        const QStringList before = texts(row);
        // About one round in eight presses Clear instead of Convert; Clear must empty the whole
        // row.
        if (random.bounded(8) == 0) {
            // Clear has the same suffix as the chosen Convert; the replace works on a copy of the
            // name.
            click(QString(convert).replace("convert", "clear"));
            QCOMPARE(texts(row), QStringList(row.size(), QString()));
            continue;
        }
        click(convert);
        // The pair is left out: Convert may write "0" into an empty partner.
        const QStringList after = texts(row);
        // The first non-empty box among the first seven is the source and must keep its text. The
        // limit of seven leaves out the length pair; shorter rows stop at their own size.
        for (qsizetype i = 0; i < before.size() && i < 7; ++i) {
            if (!before[i].isEmpty()) {
                QCOMPARE(after[i], before[i]);
                break;
            }
        }
    }
}

void TestUConv::sourceOutsideUtf8StaysAsTyped_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("convert");
    QTest::newRow("leading byte order mark") << QStringLiteral("\uFEFF180") << "convert_l";
    QTest::newRow("unpaired surrogate")
        << QString(QChar(0xD800)) + QStringLiteral("5") << "convert_t";
}

// Pasted text can hold what the conversion's UTF-8 text cannot carry back.
void TestUConv::sourceOutsideUtf8StaysAsTyped() {
    QFETCH(QString, source);
    QFETCH(QString, convert);
    openConverter();
    // Length tests use cm and temperature tests use dc, the first box of each row, so the pasted
    // text is the source.
    const QString name = convert == QLatin1String("convert_l") ? "cm" : "dc";
    ZENDREL_PUT_ON_CLIPBOARD(source);
    QTest::mouseClick(box(name), Qt::LeftButton);
    QTest::keyClick(box(name), Qt::Key_V, Qt::ControlModifier);
    // The paste must keep the text unchanged, with no loss of the byte order mark or surrogate.
    QCOMPARE(box(name)->text(), source);
    click(convert);
    // Convert must not write the source box back, since its text has no exact UTF-8 form.
    QCOMPARE(box(name)->text(), source);
}

void TestUConv::reopeningStartsEmpty() {
    UConv *window = &openConverter();
    type("cm", "180");
    click("convert_l");
    // Showing the loaded window again returns the same instance and does not reset it.
    QCOMPARE(&ui::show<UConv>(), window); // showing it again keeps its texts
    QCOMPARE(box("m")->text(), QStringLiteral("1.8"));
    // Only deleting the window discards its state; the next openConverter then builds a new one
    // with all 29 boxes empty.
    closeAndDelete(window);
    QTRY_VERIFY(ui::loaded<UConv>() == nullptr);
    openConverter();
    QCOMPARE(texts(kAllBoxes), QStringList(29, QString()));
}

void TestUConv::helpShowsOneWindowWithTheText() {
    UConv &window = openConverter();
    type("g", "1");
    // Choosing Help twice must still leave exactly one visible help window.
    gui_test::chooseMenuItem(&window, "mnuHelp");
    gui_test::chooseMenuItem(&window, "mnuHelp");
    QCOMPARE(windowCount("uc_help"), 1);
    UcHelp *help = ui::loaded<UcHelp>();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    // The help window's size and text font are fixed, like the converter's controls.
    QCOMPARE(help->centralWidget()->size(), QSize(388, 280));
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text && text->isReadOnly());
    QCOMPARE(text->font().pointSizeF(), 8.25);
    QCOMPARE(text->toPlainText(),
             QStringLiteral("Utility function:\n"
                            " When <Convert> is clicked after typing one or two numerical \n"
                            "value(s) in window(s), numbers converted to each unit are \n"
                            "generated and displayed in all windows at the same time.\n"
                            "\n"
                            " Five categories such as Length/Distance (1D), Area (2D), Volume \n"
                            "(3D), Weight, and Temperature are independent each other.\n"
                            "\n"
                            " In Length/Distance, {feet + inch} allows to convert human "
                            "beings' \n"
                            "height to and from <cm> practically.\n"
                            "\n"
                            "\n"
                            "Examples:\n"
                            "(A) Length/Distance\n"
                            "  Input 180 in window of <cm> and click <Convert>.\n"
                            "\n"
                            "(B) Length/Distance\n"
                            "  Input 5 feet 11 inches to {feet + inch} and click <Convert>.\n"));

    // Each window closes on its own; closing the help keeps the converter's texts.
    closeAndDelete(help);
    // Help is closed on its own, and the converter and its typed text are left untouched.
    QTRY_COMPARE(windowCount("uc_help"), 0);
    QCOMPARE(box("g")->text(), QStringLiteral("1"));
    // Help is opened again so the test can check that deleting the converter does not take the
    // help window with it.
    gui_test::chooseMenuItem(&window, "mnuHelp");
    closeAndDelete(&window);
    QTRY_VERIFY(ui::loaded<UConv>() == nullptr);
    QCOMPARE(windowCount("uc_help"), 1);
}

// Defines main for the GUI test; a QApplication is needed because these tests create windows and
// send input events.
ZENDREL_GUI_TEST_MAIN(TestUConv)
#include "tst_u_conv.moc"
