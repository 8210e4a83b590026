// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "dialer/compose_dial_prefix.h"
#include "dialer/dialing_tables.h"
#include "dialer/search_key.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

using dialer::DestinationCodes;
using dialer::indexOf;
using dialer::SourceAccessCodes;

namespace {

// Reads exactly the view's bytes as UTF-8, with no terminating null needed.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// Where Debian's iso-codes keeps its lists.
const QString kIsoCodes = QStringLiteral("/usr/share/iso-codes/json/iso_%1.json");

// The English names iso-codes gives each code of ISO 3166-1 (alpha-2) and of ISO 3166-3
// (alpha-4); empty where iso-codes is not installed.
std::map<QString, QStringList> isoNames() {
    std::map<QString, QStringList> names;
    // Two passes feed one map: alpha-2 codes from ISO 3166-1, and alpha-4 codes of former
    // countries from ISO 3166-3. The tables use both kinds, such as JP and YUCS.
    for (const auto &[standard, key] : {std::pair{"3166-1", "alpha_2"}, {"3166-3", "alpha_4"}}) {
        QFile file(kIsoCodes.arg(QLatin1String(standard)));
        // If either file is missing, the whole map comes back empty, even when the first file was
        // read. The check then skips instead of judging against half the codes.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Each file holds an object whose array sits under the standard's number as key. Malformed
        // JSON gives an empty array and adds nothing.
        const QJsonArray countries = QJsonDocument::fromJson(file.readAll())
                                         .object()
                                         .value(QLatin1String(standard))
                                         .toArray();
        for (const QJsonValue country : countries) {
            // operator[] creates the code's list even when none of the three fields is present, so
            // a code with no names still counts as known.
            QStringList &known = names[country[QLatin1String(key)].toString()];
            // Only string fields are taken and absent ones are skipped, so a country may give one,
            // two or three names.
            for (const char *field : {"name", "common_name", "official_name"})
                if (country[QLatin1String(field)].isString())
                    known << country[QLatin1String(field)].toString();
        }
    }
    return names;
}

// Words that many country names share, and so tell none apart.
bool isCommonWord(const QString &word) {
    static const QStringList common = {"island", "islands", "republic",  "the",   "and",
                                       "of",     "saint",   "st",        "state", "states",
                                       "united", "federal", "democratic"};
    // An exact, case-sensitive match against this lowercase list.
    return common.contains(word);
}

// Two names plausibly name the same country when they share a distinctive word, allowing
// for other endings and run-together spellings ("Macau" and "Macao", "USVirgin" and
// "Virgin").
bool namesAgree(const QString &a, const QString &b) {
    // Compiled once. It splits on every run of non-letters, so digits, spaces, hyphens and
    // parentheses all separate words.
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const auto words = [](const QString &name) {
        QStringList found = dialer::searchKey(name).split(nonLetters, Qt::SkipEmptyParts);
        // Common words are dropped before comparing, so "Republic of X" and "Republic of Y" do not
        // agree through "republic".
        found.removeIf(isCommonWord);
        return found;
    };
    for (const QString &x : words(a)) {
        for (const QString &y : words(b)) {
            // Each pair is compared as shorter against longer. Equal words agree; from four
            // letters up, containment or the same first four letters also agree. "Macau" and
            // "Macao" have five letters each and share their first four, so they agree. A
            // three-letter word agrees only with itself.
            const QString &shorter = x.size() <= y.size() ? x : y;
            const QString &longer = x.size() <= y.size() ? y : x;
            if (shorter == longer || (shorter.size() >= 4 && (longer.contains(shorter) ||
                                                              longer.startsWith(shorter.left(4)))))
                return true;
        }
    }
    return false;
}

// Every entry of both tables, as list text and ISO code.
std::vector<std::pair<std::string_view, std::string_view>> isoCodesOfAllEntries() {
    // Source entries come first, then destinations, so a text found in both tables is checked
    // across them.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    for (const auto &entry : SourceAccessCodes)
        entries.emplace_back(entry.listText, entry.isoCode);
    for (const auto &entry : DestinationCodes)
        entries.emplace_back(entry.listText, entry.isoCode);
    return entries;
}

} // namespace

