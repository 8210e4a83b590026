// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "dialer/cc_code.h"
#include "dialer/cc_help.h"
#include "dialer/dialing_tables.h"
#include "tests/dialer/dialer_window.h"
#include "tests/support/gui_test.h"
#include "ui/window_registry.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <algorithm>
#include <tuple>

namespace {

using dialer_test::click;
using dialer_test::destinationIndex;
using dialer_test::Dialer;
using dialer_test::foundTexts;
using dialer_test::openDialer;
using dialer_test::sourceIndex;

// Sets the field's text as a screen reader does: through its accessible interface, with no
// key press and no change of focus.
void setTextAsScreenReader(QComboBox *list, const QString &text) {
    // Fails the test if the field offers no editable-text interface. QVERIFY and QCOMPARE in this
    // helper return only from the helper; the failure is recorded and the calling test goes on.
    QAccessibleEditableTextInterface *editable =
        QAccessible::queryAccessibleInterface(list->lineEdit())->editableTextInterface();
    QVERIFY(editable);
    // Replaces from position 0 to the current length, that is the whole text, counted in UTF-16
    // units as QString counts them.
    editable->replaceText(0, static_cast<int>(list->currentText().size()), text);
    QCOMPARE(list->currentText(), text);
}

// Counts top-level widgets carrying the help window's object name; each bool adds 0 or 1. A closed
// window still counts until its deferred deletion has been processed.
int helpWindowCount() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("cc_help");
    return count;
}

} // namespace

class TestCcCode : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void opensInItsStartState();
    void listsHoldTheTablesInOrder();
    void focusOrder();
    void framesShowTheDesignedBackground();
    void submitComposes_data();
    void submitComposes();
    void submitWithoutBothChoicesKeepsResult_data();
    void submitWithoutBothChoicesKeepsResult();
    void typedTextNeverBecomesAnItem();
    void typedTextMatchingAnItemChoosesIt();
    void typedResultIsOverwritten();
    void shownTextCountsAsChoice_data();
    void shownTextCountsAsChoice();
    void typingFindsCountries_data();
    void typingFindsCountries();
    void enteredFullWidthFindsCountries();
    void plusOneOffersEveryNorthAmericanCode();
    void inputMethodFindsAsKeysDo_data();
    void inputMethodFindsAsKeysDo();
    void choosingAFoundCountryChoosesItsPosition();
    void choosingAnOtherNameChoosesTheEntry();
    void reopeningStartsAfresh();
    void helpShowsOneWindowWithTheText();

private:
    // Watches for modal message boxes during each test; cleanup requires that none were seen.
    gui_test::ModalBoxWatcher boxes_;
};

// QTest runs this after every test function, so each test opens its own dialer in its start state.
void TestCcCode::cleanup() {
    gui_test::closeAllWindows();
    QVERIFY(boxes_.take().isEmpty()); // the dialer never shows a message
}

// Neither list has a chosen item (index -1), yet each field shows its prompt text. The central
// widget is 417 by 138 and Submit has the focus.
void TestCcCode::opensInItsStartState() {
    const Dialer d = openDialer();
    QVERIFY(d.src && d.dest && d.out && d.submit);
    QCOMPARE(d.window->windowTitle(), QStringLiteral("International Telephone Country Code"));
    QCOMPARE(d.src->currentIndex(), -1);
    QCOMPARE(d.dest->currentIndex(), -1);
    QCOMPARE(d.src->currentText(), QStringLiteral("Select Source Country"));
    QCOMPARE(d.dest->currentText(), QStringLiteral("Select Destination Country"));
    QVERIFY(d.out->text().isEmpty());
    QCOMPARE(d.window->centralWidget()->size(), QSize(417, 138));
    QCOMPARE(d.window->focusWidget(), d.submit);
}

