// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

// The dialer shown in each language the program speaks, with the program's own translations.

#include "dialer/cc_help.h"
#include "dialer/country_names.h"
#include "dialer/dialing_tables.h"
#include "tests/dialer/dialer_window.h"
#include "tests/support/gui_test.h"
#include "ui/translation.h"
#include "ui/window_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest/QtTest>

#include <algorithm>
#include <string_view>

using dialer::indexOf;
using dialer_test::click;
using dialer_test::destinationIndex;
using dialer_test::Dialer;
using dialer_test::foundTexts;
using dialer_test::openDialer;
using dialer_test::sourceIndex;

namespace {

// The translations built into the program.
const QString kTranslations = QLatin1String(ui::kTranslationFolder);

// Maps each tested language to a full locale with a territory, and for Chinese also the
// Traditional Han script, so installTranslation picks that language's translation and QCollator
// sorts the way its readers do. Any other language, English included, falls to the C locale, which
// is also what cleanup installs to bring back the untranslated texts.
QLocale localeOf(QLocale::Language language) {
    switch (language) {
    case QLocale::Japanese:
        return {QLocale::Japanese, QLocale::Japan};
    case QLocale::German:
        return {QLocale::German, QLocale::Germany};
    case QLocale::Korean:
        return {QLocale::Korean, QLocale::SouthKorea};
    case QLocale::Chinese:
        return {QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan};
    default:
        return QLocale::c();
    }
}

// The list position of the item that stands for table entry `index`.
int positionOf(QComboBox *list, int index) {
    // Every list item carries its table index as item data, so findData turns a table index into
    // the item's sorted position. It returns -1 when no item has that index.
    return list->findData(index);
}

// Checks that `list` holds every entry of `table` once, under its name in the installed
// language, in the order readers of `locale` sort.
template <class Table>
void checkSorted(QComboBox *list, const Table &table, const QLocale &locale) {
    // Comparing the counts first matters: with equal counts and the seen flags rejecting repeats,
    // every table entry must appear exactly once.
    QCOMPARE(list->count(), static_cast<int>(table.size()));
    const QCollator collator(locale);
    // Indexed by table entry, not by list position, so a second item pointing at the same entry is
    // caught.
    std::vector<bool> seen(table.size());
    // The last check needs at least one item away from its table position. A list left in plain
    // table order therefore fails, even when its neighbours happen to compare in order.
    bool reordered = false;
    for (int position = 0; position < list->count(); ++position) {
        bool isIndex = false;
        // Passing the ok flag to toInt rejects items whose data is missing or not an integer
        // before the index is used to subscript seen and table.
        const int index = list->itemData(position).toInt(&isIndex);
        QVERIFY(isIndex && index >= 0 && index < static_cast<int>(table.size()));
        QVERIFY2(!seen[static_cast<std::size_t>(index)], qPrintable(list->itemText(position)));
        seen[static_cast<std::size_t>(index)] = true;
        // Example: if the item for entry 5 stands at position 0, then 5 != 0 sets the flag.
        reordered |= index != position;
        // The shown text must be the translated name of the entry the item's data points to, so
        // text and data cannot drift apart.
        QCOMPARE(list->itemText(position),
                 dialer::countryName(table[static_cast<std::size_t>(index)].listText));
        if (position == 0)
            continue;
        // Neighbours are compared with the locale's collator. A tie passes only when the earlier
        // item has the smaller table index, so equal names keep table order. For example, two
        // equal names from entries 7 and 3 must appear as 3 then 7.
        const int order = collator.compare(list->itemText(position - 1), list->itemText(position));
        QVERIFY2(order < 0 || (order == 0 && list->itemData(position - 1).toInt() < index),
                 qPrintable(list->itemText(position - 1) + " / " + list->itemText(position)));
    }
    // Checked after the loop, once every position has been seen.
    QVERIFY(reordered);
}

// Chooses the items of table entries `source` and `destination` and submits; returns what
// the result box shows.
QString submitted(const Dialer &d, int source, int destination) {
    // Positions are looked up through the item data, so the same table indexes pick the same
    // entries whatever order a language sorts them into.
    gui_test::chooseListItem(d.src, positionOf(d.src, source));
    gui_test::chooseListItem(d.dest, positionOf(d.dest, destination));
    click(d.submit);
    // Whatever text the result box holds after the click is returned as is, for exact comparison.
    return d.out->text();
}

// Where a line of the help text box ends, in the client area of `help`.
QRect lineEnd(CcHelp *help, QPlainTextEdit *text, const QTextBlock &block) {
    // A cursor built from a block starts at the block's first character. Moving it to EndOfBlock
    // makes cursorRect give the spot just after the line's last character.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QRect rect = text->cursorRect(cursor);
    // cursorRect is in viewport coordinates. Mapping its top-left into the help window's central
    // widget lets callers compare it with that widget's size. The rectangle's size is kept
    // unchanged.
    return {text->viewport()->mapTo(help->centralWidget(), rect.topLeft()), rect.size()};
}

// The left edge of character `column` of a line of the help text box.
int xOf(QPlainTextEdit *text, const QTextBlock &block, int column) {
    QTextCursor cursor(block);
    // setPosition takes a document-wide position, so the block's own start is added to the column.
    cursor.setPosition(block.position() + column);
    // The result stays in viewport coordinates. Callers only compare lines of the same box, so the
    // shared frame cancels out.
    return text->cursorRect(cursor).x();
}

} // namespace