class TestDialingTables : public QObject {
    Q_OBJECT

private slots:
    void entriesByPosition_data();
    void entriesByPosition();
    void nonAsciiNamesAreUtf8();
    void tablesAreOrderedAsListed();
    void formatsHold();
    void accessCodeFigures();
    void compose_data();
    void compose();
    void composeOutsideTheTables();
    void isoCodes_data();
    void isoCodes();
    void isoCodesFollowTheText();
    void isoCodesAreUniqueInATable();
    void isoCodesAreKnownToIsoCodes();
    void carrierCountries_data();
    void carrierCountries();
    void carrierCountriesAreTheirTextsCountries();
};

// Rows pin entries by position. "Finland ()" appears three times with the same text and is told
// apart only by index and access code. The first and last rows fix the ends of the tables at 280
// and 245.
void TestDialingTables::entriesByPosition_data() {
    QTest::addColumn<bool>("source");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("code");

    QTest::newRow("first source") << true << 0 << "Afghanistan"
                                  << "00";
    QTest::newRow("last source") << true << 280 << "Zimbabwe"
                                 << "00";
    QTest::newRow("first Finland ()") << true << 86 << "Finland ()"
                                      << "990";
    QTest::newRow("second Finland ()") << true << 87 << "Finland ()"
                                       << "994";
    QTest::newRow("third Finland ()") << true << 88 << "Finland ()"
                                      << "999";
    QTest::newRow("USA source") << true << 266 << "United States of America"
                                << "011";
    QTest::newRow("Japan (KDD)") << true << 134 << "Japan (KDD)"
                                 << "001010";
    QTest::newRow("Russia waits for a tone") << true << 212 << "Russia"
                                             << "8~10";
    QTest::newRow("Tanzania's alternatives") << true << 251 << "Tanzania"
                                             << "000 or 005 or 006";
    QTest::newRow("a place added in its order") << true << 77 << "El Salvador"
                                                << "00";
    QTest::newRow("Cape Verde source spelling") << true << 45 << "Cape Verde Islands"
                                                << "0";
    QTest::newRow("first destination") << false << 0 << "Afghanistan"
                                       << "-93-(0)-";
    QTest::newRow("last destination") << false << 245 << "Zimbabwe"
                                      << "-263-(0)-";
    QTest::newRow("Japan destination") << false << 110 << "Japan"
                                       << "-81-(0)-";
    QTest::newRow("Aruba has no prefix") << false << 10 << "Aruba"
                                         << "-297-()-";
    QTest::newRow("Anguilla, North American") << false << 6 << "Anguilla"
                                              << "-1-264-";
    QTest::newRow("Puerto Rico, two forms") << false << 179 << "Puerto Rico"
                                            << "-1-787- or -1-939-";
    QTest::newRow("French Antilles, two whole forms") << false << 77 << "French Antilles"
                                                      << "-590-(0)- or -596-(0)-";
    QTest::newRow("a place added in its order") << false << 67 << "El Salvador"
                                                << "-503-()-";
    QTest::newRow("USVirgin Islands spelling") << false << 232 << "USVirgin Islands"
                                               << "-1-340-";
}

void TestDialingTables::entriesByPosition() {
    QFETCH(bool, source);
    QFETCH(int, index);
    QFETCH(QString, listText);
    QFETCH(QString, code);
    const auto at = static_cast<std::size_t>(index);
    if (source) {
        QCOMPARE(text(SourceAccessCodes.at(at).listText), listText);
        QCOMPARE(text(SourceAccessCodes.at(at).accessCode), code);
    } else {
        QCOMPARE(text(DestinationCodes.at(at).listText), listText);
        QCOMPARE(text(DestinationCodes.at(at).destination), code);
    }
}

void TestDialingTables::nonAsciiNamesAreUtf8() {
    // Spelled as bytes so that the check does not depend on this file's encoding.
    constexpr std::string_view curacao = "Cura\xC3\xA7"
                                         "ao";
    constexpr std::string_view reunion = "R\xC3\xA9"
                                         "union Island";
    QCOMPARE(SourceAccessCodes[64].listText, curacao);
    // indexOf gives a position below the table's size only when the text is present.
    QVERIFY(indexOf(DestinationCodes, curacao) < DestinationCodes.size());
    QVERIFY(indexOf(SourceAccessCodes, reunion) < SourceAccessCodes.size());
    QVERIFY(indexOf(DestinationCodes, reunion) < DestinationCodes.size());
    // Curaçao is spelled here in eight bytes, with the ç taking two. text() gives seven characters
    // only if those bytes are read as UTF-8.
    QCOMPARE(text(curacao).size(), 7);
}