void TestCcCode::listsHoldTheTablesInOrder() {
    const Dialer d = openDialer();
    // Both lists hold every entry of their table, one item per entry.
    QCOMPARE(d.src->count(), static_cast<int>(dialer::kSourceEntryCount));
    QCOMPARE(d.dest->count(), static_cast<int>(dialer::kDestinationEntryCount));
    for (int i = 0; i < d.src->count(); ++i) {
        const auto &entry = dialer::SourceAccessCodes[static_cast<std::size_t>(i)];
        // Compared as UTF-8 bytes against the table's text, so each item must equal its entry byte
        // for byte and in table order.
        QCOMPARE(d.src->itemText(i).toUtf8(),
                 QByteArray(entry.listText.data(), static_cast<qsizetype>(entry.listText.size())));
    }
    for (int i = 0; i < d.dest->count(); ++i) {
        const auto &entry = dialer::DestinationCodes[static_cast<std::size_t>(i)];
        QCOMPARE(d.dest->itemText(i).toUtf8(),
                 QByteArray(entry.listText.data(), static_cast<qsizetype>(entry.listText.size())));
    }
    QCOMPARE(d.dest->itemText(0), QStringLiteral("Afghanistan"));
    QCOMPARE(d.dest->itemText(d.dest->count() - 1), QStringLiteral("Zimbabwe"));
    // Pins a non-ASCII text at a known source position.
    QCOMPARE(d.src->itemText(64), QStringLiteral("Cura\u00E7ao"));
}

void TestCcCode::focusOrder() {
    const Dialer d = openDialer();
    ZENDREL_REQUIRE_KEYBOARD_FOCUS(d.window);
    // Tab from Submit reaches the result field, then the destination list, then the source list,
    // then Submit again: the order cycles through the four widgets.
    QWidget *expected[] = {d.submit, d.out, d.dest, d.src, d.submit};
    for (QWidget *widget : expected) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // An editable list's field has the focus on behalf of its list.
        QVERIFY2(focus == widget || widget->isAncestorOf(focus), qPrintable(focus->objectName()));
        // Tab is sent to whichever widget has the focus, which for an editable list is its line
        // edit.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void TestCcCode::framesShowTheDesignedBackground() {
    const Dialer d = openDialer();
    auto *frame = d.window->findChild<QWidget *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    const QImage picture = d.window->grab().toImage();
    const QColor peach(255, 224, 192);
    // Inside the frame, below the lists and left of the result box; and outside the frame.
    const QPoint insideFrame = frame->mapTo(d.window, QPoint(20, frame->height() - 12));
    // The grab is in device pixels, so this point in widget coordinates is scaled by the image's
    // device pixel ratio before its color is read.
    QCOMPARE(picture.pixelColor(insideFrame * picture.devicePixelRatio()), peach);
    QCOMPARE(picture.pixelColor(frame->mapTo(d.window, QPoint(-4, 40))), peach);
    // The frame's line runs along the box's own top edge, above the caption, whatever the
    // Qt version's style would do.
    const QPoint topEdge = frame->mapTo(d.window, QPoint(frame->width() / 2, 0));
    // The frame's top line must differ from the background there, so it is drawn along that edge.
    QVERIFY(picture.pixelColor(topEdge * picture.devicePixelRatio()) != peach);
}