// A Qt Test fixture. Every slot that has a matching _data slot runs once per row of that data, and
// cleanup runs after each row. The two language-wide tests reuse languages_data, while the help
// tests use helpLanguages_data, which adds English.
class TestCcCodeTranslated : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languages_data();
    void windowTextsAreTranslated_data() { languages_data(); }
    void windowTextsAreTranslated();
    void listsFollowTheReadersOrder_data() { languages_data(); }
    void listsFollowTheReadersOrder();
    void germanUmlautsSortWithTheirLetter();
    void submitComposesTheChosenEntry_data();
    void submitComposesTheChosenEntry();
    void typingFindsShownNames_data();
    void typingFindsShownNames();
    void offersAreNotCutShort();
    void choosingAFoundNameComposes_data();
    void choosingAFoundNameComposes();
    void helpLanguages_data();
    void helpColumnsLineUp_data() { helpLanguages_data(); }
    void helpColumnsLineUp();
    void helpFitsItsWindow_data() { helpLanguages_data(); }
    void helpFitsItsWindow();

private:
    // Watches for modal boxes while tests run. cleanup requires that none were collected for the
    // row that just finished.
    gui_test::ModalBoxWatcher boxes_;
};

void TestCcCodeTranslated::cleanup() {
    // Closing every window and going back to the C locale makes each row start from untranslated,
    // freshly opened windows.
    gui_test::closeAllWindows();
    ui::installTranslation(QLocale::c());
    // take() hands over the boxes collected so far, so a box seen in one row is not counted again
    // in the next.
    QVERIFY(boxes_.take().isEmpty());
}

// The four translated languages. Their row names are what Qt Test prints for each run.
void TestCcCodeTranslated::languages_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Japanese") << QLocale::Japanese;
    QTest::newRow("German") << QLocale::German;
    QTest::newRow("Korean") << QLocale::Korean;
    QTest::newRow("Chinese (Traditional)") << QLocale::Chinese;
}

