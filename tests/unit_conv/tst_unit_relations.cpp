// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "tests/unit_conv/separators_for_tests.h"
#include "unit_conv/conversions.h"
#include "unit_conv/unit_relations.h"

#include <QtTest/QtTest>

#include <map>
#include <string>

namespace {

using Convert = bool (*)(unit_conv::UnitRow &, const unit_conv::Separators &);

// A row of the converter: its conversion and its number of boxes.
struct Category {
    // The category's conversion: it fills the other boxes of a row from the typed one, using the
    // given separators, and returns whether it succeeded, which relationAgreesWithConversion
    // requires.
    Convert convert;
    std::size_t size;
};
// Indexed by the enum below, so the order here must stay Length, Area, Volume, Weight, or a test
// row would run the wrong conversion on a row of the wrong size.
const Category kCategories[] = {{unit_conv::ConvertLength, unit_conv::length::kBoxes},
                                {unit_conv::ConvertArea, unit_conv::area::kBoxes},
                                {unit_conv::ConvertVolume, unit_conv::volume::kBoxes},
                                {unit_conv::ConvertWeight, unit_conv::weight::kBoxes}};
// These values fill the "category" column of relationAgreesWithConversion_data and index
// kCategories directly.
enum { Length, Area, Volume, Weight };

// Looks up a box's relation text with separators chosen by name ("dot" unless given) and turns the
// std::string into a QString for QCOMPARE.
QString relation(const char *box, const QString &separators = QStringLiteral("dot")) {
    return QString::fromStdString(unit_conv::relationText(box, separatorsNamed(separators)));
}

} // namespace

class TestUnitRelations : public QObject {
    Q_OBJECT

private slots:
    void relationText_data();
    void relationText();
    void decimalSeparatorOfTheLocale();
    void wordsOfAnotherLanguage_data();
    void wordsOfAnotherLanguage();
    void relationAgreesWithConversion_data();
    void relationAgreesWithConversion();
};

// Each row is named after its box. "m2" and an unknown box name both expect an empty string, so a
// box without a relation and a name that is no box look the same to the caller.
void TestUnitRelations::relationText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *box, const char *text) {
        QTest::newRow(box) << QString::fromLatin1(box) << QString::fromUtf8(text);
    };
    row("cm", "100 cm = 1 m");
    row("foot", "1 foot = 31 cm = 0.31 m");
    row("feet_c", "1 foot = 12 inches");
    row("m2", "");
    row("tsubo", "1 tsubo = 3.306 sq. m");
    row("acre", "1 acre = 0.405 ha");
    row("qt", "4 quarts = 1 gallon");
    row("go", "1 go = 0.18 litres");
    row("lb", "1 lb = 454 g");
    // The temperature boxes give formulas, not an amount on each side, so
    // relationAgreesWithConversion_data lists neither of them.
    row("dc", "degrees Fahrenheit = degrees Celsius × 9 ÷ 5 + 32");
    row("df", "degrees Celsius = (degrees Fahrenheit − 32) × 5 ÷ 9");
    row("not a unit box", "");
}

void TestUnitRelations::relationText() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    // The box name goes through Latin-1 because relation() takes a const char*; every box name
    // here is plain ASCII.
    QCOMPARE(relation(box.toLatin1().constData()), text);
}

void TestUnitRelations::decimalSeparatorOfTheLocale() {
    // Only the decimal mark follows the separators: "3.306" becomes "3,306", and the words stay
    // the same.
    QCOMPARE(relation("tsubo", QStringLiteral("comma")), QStringLiteral("1 tsubo = 3,306 sq. m"));
    QCOMPARE(relation("foot", QStringLiteral("comma")), QStringLiteral("1 foot = 31 cm = 0,31 m"));
}