// Each prefix joins, each followed by a dash, the source access code, the destination country code
// and the trunk prefix in parentheses. For USA to Japan, 011, 81 and (0) give "011-81-(0)-".
void TestCcCode::submitComposes_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("USA to Japan") << sourceIndex("United States of America")
                                  << destinationIndex("Japan") << "011-81-(0)-";
    QTest::newRow("Japan (KDD) to USA")
        << sourceIndex("Japan (KDD)") << destinationIndex("United States of America")
        << "001010-1-(1)-";
    QTest::newRow("Russia to United Kingdom")
        << sourceIndex("Russia") << destinationIndex("United Kingdom") << "8~10-44-(0)-";
    // Three source entries share the text "Finland ()"; sourceIndex's second argument picks which
    // one. Each gives its own code, so Submit must go by the chosen index and not by the text.
    QTest::newRow("first Finland ()")
        << sourceIndex("Finland ()") << destinationIndex("Japan") << "990-81-(0)-";
    QTest::newRow("second Finland ()")
        << sourceIndex("Finland ()", 2) << destinationIndex("Japan") << "994-81-(0)-";
    QTest::newRow("third Finland ()")
        << sourceIndex("Finland ()", 3) << destinationIndex("Japan") << "999-81-(0)-";
    // This entry's text holds alternatives; the whole of it must land in the result field even
    // where the box cannot show it.
    QTest::newRow("longer than the box, stored whole")
        << sourceIndex("Tanzania") << destinationIndex("French Antilles")
        << "000 or 005 or 006-590-(0)- or -596-(0)-";
    QTest::newRow("a place added since")
        << sourceIndex("Montenegro") << destinationIndex("Kosovo") << "00-383-(0)-";
}

void TestCcCode::submitComposes() {
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, prefix);
    const Dialer d = openDialer();
    gui_test::chooseListItem(d.src, source);
    gui_test::chooseListItem(d.dest, destination);
    click(d.submit);
    QCOMPARE(d.out->text(), prefix);
    // Again with the same choice: the same text, the choices unchanged.
    click(d.submit);
    QCOMPARE(d.out->text(), prefix);
    // A second Submit must change neither choice.
    QCOMPARE(d.src->currentIndex(), source);
    QCOMPARE(d.dest->currentIndex(), destination);
}

void TestCcCode::submitWithoutBothChoicesKeepsResult_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    // -1 means the list is left unchosen.
    QTest::newRow("nothing chosen") << -1 << -1;
    QTest::newRow("only a source") << sourceIndex("United States of America") << -1;
    QTest::newRow("only a destination") << -1 << destinationIndex("Japan");
}

// With either list unchosen, Submit leaves the typed result alone and the window stays open.
void TestCcCode::submitWithoutBothChoicesKeepsResult() {
    QFETCH(int, source);
    QFETCH(int, destination);
    const Dialer d = openDialer();
    if (source >= 0)
        gui_test::chooseListItem(d.src, source);
    if (destination >= 0)
        gui_test::chooseListItem(d.dest, destination);
    // Text typed into the result field, which Submit must keep.
    QTest::keyClicks(d.out, QStringLiteral("kept"));
    click(d.submit);
    QCOMPARE(d.out->text(), QStringLiteral("kept"));
    QVERIFY(d.window->isVisible());
}

void TestCcCode::typedTextNeverBecomesAnItem() {
    const Dialer d = openDialer();
    gui_test::chooseListItem(d.src, sourceIndex("United States of America"));
    gui_test::chooseListItem(d.dest, destinationIndex("Japan"));
    click(d.submit);
    QCOMPARE(d.out->text(), QStringLiteral("011-81-(0)-"));

    // The field no longer shows the chosen country: Submit must not compose for it.
    gui_test::typeIntoList(d.dest, QStringLiteral("Atlantis"));
    // Return on text that is no item must not add it to the list.
    QTest::keyClick(d.dest->lineEdit(), Qt::Key_Return);
    QCOMPARE(d.dest->count(), static_cast<int>(dialer::kDestinationEntryCount));
    QCOMPARE(d.out->text(), QStringLiteral("011-81-(0)-"));
    // Cleared, so that an empty result after Submit shows nothing was composed for a destination
    // that is no longer chosen.
    d.out->clear();
    click(d.submit);
    QVERIFY(d.out->text().isEmpty());

    // A 5000-character text in the source list must also leave its item count unchanged.
    gui_test::typeIntoList(d.src, QString(5000, QLatin1Char('x')));
    QTest::keyClick(d.src->lineEdit(), Qt::Key_Return);
    QCOMPARE(d.src->count(), static_cast<int>(dialer::kSourceEntryCount));
}