// Every text a user reads or hears is the language's own, and a screen reader names each
// list after the label the user sees above it.
void TestCcCodeTranslated::windowTextsAreTranslated() {
    QFETCH(QLocale::Language, language);
    // installTranslation reports the language it installed. Comparing that with the requested
    // language stops the row when the translation did not load, instead of comparing English texts
    // with themselves.
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    const auto label = [&d](const char *name) {
        return d.window->findChild<QLabel *>(QLatin1String(name));
    };
    // Parallel to shown, entry by entry: the window title, the first menu action, the group box,
    // three labels, both lists' current texts and the submit button.
    const QStringList english = {"International Telephone Country Code",
                                 "&Help",
                                 "Country code",
                                 "Source country",
                                 "Destination country",
                                 "Dial this number first ",
                                 "Select Source Country",
                                 "Select Destination Country",
                                 "Submit"};
    // The lists have no current item right after opening, so their currentText is compared with
    // the prompt texts in the English list.
    const QStringList shown = {
        d.window->windowTitle(),
        d.window->menuBar()->actions().value(0)->text(),
        d.window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
        label("Label6")->text(),
        label("Label5")->text(),
        label("Label4")->text(),
        d.src->currentText(),
        d.dest->currentText(),
        d.submit->text(),
    };
    for (qsizetype i = 0; i < english.size(); ++i) {
        // Each text only has to be non-empty and differ from its English form; no particular
        // wording is required. The failure message names the English text that stayed.
        QVERIFY2(!shown.at(i).isEmpty() && shown.at(i) != english.at(i), qPrintable(english.at(i)));
    }
    // simplified() trims and collapses blanks. A label ending in a blank, as the English "Dial
    // this number first " does, still matches an accessible name without it.
    QCOMPARE(d.src->accessibleName(), label("Label6")->text().simplified());
    QCOMPARE(d.dest->accessibleName(), label("Label5")->text().simplified());
    QCOMPARE(d.out->accessibleName(), label("Label4")->text().simplified());
}

void TestCcCodeTranslated::listsFollowTheReadersOrder() {
    QFETCH(QLocale::Language, language);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    // Each list is checked against its own table: source lists against SourceAccessCodes,
    // destination lists against DestinationCodes.
    for (QComboBox *list : {d.src, d.dest}) {
        if (list == d.src)
            checkSorted(list, dialer::SourceAccessCodes, localeOf(language));
        else
            checkSorted(list, dialer::DestinationCodes, localeOf(language));
        // A failed QCOMPARE or QVERIFY inside checkSorted only returns from checkSorted, so the
        // caller has to check currentTestFailed to stop here.
        if (QTest::currentTestFailed())
            return;
        // Sorting must leave no item selected, so the prompt still shows.
        QCOMPARE(list->currentIndex(), -1);
        // Every name has its form in the CJK languages' own script: only carriers' brands
        // stay in Latin letters.
        for (int position = 0; language != QLocale::German && position < list->count();
             ++position) {
            const QString name = list->itemText(position);
            QVERIFY2(
                std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }),
                qPrintable(name));
        }
    }
}

// "Österreich" stands among the O's, not after "Zypern" as its first code point would
// place it.
void TestCcCodeTranslated::germanUmlautsSortWithTheirLetter() {
    QCOMPARE(ui::installTranslation(localeOf(QLocale::German), kTranslations), QLocale::German);
    const Dialer d = openDialer();
    // Entries are found by their English table key, and then by their sorted position in the
    // German list.
    const int austria = positionOf(d.dest, indexOf(dialer::DestinationCodes, "Austria"));
    QCOMPARE(d.dest->itemText(austria), QStringLiteral("\u00D6sterreich"));
    QVERIFY(positionOf(d.dest, indexOf(dialer::DestinationCodes, "Oman")) < austria);
    QVERIFY(austria < positionOf(d.dest, indexOf(dialer::DestinationCodes, "Pakistan")));
    // Cyprus is the check that catches plain code-point order, since U+00D6 sorts above every
    // ASCII capital.
    QVERIFY(austria < positionOf(d.dest, indexOf(dialer::DestinationCodes, "Cyprus")));
}