void TestDialingTables::tablesAreOrderedAsListed() {
    // The departures from alphabetical order are part of the lists the user knows.
    for (std::size_t i = 226; i <= 232; ++i)
        QVERIFY2(SourceAccessCodes[i].listText.starts_with("Singapore"),
                 qPrintable(QString::number(i)));
    // Sierra Leone at 233 comes after the seven Singapore entries at 226 through 232, against
    // alphabetical order.
    QCOMPARE(text(SourceAccessCodes[233].listText), QStringLiteral("Sierra Leone"));
    // The Australia services run Voice, Fax, Bulk, which is not alphabetical.
    QCOMPARE(text(SourceAccessCodes[12].listText), QStringLiteral("Australia (Voice)"));
    QCOMPARE(text(SourceAccessCodes[13].listText), QStringLiteral("Australia (Fax)"));
    QCOMPARE(text(SourceAccessCodes[14].listText), QStringLiteral("Australia (Bulk)"));
    // Guinea-Bissau stands directly before Guinea in both tables.
    QCOMPARE(indexOf(SourceAccessCodes, "Guinea-Bissau") + 1, indexOf(SourceAccessCodes, "Guinea"));
    QCOMPARE(indexOf(DestinationCodes, "Guinea-Bissau") + 1, indexOf(DestinationCodes, "Guinea"));
}

void TestDialingTables::formatsHold() {
    // Access codes: digit groups, "~" for the dial tone, " or " between alternatives.
    const std::regex access("[0-9~]+( or [0-9~]+)*");
    // Matches codes such as "00", "8~10" and "000 or 005 or 006"; regex_match requires the whole
    // code to fit the pattern.
    for (const auto &entry : SourceAccessCodes) {
        QVERIFY2(!entry.listText.empty(), "empty source list text");
        QVERIFY2(std::regex_match(std::string(entry.accessCode), access), entry.accessCode.data());
    }
    // Destinations begin and end with "-"; the prefix in parentheses may be empty.
    const std::regex destination(
        R"((-[0-9]+-(\([0-9~]*( or [0-9~]+)?\)-|[0-9]+-))( or -[0-9]+-(\([0-9~]*\)-|[0-9]+-))*)");
    int withoutPrefix = 0;
    // The pattern's first form has either a parenthesised prefix, which may hold one " or "
    // alternative as in "-82-(0 or 082)-", or an area code, as in "-1-264-". Later forms after "
    // or " allow no alternative inside their parentheses.
    for (const auto &entry : DestinationCodes) {
        QVERIFY2(!entry.listText.empty(), "empty destination list text");
        QVERIFY2(std::regex_match(std::string(entry.destination), destination),
                 entry.destination.data());
        // A bool adds as 0 or 1, counting destinations whose prefix is empty, such as Aruba's
        // "-297-()-".
        withoutPrefix += entry.destination.find("()") != std::string_view::npos;
    }
    QCOMPARE(withoutPrefix, 98);
}

void TestDialingTables::accessCodeFigures() {
    std::set<std::string_view> distinct;
    int doubleZero = 0;
    int zeroOneOne = 0;
    // Counted over every source entry, so these figures tie the test to the table as a whole.
    for (const auto &entry : SourceAccessCodes) {
        distinct.insert(entry.accessCode);
        doubleZero += entry.accessCode == "00";
        zeroOneOne += entry.accessCode == "011";
    }
    QCOMPARE(distinct.size(), std::size_t{38});
    QCOMPARE(doubleZero, 187);
    QCOMPARE(zeroOneOne, 31);
}