// Text equal to an item's text counts as choosing it once Return is pressed, so Submit composes
// for Japan.
void TestCcCode::typedTextMatchingAnItemChoosesIt() {
    const Dialer d = openDialer();
    gui_test::chooseListItem(d.src, sourceIndex("United States of America"));
    gui_test::typeIntoList(d.dest, QStringLiteral("Japan"));
    QTest::keyClick(d.dest->lineEdit(), Qt::Key_Return);
    QCOMPARE(d.dest->count(), static_cast<int>(dialer::kDestinationEntryCount));
    click(d.submit);
    QCOMPARE(d.out->text(), QStringLiteral("011-81-(0)-"));
}

// Submit replaces whatever was typed into the result field. For United Kingdom to Anguilla the
// text is "00-1-264-", with no parenthesised part.
void TestCcCode::typedResultIsOverwritten() {
    const Dialer d = openDialer();
    gui_test::chooseListItem(d.src, sourceIndex("United Kingdom"));
    gui_test::chooseListItem(d.dest, destinationIndex("Anguilla"));
    QTest::keyClicks(d.out, QStringLiteral("my notes"));
    click(d.submit);
    QCOMPARE(d.out->text(), QStringLiteral("00-1-264-"));
}

void TestCcCode::shownTextCountsAsChoice_data() {
    QTest::addColumn<int>("chosenBefore"); // in src; -1: none
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<QString>("prefix"); // empty: nothing composed
    // When several items share the shown text, the item already chosen stays chosen if it has that
    // text. Otherwise the first such item in the table is taken: 990 rather than 999. The match is
    // exact: another letter case, or one blank more, is no item and composes nothing.
    QTest::newRow("a single item's text") << -1 << "United States of America"
                                          << "011-81-(0)-";
    QTest::newRow("equal texts: the one chosen stays")
        << sourceIndex("Finland ()", 3) << "Finland ()"
        << "999-81-(0)-";
    QTest::newRow("equal texts: else the first")
        << sourceIndex("United States of America") << "Finland ()"
        << "990-81-(0)-";
    QTest::newRow("another letter case is no item") << -1 << "united states of america"
                                                    << "";
    QTest::newRow("an item's text with a blank more")
        << sourceIndex("United States of America") << "Japan (KDD) "
        << "";
}

// A screen reader, or a paste, puts an item's text into the field without choosing it
// from the list; Submit counts it as chosen.
void TestCcCode::shownTextCountsAsChoice() {
    QFETCH(int, chosenBefore);
    QFETCH(QString, sourceText);
    QFETCH(QString, prefix);
    const Dialer d = openDialer();
    if (chosenBefore >= 0)
        gui_test::chooseListItem(d.src, chosenBefore);
    // Both texts are set without choosing from the list, so Submit must read the shown texts. The
    // source is set first.
    setTextAsScreenReader(d.src, sourceText);
    setTextAsScreenReader(d.dest, QStringLiteral("Japan"));
    click(d.submit);
    QCOMPARE(d.out->text(), prefix);
    // Setting the text must not add an item.
    QCOMPARE(d.src->count(), static_cast<int>(dialer::kSourceEntryCount));
}