// The same seven choices are repeated for each language. The expected prefixes do not depend on
// the language, because the codes come from the tables.
void TestCcCodeTranslated::submitComposesTheChosenEntry_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("source"); // table indexes
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("prefix");
    for (const QLocale::Language language :
         {QLocale::Japanese, QLocale::German, QLocale::Korean, QLocale::Chinese}) {
        // languageToString gives the language's English name, for example "German: ", so row names
        // stay unique across the four languages.
        const QString name = QLocale::languageToString(language) + QLatin1String(": ");
        QTest::addRow("%s", qPrintable(name + "USA to Japan"))
            << language << sourceIndex("United States of America") << destinationIndex("Japan")
            << "011-81-(0)-";
        QTest::addRow("%s", qPrintable(name + "Japan (KDD) to USA"))
            << language << sourceIndex("Japan (KDD)")
            << destinationIndex("United States of America") << "001010-1-(1)-";
        QTest::addRow("%s", qPrintable(name + "Germany to Austria"))
            << language << sourceIndex("Germany") << destinationIndex("Austria") << "00-43-(0)-";
        // The second argument picks one of several entries that share the name "Finland ()". Their
        // equal names keep table order in the sorted list, so only the item data tells them apart,
        // and each one composes its own code.
        QTest::addRow("%s", qPrintable(name + "second of three equal Finland ()"))
            << language << sourceIndex("Finland ()", 2) << destinationIndex("Japan")
            << "994-81-(0)-";
        QTest::addRow("%s", qPrintable(name + "third of three equal Finland ()"))
            << language << sourceIndex("Finland ()", 3) << destinationIndex("Japan")
            << "999-81-(0)-";
        // An entry may hold alternatives, and the expected text keeps them joined with " or " in
        // both the source and the destination parts.
        QTest::addRow("%s", qPrintable(name + "Tanzania to French Antilles"))
            << language << sourceIndex("Tanzania") << destinationIndex("French Antilles")
            << "000 or 005 or 006-590-(0)- or -596-(0)-";
        QTest::addRow("%s", qPrintable(name + "to a place added since"))
            << language << sourceIndex("Japan (Myline/Myline Plus)")
            << destinationIndex("El Salvador") << "010-503-()-";
    }
}

// An item composes its own entry's codes wherever the sorted list puts it, the same codes as
// the same choice in English.
void TestCcCodeTranslated::submitComposesTheChosenEntry() {
    QFETCH(QLocale::Language, language);
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, prefix);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    Dialer d = openDialer();
    QCOMPARE(submitted(d, source, destination), prefix);
    // The chosen items must carry the requested table indexes, not just show the right names.
    QCOMPARE(d.src->itemData(d.src->currentIndex()), QVariant(source));
    QCOMPARE(d.dest->itemData(d.dest->currentIndex()), QVariant(destination));

    // The same choice is then made untranslated, to show that the codes match English.
    gui_test::closeAllWindows();
    ui::installTranslation(QLocale::c());
    // d still points into the windows that closeAllWindows closed, so it is replaced before any
    // further use.
    d = openDialer();
    QCOMPARE(submitted(d, source, destination), prefix);
    // In the C locale the list keeps table order, so the position equals the table index.
    QCOMPARE(d.src->currentIndex(), source);
}