void TestDialingTables::compose_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("prefix");

    // The access code goes in front of the destination text, whose leading "-" joins the two:
    // "011" and "-81-(0)-" give "011-81-(0)-".
    QTest::newRow("USA to Japan") << 266 << 110 << "011-81-(0)-";
    QTest::newRow("Japan (KDD) to USA") << 134 << 231 << "001010-1-(1)-";
    QTest::newRow("Russia to UK keeps the tone mark") << 212 << 230 << "8~10-44-(0)-";
    // Tanzania's three alternatives and the French Antilles' two forms pass through unchanged.
    QTest::newRow("alternatives on both sides kept whole")
        << 251 << 77 << "000 or 005 or 006-590-(0)- or -596-(0)-";
    // Only the first form has the access code in front of it; the second keeps its own leading
    // "-".
    QTest::newRow("second form gets no access code") << 266 << 179 << "011-1-787- or -1-939-";
    QTest::newRow("same country both sides") << 134 << 110 << "001010-81-(0)-";
    QTest::newRow("first positions") << 0 << 0 << "00-93-(0)-";
    QTest::newRow("last positions") << 280 << 245 << "00-263-(0)-";
    QTest::newRow("first Finland ()") << 86 << 0 << "990-93-(0)-";
    QTest::newRow("second Finland ()") << 87 << 0 << "994-93-(0)-";
    QTest::newRow("third Finland ()") << 88 << 0 << "999-93-(0)-";
    // Source 44 dials 011, and Aruba's empty "()" is kept as it stands.
    QTest::newRow("empty parentheses stay") << 44 << 10 << "011-297-()-";
    QTest::newRow("North American destination") << 265 << 6 << "00-1-264-";
}

void TestDialingTables::compose() {
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, prefix);
    const auto composed = dialer::ComposeDialPrefix(static_cast<std::size_t>(source),
                                                    static_cast<std::size_t>(destination));
    // Every valid pair of positions must yield a prefix, and has_value is checked before the
    // dereference.
    QVERIFY(composed.has_value());
    QCOMPARE(QString::fromStdString(*composed), prefix);
}

void TestDialingTables::composeOutsideTheTables() {
    // One past the last index of either table yields no prefix. So does the largest size_t, which
    // is what the cast of -1 gives. The last positions, 280 and 245, still compose.
    QVERIFY(!dialer::ComposeDialPrefix(dialer::kSourceEntryCount, 0).has_value());
    QVERIFY(!dialer::ComposeDialPrefix(0, dialer::kDestinationEntryCount).has_value());
    QVERIFY(!dialer::ComposeDialPrefix(static_cast<std::size_t>(-1), 0).has_value());
    QVERIFY(dialer::ComposeDialPrefix(280, 245).has_value());
}

void TestDialingTables::isoCodes_data() {
    QTest::addColumn<bool>("source");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("isoCode");
    QTest::newRow("Japan") << false << 110 << "JP";
    QTest::newRow("Korea (South)") << false << 116 << "KR";
    QTest::newRow("Congo (Zaire) is the Democratic Republic") << false << 50 << "CD";
    QTest::newRow("Congo") << false << 49 << "CG";
    // Former countries carry ISO 3166-3 alpha-4 codes such as YUCS and ANHH.
    QTest::newRow("Yugoslavia, a former country") << false << 242 << "YUCS";
    QTest::newRow("Netherlands Antilles, a former country") << true << 185 << "ANHH";
    QTest::newRow("USVirgin Islands spelling") << false << 232 << "VI";
    QTest::newRow("renamed since: Ivory Coast") << true << 132 << "CI";
    QTest::newRow("renamed since: Swaziland") << true << 245 << "SZ";
    // Carriers, services, islands, halves of a country and Kosovo all carry an empty code.
    QTest::newRow("a carrier") << true << 28 << "";
    QTest::newRow("an unnamed carrier") << true << 87 << "";
    QTest::newRow("Kosovo, without a code in iso-codes") << false << 117 << "";
    QTest::newRow("a service") << true << 12 << "";
    QTest::newRow("an island of a country") << true << 49 << "";
    QTest::newRow("half of Antigua and Barbuda") << true << 7 << "";
    // Australia's destination entry has AU, although its source entry at 12 is a service with no
    // code.
    QTest::newRow("Australia as a destination") << false << 12 << "AU";
}

void TestDialingTables::isoCodes() {
    QFETCH(bool, source);
    QFETCH(int, index);
    QFETCH(QString, isoCode);
    const auto at = static_cast<std::size_t>(index);
    QCOMPARE(text(source ? SourceAccessCodes.at(at).isoCode : DestinationCodes.at(at).isoCode),
             isoCode);
}

// A text has one translation, taken by its code: the same text must carry the same code.
void TestDialingTables::isoCodesFollowTheText() {
    std::map<std::string_view, std::string_view> codes;
    for (const auto &[listText, isoCode] : isoCodesOfAllEntries()) {
        // emplace keeps the first code stored for a text and returns it when the text comes again.
        // Each later entry with that text, in either table, must therefore carry the same code.
        const auto [known, added] = codes.emplace(listText, isoCode);
        QVERIFY2(known->second == isoCode, listText.data());
    }
}