// Offers match regardless of case and accents, anywhere in the text, in table order. An entry
// found by another name is offered with that name in parentheses. Text equal to an ISO code offers
// that entry first, then names holding the letters. Codes after + are searched only in the
// destination list, and a partial code such as "+1 8" matches the codes beginning with it.
void TestCcCode::typingFindsCountries_data() {
    QTest::addColumn<bool>("inSource");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("curacao finds Curaçao")
        << false << "curacao" << QStringList{QStringLiteral("Cura\u00E7ao")};
    QTest::newRow("typed with its accent") << false << "CURAÇ" << QStringList{"Cura\u00E7ao"};
    QTest::newRow("korea finds both, in table order")
        << false << "korea" << QStringList{"Korea (North)", "Korea (South)"};
    QTest::newRow("kdd finds the carrier") << true << "kdd" << QStringList{"Japan (KDD)"};
    QTest::newRow("reunion, anywhere in the text")
        << true << "union isl" << QStringList{"R\u00E9union Island"};
    // An empty expectation means the popup must stay hidden.
    QTest::newRow("nothing found") << true << "atlantis" << QStringList{};
    QTest::newRow("another name, told")
        << false << "usa" << QStringList{"United States of America (USA)"};
    QTest::newRow("Holland is the Netherlands")
        << false << "Holland" << QStringList{"Netherlands (Holland)"};
    QTest::newRow("an ISO name") << false << "czechia" << QStringList{"Czech Republic (Czechia)"};
    QTest::newRow("an ISO code first, then the names holding it")
        << false << "us"
        << QStringList{"United States of America (US)",
                       "Australia",
                       "Austria",
                       "Belarus",
                       "Brunei (Brunei Darussalam)",
                       "Cyprus",
                       "Mauritius",
                       "Russia",
                       "USVirgin Islands"};
    QTest::newRow("a country's code finds its carriers")
        << true << "JPN"
        << QStringList{"Japan (KDD) (JPN)", "Japan (Myline/Myline Plus) (JPN)",
                       "Japan (Cable & Wireless IDC) (JPN)", "Japan (Japan Telecom) (JPN)"};
    QTest::newRow("no country code in the source list") << true << "+44" << QStringList{};
    QTest::newRow("+262, Mayotte's since 2007, and Réunion's")
        << false << "+262" << QStringList{"Mayotte Island (+262)", "R\u00E9union Island (+262)"};
    QTest::newRow("+1 684, American Samoa's since 2004")
        << false << "+1 684" << QStringList{"American Samoa (+1 684)"};
    QTest::newRow("a place added since, by its code")
        << false << "+503" << QStringList{"El Salvador (+503)"};
    QTest::newRow("a place added since, by its name")
        << true << "el salv" << QStringList{"El Salvador"};
    QTest::newRow("+1 8 narrows to the codes 1-8..")
        << false << "+1 8"
        << QStringList{"Dominican Republic (+1 809)", "Jamaica (+1 876)",
                       "Midway Island (+1 808)",      "Nevis (+1 869)",
                       "St.Kitts/Nevis (+1 869)",     "Trinidad & Tobago (+1 868)",
                       "Wake Island (+1 808)"};
}

void TestCcCode::typingFindsCountries() {
    QFETCH(bool, inSource);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    QComboBox *list = inSource ? d.src : d.dest;
    gui_test::typeIntoList(list, typed);
    // No offers means the popup must not be visible. Otherwise the test polls, as QTRY_COMPARE
    // runs events, until the offers equal the expected ones in order.
    if (found.isEmpty())
        QVERIFY(!list->completer()->popup()->isVisible());
    else
        QTRY_COMPARE(foundTexts(list), found);
    // The list itself stays as it was.
    QCOMPARE(list->count(), static_cast<int>(inSource ? dialer::kSourceEntryCount
                                                      : dialer::kDestinationEntryCount));
    // The first item of either list is Afghanistan, so offering must neither reorder nor filter
    // the list's own items.
    QCOMPARE(list->itemText(0), QStringLiteral("Afghanistan"));
}

// Full-width letters, as a Japanese input method enters them, find their usual forms.
void TestCcCode::enteredFullWidthFindsCountries() {
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    // Full-width letters, entered a character at a time as an input method commits them.
    dialer_test::enterIntoList(d.src, QStringLiteral("\uFF2B\uFF24\uFF24"));
    QTRY_COMPARE(foundTexts(d.src), QStringList{"Japan (KDD)"});
    dialer_test::enterIntoList(d.dest, QStringLiteral("\uFF35\uFF33\uFF36\uFF49\uFF52"));
    QTRY_COMPARE(foundTexts(d.dest), QStringList{"USVirgin Islands"});
}