// Each row gives the language, which list to type into (true for the source list), the typed text,
// and the exact offer lines expected in order.
void TestCcCodeTranslated::typingFindsShownNames_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("inSource");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const QString austria = QStringLiteral("\u00D6sterreich");
    QTest::newRow("German name, with its umlaut")
        << QLocale::German << false << QStringLiteral("\u00F6sterr") << QStringList{austria};
    QTest::newRow("German name, without the umlaut, in capitals")
        << QLocale::German << false << "OSTERR" << QStringList{austria};
    QTest::newRow("anywhere in a German name")
        << QLocale::German << false << QStringLiteral("nigtes k\u00F6nig")
        << QStringList{QStringLiteral("Vereinigtes K\u00F6nigreich")};
    // Carriers live in the source list. The four offers must appear in sorted order, not in table
    // order.
    QTest::newRow("German carriers, in sorted order")
        << QLocale::German << true << "japan ("
        << QStringList{"Japan (Cable & Wireless IDC)", "Japan (Japan Telecom)", "Japan (KDD)",
                       "Japan (Myline/Myline Plus)"};
    const QString canada = QStringLiteral("\u30AB\u30CA\u30C0");
    QTest::newRow("half-width katakana find full-width")
        << QLocale::Japanese << false << QStringLiteral("\uFF76\uFF85\uFF80\uFF9E")
        << QStringList{canada};
    QTest::newRow("hiragana find katakana")
        << QLocale::Japanese << false << QStringLiteral("\u304B\u306A\u3060")
        << QStringList{canada};
    QTest::newRow("full-width letters find a carrier")
        << QLocale::Japanese << true << QStringLiteral("\uFF2B\uFF24\uFF24")
        << QStringList{QStringLiteral("\u65E5\u672C (KDD)")};
    QTest::newRow("kanji") << QLocale::Japanese << false << QStringLiteral("\u65E5\u672C")
                           << QStringList{QStringLiteral("\u65E5\u672C")};
    QTest::newRow("a place added since, in Japanese") // エルサルバドル
        << QLocale::Japanese << true << QStringLiteral("\u30A8\u30EB\u30B5\u30EB")
        << QStringList{QStringLiteral("\u30A8\u30EB\u30B5\u30EB\u30D0\u30C9\u30EB")};
    QTest::newRow("a place added since, in German")
        << QLocale::German << false << "salomon" << QStringList{"Salomoninseln"};

    const QString usa = QStringLiteral("\u7C73\u56FD");                 // 米国
    const QString uk = QStringLiteral("\u82F1\u56FD");                  // 英国
    const QString america = QStringLiteral("\u30A2\u30E1\u30EA\u30AB"); // アメリカ
    // An offer line shows the item's name, followed in parentheses by the other name that matched,
    // as usa + " (" + america + ")" shows. The other two lines match because america appears
    // inside their parenthesised names.
    const QStringList americas = {
        usa + " (" + america + ")",
        QStringLiteral("\u7C73\u9818\u30F4\u30A1\u30FC\u30B8\u30F3\u8AF8\u5CF6 (") + america +
            QStringLiteral("\u9818\u30F4\u30A1\u30FC\u30B8\u30F3\u8AF8\u5CF6)"),
        QStringLiteral("\u7C73\u9818\u30B5\u30E2\u30A2 (") + america +
            QStringLiteral("\u9818\u30B5\u30E2\u30A2)")};
    QTest::newRow("Japanese everyday name: America")
        << QLocale::Japanese << false << america << americas;
    QTest::newRow("half-width, through the folding")
        << QLocale::Japanese << false << QStringLiteral("\uFF71\uFF92\uFF98\uFF76") << americas;
    QTest::newRow("Japanese everyday name: Britain")
        << QLocale::Japanese << true << QStringLiteral("\u30A4\u30AE\u30EA\u30B9")
        << QStringList{uk + QStringLiteral(" (\u30A4\u30AE\u30EA\u30B9)"),
                       QStringLiteral("\u82F1\u9818\u30F4\u30A1\u30FC\u30B8\u30F3\u8AF8\u5CF6 ("
                                      "\u30A4\u30AE\u30EA\u30B9\u9818\u30F4\u30A1\u30FC\u30B8"
                                      "\u30F3\u8AF8\u5CF6)")};
    QTest::newRow("a Japanese ISO name, written for it")
        << QLocale::Japanese << false << QStringLiteral("\u5317\u671D\u9BAE")
        << QStringList{QStringLiteral("\u671D\u9BAE\u6C11\u4E3B\u4E3B\u7FA9\u4EBA\u6C11\u5171"
                                      "\u548C\u56FD (\u5317\u671D\u9BAE)")};
    const QString germanUk = QStringLiteral("Vereinigtes K\u00F6nigreich");
    QTest::newRow("German everyday name: England")
        << QLocale::German << true << "England" << QStringList{germanUk + " (England)"};
    QTest::newRow("German everyday name: Holland")
        << QLocale::German << false << "holland" << QStringList{"Niederlande (Holland)"};
    QTest::newRow("German everyday name: USA")
        << QLocale::German << false << "USA" << QStringList{"Vereinigte Staaten (USA)"};
    QTest::newRow("a German ISO name") << QLocale::German << false << "eidgenossenschaft"
                                       << QStringList{"Schweiz (Schweizerische Eidgenossenschaft)"};
    // Hangul syllables and hanzi as Korean and Chinese input methods commit them.
    const QStringList japaneseCarriers = {"(Cable & Wireless IDC)", "(Japan Telecom)", "(KDD)",
                                          "(Myline/Myline Plus)"};
    QTest::newRow("Korean: the United States, and what is American by another name")
        << QLocale::Korean << false << "미국"
        << QStringList{"미국", "버진 제도, 미국령", "아메리칸사모아 (미국령 사모아)"};
    QTest::newRow("Korean everyday name: Korea")
        << QLocale::Korean << false << "한국" << QStringList{"대한민국 (한국)"};
    QTest::newRow("Korean: the United Kingdom")
        << QLocale::Korean << true << "영국" << QStringList{"영국", "버진 제도, 영국령"};
    QTest::newRow("Korean carriers, in sorted order")
        << QLocale::Korean << true << "일본 ("
        << QStringList(japaneseCarriers).replaceInStrings("(", "일본 (");
    QTest::newRow("Chinese: the United States")
        << QLocale::Chinese << false << "美國" << QStringList{"美國"};
    QTest::newRow("Chinese everyday name: Korea")
        << QLocale::Chinese << false << "韓國" << QStringList{"南韓 (韓國)"};
    QTest::newRow("Chinese carriers, in sorted order")
        << QLocale::Chinese << true << "日本"
        << QStringList(japaneseCarriers).replaceInStrings("(", "日本 (");
    // An English name typed under German still finds the entry, and the offer shows the German
    // name with the English one in parentheses.
    QTest::newRow("the English name under German")
        << QLocale::German << false << "united states of"
        << QStringList{"Vereinigte Staaten (United States of America)"};
}