// Two entries of one list with one code would read the same in every translation.
void TestDialingTables::isoCodesAreUniqueInATable() {
    for (const bool source : {true, false}) {
        // seen starts empty for each table, so a code may occur once per table; entries with an
        // empty code are not counted.
        std::set<std::string_view> seen;
        const auto check = [&seen](const auto &entry) {
            // insert's second member is false when the code was already seen.
            return entry.isoCode.empty() || seen.insert(entry.isoCode).second;
        };
        if (source) {
            for (const auto &entry : SourceAccessCodes)
                QVERIFY2(check(entry), entry.listText.data());
        } else {
            for (const auto &entry : DestinationCodes)
                QVERIFY2(check(entry), entry.listText.data());
        }
    }
}

void TestDialingTables::isoCodesAreKnownToIsoCodes() {
    const std::map<QString, QStringList> names = isoNames();
    // QSKIP ends the test as skipped rather than failed.
    if (names.empty())
        QSKIP("iso-codes is not installed: its country lists are not there to check against");
    // Entries whose country ISO now calls by another name.
    const QStringList renamed = {"Ivory Coast", "Swaziland", "Faeroe Islands"};
    // Entries without a code are passed over. Every other code must be in iso-codes, and its text
    // must agree with one of the names there unless it is listed as renamed.
    for (const auto &[listText, isoCode] : isoCodesOfAllEntries()) {
        if (isoCode.empty())
            continue;
        const auto found = names.find(text(isoCode));
        QVERIFY2(found != names.end(), isoCode.data());
        // On failure the message shows the table text and every name iso-codes gives for that
        // code.
        QVERIFY2(
            renamed.contains(text(listText)) ||
                std::any_of(found->second.begin(), found->second.end(),
                            [&](const QString &name) { return namesAgree(text(listText), name); }),
            qPrintable(text(listText) + QLatin1String(" is not ") + found->second.join('/')));
    }
}

void TestDialingTables::carrierCountries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("country");
    QTest::newRow("a carrier") << 28 << "BO";
    QTest::newRow("an unnamed carrier") << 87 << "FI";
    QTest::newRow("a service") << 12 << "AU";
    QTest::newRow("Korea (South) (), by its full name") << 144 << "KR";
    // "Ireland (North)" reads like an Irish carrier but has no carrier country.
    QTest::newRow("Northern Ireland is a region, not Ireland's carrier") << 126 << "";
    // The United States source entry stands as a country and has no carrier country.
    QTest::newRow("a country has a code of its own instead") << 266 << "";
}

void TestDialingTables::carrierCountries() {
    QFETCH(int, index);
    QFETCH(QString, country);
    QCOMPARE(text(SourceAccessCodes.at(static_cast<std::size_t>(index)).carrierCountry), country);
}

// A carrier's entry reads as its country's destination does, with the carrier after it, and
// has no code of its own: its own would take the country's name in a translation.
void TestDialingTables::carrierCountriesAreTheirTextsCountries() {
    int carriers = 0;
    for (const auto &entry : SourceAccessCodes) {
        if (entry.carrierCountry.empty())
            continue;
        ++carriers;
        QVERIFY2(entry.isoCode.empty(), entry.listText.data());
        // A linear search for the destination whose ISO code is the carrier country; that
        // destination must exist.
        const auto country = std::find_if(
            DestinationCodes.begin(), DestinationCodes.end(),
            [&](const auto &destination) { return destination.isoCode == entry.carrierCountry; });
        QVERIFY2(country != DestinationCodes.end(), entry.listText.data());
        // The carrier text must start with that destination's text followed by " (". For example,
        // "Korea (South) ()" at 144, with country KR, starts with "Korea (South) (".
        QVERIFY2(entry.listText.starts_with(std::string(country->listText) + " ("),
                 entry.listText.data());
    }
    // Pins how many source entries name a carrier country.
    QCOMPARE(carriers, 42);
}

// QTEST_APPLESS_MAIN creates no application object; no test here installs a translator.
QTEST_APPLESS_MAIN(TestDialingTables)
#include "tst_dialing_tables.moc"