// "+1" offers the destinations of country code 1 and no other, the code itself first.
void TestCcCode::plusOneOffersEveryNorthAmericanCode() {
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    // "+1" is typed through keys. The offers appear only after events run, hence the polling.
    gui_test::typeIntoList(d.dest, QStringLiteral("+1"));
    QTRY_VERIFY(!foundTexts(d.dest).isEmpty());
    const QStringList found = foundTexts(d.dest);
    // Counts the table entries whose destination code begins with "-1-". The offers must number
    // exactly that, the two entries with code 1 alone first.
    const auto northAmerican =
        std::count_if(dialer::DestinationCodes.begin(), dialer::DestinationCodes.end(),
                      [](const auto &entry) { return entry.destination.starts_with("-1-"); });
    QCOMPARE(found.size(), northAmerican);
    QCOMPARE(found.mid(0, 2), (QStringList{"Canada (+1)", "United States of America (+1)"}));
    // Each offer must end in " (+1)", or in " (+1 " followed by three digits and ")".
    static const QRegularExpression codeOne(QStringLiteral(R"( \(\+1( \d{3})?\)$)"));
    for (const QString &line : found)
        QVERIFY2(codeOne.match(line).hasMatch(), qPrintable(line));
}

void TestCcCode::inputMethodFindsAsKeysDo_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("an area code") << "+1 8";
    QTest::newRow("a code and names") << "us";
}

// An input method commits text (all at once, or as here a character at a time) without
// key presses; the offers must be those that the same keys give.
void TestCcCode::inputMethodFindsAsKeysDo() {
    QFETCH(QString, text);
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    // First the offers that typing keys gives. Then the same text goes through enterIntoList after
    // Escape has closed the popup, and both lists must be equal in content and order.
    gui_test::typeIntoList(d.dest, text);
    QTRY_VERIFY(!foundTexts(d.dest).isEmpty());
    const QStringList typed = foundTexts(d.dest);
    // Escape closes the popup; enterIntoList then clears the field before entering the text.
    QTest::keyClick(d.dest->completer()->popup(), Qt::Key_Escape);
    QTRY_VERIFY(!d.dest->completer()->popup()->isVisible());
    dialer_test::enterIntoList(d.dest, text);
    QTRY_COMPARE(foundTexts(d.dest), typed);
}

// Of the three "Finland ()" found, the second is the second of the table.
void TestCcCode::choosingAFoundCountryChoosesItsPosition() {
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    gui_test::chooseListItem(d.dest, destinationIndex("Japan"));
    gui_test::typeIntoList(d.src, QStringLiteral("finland ("));
    // The popup holds three equal texts, told apart only by their position.
    QTRY_COMPARE(foundTexts(d.src), QStringList(3, QStringLiteral("Finland ()")));
    QAbstractItemView *popup = d.src->completer()->popup();
    // The first Down selects the first row and the second Down the second; Return chooses it.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    // The second Finland entry of the table is chosen, and its code makes Submit give 994.
    QCOMPARE(d.src->currentIndex(), sourceIndex("Finland ()", 2));
    QCOMPARE(d.src->currentText(), QStringLiteral("Finland ()"));
    click(d.submit);
    QCOMPARE(d.out->text(), QStringLiteral("994-81-(0)-"));
}