void TestCcCodeTranslated::typingFindsShownNames() {
    QFETCH(QLocale::Language, language);
    QFETCH(bool, inSource);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    // Typed keys go to the active window, so the test waits for the dialer to become active before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    QComboBox *list = inSource ? d.src : d.dest;
    dialer_test::enterIntoList(list, typed);
    // Offers can appear only after events are processed. QTRY_COMPARE polls until the list matches
    // or times out.
    QTRY_COMPARE(foundTexts(list), found);
}

// A line that tells what was found can be wider than the list: the popup widens to show it
// whole instead of ending it in an ellipsis.
void TestCcCodeTranslated::offersAreNotCutShort() {
    QCOMPARE(ui::installTranslation(localeOf(QLocale::Japanese), kTranslations), QLocale::Japanese);
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    dialer_test::enterIntoList(d.dest, QStringLiteral("\u30A2\u30E1\u30EA\u30AB"));
    // The offers are shown in the completer's popup, not in the combo box's own drop-down.
    QAbstractItemView *popup = d.dest->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // The typed name finds several long offer lines, so the popup must have grown past the list's
    // width.
    QVERIFY(popup->width() > d.dest->width());
    for (int row = 0; row < popup->model()->rowCount(); ++row) {
        const QString line = popup->model()->index(row, 0).data().toString();
        // Every line's advance, measured with the popup's own font, must fit inside its viewport
        // width, so no line gets elided.
        QVERIFY2(popup->fontMetrics().horizontalAdvance(line) < popup->viewport()->width(),
                 qPrintable(line));
    }
}

// Each typed text must leave exactly one offer in its list. The prefix is the result of composing
// the two chosen entries.
void TestCcCodeTranslated::choosingAFoundNameComposes_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("sourceTyped");
    QTest::addColumn<QString>("destinationTyped");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("German") << QLocale::German << "deutschl"
                            << "osterr"
                            << "00-43-(0)-";
    QTest::newRow("Japanese") << QLocale::Japanese << QStringLiteral("\uFF2B\uFF24\uFF24")
                              << QStringLiteral("\uFF76\uFF85\uFF80\uFF9E") << "001010-1-(1)-";
    QTest::newRow("Japanese, by other names")
        << QLocale::Japanese << "usa" << QStringLiteral("\uFF0B\uFF14\uFF14") << "011-44-(0)-";
    QTest::newRow("Korean, by another name") << QLocale::Korean << "kdd"
                                             << "한국"
                                             << "001010-82-(0)-";
    QTest::newRow("Chinese") << QLocale::Chinese << "kdd"
                             << "美國"
                             << "001010-1-(1)-";
    QTest::newRow("German, by other names") << QLocale::German << "England"
                                            << "+31"
                                            << "00-31-(0)-";
}