// A language's words for the units, one and many apart, and formulas that move the numbers.
void TestUnitRelations::wordsOfAnotherLanguage_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const char *box, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(box) << QString::fromUtf8(text);
    };
    // The map holds "foot" and "inches" as separate entries, so the singular and plural each get
    // their own word.
    row("one and many", "feet_c", "1 Fuß = 12 Zoll");
    // Only "mile" is in the map, so "km" passes through unchanged; "1,61" comes from the comma
    // separators.
    row("words for one only", "mile", "1 Meile = 1,61 km");
    row("untranslated words stay", "cm", "100 cm = 1 m");
    // The map's key is the whole English formula with %1 to %3 for its numbers, so the German
    // template can put the result on the left and the numbers still land in their places.
    row("numbers in the formula's own order", "df", "(°F − 32) × 5 ÷ 9 = °C");
}

void TestUnitRelations::wordsOfAnotherLanguage() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    const std::map<std::string, std::string> german{
        {"foot", "Fuß"},
        {"inches", "Zoll"},
        {"mile", "Meile"},
        {"degrees Celsius = (degrees Fahrenheit − %1) × %2 ÷ %3", "(°F − %1) × %2 ÷ %3 = °C"}};
    // Maps an English word or formula template to its German text and returns the English
    // unchanged when the map has no entry for it.
    const unit_conv::Words words = [&german](const char *english) {
        const auto found = german.find(english);
        return found == german.end() ? std::string(english) : found->second;
    };
    QCOMPARE(QString::fromStdString(unit_conv::relationText(
                 box.toStdString(), separatorsNamed(QStringLiteral("comma")), words)),
             text);
}

void TestUnitRelations::relationAgreesWithConversion_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The unit indices arrive as std::size_t and are stored as int because the QTest columns are
    // int; the test casts them back.
    const auto row = [](const char *box, int category, std::size_t from, std::size_t to) {
        QTest::newRow(box) << QString::fromLatin1(box) << category << static_cast<int>(from)
                           << static_cast<int>(to);
    };
    using namespace unit_conv;
    row("cm", Length, length::cm, length::m);
    row("km", Length, length::km, length::cm);
    row("inch", Length, length::inch, length::cm);
    row("foot", Length, length::foot, length::cm);
    row("yard", Length, length::yard, length::m);
    row("mile", Length, length::mile, length::km);
    row("km2", Area, area::km2, area::m2);
    row("tsubo", Area, area::tsubo, area::m2);
    row("ft2", Area, area::ft2, area::m2);
    row("yd2", Area, area::yd2, area::m2);
    row("ha", Area, area::ha, area::m2);
    row("acre", Area, area::acre, area::ha);
    row("gal", Volume, volume::gal, volume::l);
    row("qt", Volume, volume::qt, volume::gal);
    row("pt", Volume, volume::pt, volume::qt);
    row("floz", Volume, volume::floz, volume::pt);
    row("go", Volume, volume::go, volume::l);
    row("sho", Volume, volume::sho, volume::go);
    row("kg", Weight, weight::kg, weight::g);
    row("oz", Weight, weight::oz, weight::g);
    row("lb", Weight, weight::lb, weight::g);
}

// What the box tells the user is what Convert does: the left amount typed into the box
// converts into the right amount in the other unit.
void TestUnitRelations::relationAgreesWithConversion() {
    QFETCH(QString, box);
    QFETCH(int, category);
    QFETCH(int, from);
    QFETCH(int, to);
    // "1 foot = 31 cm = 0.31 m" splits into three sides and only the first two are used; requiring
    // two makes an empty relation text fail here.
    const QStringList sides = relation(box.toLatin1().constData()).split(QStringLiteral(" = "));
    QVERIFY(sides.size() >= 2);
    const Category &converter = kCategories[category];
    unit_conv::UnitRow row(converter.size);
    // The first word of the left side, for example "1" from "1 foot", is typed into the box of the
    // left unit.
    row[static_cast<std::size_t>(from)] = sides[0].section(QLatin1Char(' '), 0, 0).toStdString();
    QVERIFY(converter.convert(row, separatorsNamed(QStringLiteral("dot"))));
    // The right unit's box must show exactly the first word of the right side: for "cm", typing
    // 100 into the cm box must give "1" in the m box.
    QCOMPARE(QString::fromStdString(row[static_cast<std::size_t>(to)]),
             sides[1].section(QLatin1Char(' '), 0, 0));
}

QTEST_GUILESS_MAIN(TestUnitRelations)
#include "tst_unit_relations.moc"