// An item offered as "United Kingdom (+44)" is chosen as the item it is: the field and a
// screen reader tell its name, and Submit composes its codes.
void TestCcCode::choosingAnOtherNameChoosesTheEntry() {
    const Dialer d = openDialer();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    // Each tuple gives a list, the text typed, the expected index and the plain name. "usa" and
    // "+44" each find exactly one offer, shown with its other name.
    for (auto [list, typed, index, name] :
         {std::tuple{d.src, "usa", sourceIndex("United States of America"),
                     "United States of America"},
          std::tuple{d.dest, "+44", destinationIndex("United Kingdom"), "United Kingdom"}}) {
        gui_test::typeIntoList(list, QLatin1String(typed));
        QTRY_COMPARE(foundTexts(list).size(), 1);
        QAbstractItemView *popup = list->completer()->popup();
        // One Down selects the only offer.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(list->currentIndex(), index);
        // The field shows the item's own name, not the offered text with its parentheses, and the
        // accessible value tells the same.
        QCOMPARE(list->currentText(), QLatin1String(name));
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value),
                 QLatin1String(name));
    }
    click(d.submit);
    // Source United States of America, destination United Kingdom.
    QCOMPARE(d.out->text(), QStringLiteral("011-44-(0)-"));
}

void TestCcCode::reopeningStartsAfresh() {
    Dialer d = openDialer();
    gui_test::chooseListItem(d.src, sourceIndex("United States of America"));
    gui_test::chooseListItem(d.dest, destinationIndex("Japan"));
    click(d.submit);
    // Showing it again while open keeps everything.
    QCOMPARE(&ui::show<CcCode>(), d.window);
    QCOMPARE(d.out->text(), QStringLiteral("011-81-(0)-"));

    d.window->close();
    // Processes pending deferred deletions so the closed window can be gone before a new one is
    // asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(ui::loaded<CcCode>() == nullptr);
    // A new window: nothing chosen, prompts shown and the result empty.
    d = openDialer();
    QCOMPARE(d.src->currentIndex(), -1);
    QCOMPARE(d.src->currentText(), QStringLiteral("Select Source Country"));
    QCOMPARE(d.dest->currentText(), QStringLiteral("Select Destination Country"));
    QVERIFY(d.out->text().isEmpty());
}

void TestCcCode::helpShowsOneWindowWithTheText() {
    const Dialer d = openDialer();
    // Choosing Help twice must still leave only one help window.
    gui_test::chooseMenuItem(d.window, "mnuHelp");
    gui_test::chooseMenuItem(d.window, "mnuHelp");
    QCOMPARE(helpWindowCount(), 1);
    CcHelp *help = ui::loaded<CcHelp>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text && text->isReadOnly());
    // A fixed-pitch font keeps the columns of the text lined up.
    QVERIFY(QFontInfo(text->font()).fixedPitch());
    // Blank for blank as designed, with no line break after the last line.
    const QStringList lines = {
        "Dialing sequence of international telephone number:",
        " Source country code         +        011-",
        " Destination country code    +        81-",
        " Domestic long distance code +        (0)-",
        " Domestic area code          +        3-",
        " Domestic station code       +        3456-",
        " Domestic telephone code              7890",
        "",
        "Utility function:",
        " Source country code, destination country code,",
        " and domestic long distance code enclosed by",
        " parenthesis, 011-81-(0)- in the example above,",
        " are generated based upon both source and destination",
        " country information given.",
        "",
        "Examples:",
        "(A) International call (from USA to Japan)",
        "  Dial 011-81-3-3456-7890.",
        "",
        "(B) Domestic long distance call (from outside of",
        "  Tokyo, Japan to Tokyo, Japan)",
        "  Dial 0-3-3456-7890.",
        "",
        "(C) Domestic local call (within Tokyo)",
        "  Dial 3456-7890.",
        "",
        "~ (tilde) denotes to wait until tone is returned.",
    };
    // A text ending in a line break would split into an extra empty last element, so this
    // comparison also rules out a trailing line break.
    QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), lines);

    // The help closes on its own; the dialer keeps its state.
    help->close();
    // Runs deferred deletions so that the closed help window leaves the top-level list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(helpWindowCount(), 0);
    // Closing help leaves the dialer open.
    QVERIFY(d.window->isVisible());
}

ZENDREL_GUI_TEST_MAIN(TestCcCode)
#include "tst_cc_code.moc"