void TestCcCodeTranslated::choosingAFoundNameComposes() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, sourceTyped);
    QFETCH(QString, destinationTyped);
    QFETCH(QString, prefix);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    for (QComboBox *list : {d.src, d.dest}) {
        dialer_test::enterIntoList(list, list == d.src ? sourceTyped : destinationTyped);
        QAbstractItemView *popup = list->completer()->popup();
        // Exactly one offer is required, so the keys below cannot pick a wrong row.
        QTRY_COMPARE(foundTexts(list).size(), 1);
        // Down moves onto the single offer, and Return accepts it.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        // Accepting closes the popup, and the list must then have a real current item.
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(list->currentIndex() >= 0);
        // The field shows the item's own name, not the offer's line.
        QCOMPARE(list->currentText(), list->itemText(list->currentIndex()));
    }
    click(d.submit);
    QCOMPARE(d.out->text(), prefix);
}

// English rows go through localeOf to the C locale, so they expect installTranslation to report
// English for it.
void TestCcCodeTranslated::helpLanguages_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    QTest::newRow("Japanese") << QLocale::Japanese;
    QTest::newRow("German") << QLocale::German;
    QTest::newRow("Korean") << QLocale::Korean;
    QTest::newRow("Chinese (Traditional)") << QLocale::Chinese;
}

// The first paragraph's columns: the "+" of its five rows, and the digits of all six.
void TestCcCodeTranslated::helpColumnsLineUp() {
    QFETCH(QLocale::Language, language);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    gui_test::chooseMenuItem(d.window, "mnuHelp");
    // Choosing the menu item opens the help window, which loaded<CcHelp>() returns. Its text box
    // is found by the object name Text1.
    auto *text = ui::loaded<CcHelp>()->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text);
    // Starts at the second block: the six rows checked are the ones after the document's first
    // line.
    QTextBlock block = text->document()->firstBlock().next();
    int plus = -1;
    int digits = -1;
    for (int row = 1; row <= 6; ++row, block = block.next()) {
        const QString line = block.text();
        // The digits (or "(0)") begin after the last run of blanks.
        const int digitsColumn = static_cast<int>(line.lastIndexOf(QLatin1Char(' '))) + 1;
        QVERIFY2(digitsColumn > 0 && line.at(digitsColumn).isPrint(), qPrintable(line));
        const int digitsAt = xOf(text, block, digitsColumn);
        // A tolerance of one pixel allows for rounding. Each row is compared with the row before
        // it, so all six rows share one column.
        QVERIFY2(digits < 0 || qAbs(digitsAt - digits) <= 1, qPrintable(line));
        digits = digitsAt;
        // The sixth row has no "+", so only its digits column is checked before the loop ends.
        if (row == 6) {
            QVERIFY2(!line.contains(QLatin1Char('+')), qPrintable(line));
            break;
        }
        // Exactly one "+" per row, so indexOf finds the column being compared.
        QCOMPARE(line.count(QLatin1Char('+')), 1);
        const int plusAt = xOf(text, block, static_cast<int>(line.indexOf(QLatin1Char('+'))));
        // Same one-pixel tolerance as for the digits, checked over rows one to five.
        QVERIFY2(plus < 0 || qAbs(plusAt - plus) <= 1, qPrintable(line));
        plus = plusAt;
    }
}

// Each line of the help stands whole on one line inside the window, which cuts off the
// right and bottom edges of the text box.
void TestCcCodeTranslated::helpFitsItsWindow() {
    QFETCH(QLocale::Language, language);
    QCOMPARE(ui::installTranslation(localeOf(language), kTranslations), language);
    const Dialer d = openDialer();
    gui_test::chooseMenuItem(d.window, "mnuHelp");
    CcHelp *help = ui::loaded<CcHelp>();
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text);
    // Lines are measured in the central widget's coordinates, which is why lineEnd maps into that
    // widget.
    const QSize client = help->centralWidget()->size();
    for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
        // One layout line per block means no line wrapped.
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        // The end of each line must fall inside the client width, strictly, so no part of it is
        // hidden.
        QVERIFY2(lineEnd(help, text, block).right() < client.width(), qPrintable(block.text()));
    }
    // Blocks run downward in order, so if the last block's bottom is inside the client height,
    // every line is.
    QVERIFY(lineEnd(help, text, text->document()->lastBlock()).bottom() < client.height());
}

ZENDREL_GUI_TEST_MAIN(TestCcCodeTranslated)
#include "tst_cc_code_translated.moc"
