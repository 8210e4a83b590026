// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "unit_conv/unit_relations.h"

#include "unit_conv/unit_constants.h"

#include <array>

// Marks texts for Qt's lupdate, as Qt's own macro does, without making this module use Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace unit_conv {

namespace {

using namespace constants;

// A unit's English source words: `one` is used when the count is exactly 1, `many` otherwise. Both
// are marked for the "UnitRelation" context and translated only when the text is built.
struct Unit {
    const char *one;
    const char *many;
};

// Symbols and units that do not change in the plural repeat one text. Words like inch and inches
// differ.
constexpr Unit kCm{QT_TRANSLATE_NOOP("UnitRelation", "cm"),
                   QT_TRANSLATE_NOOP("UnitRelation", "cm")},
    kM{QT_TRANSLATE_NOOP("UnitRelation", "m"), QT_TRANSLATE_NOOP("UnitRelation", "m")},
    kKm{QT_TRANSLATE_NOOP("UnitRelation", "km"), QT_TRANSLATE_NOOP("UnitRelation", "km")},
    kInch{QT_TRANSLATE_NOOP("UnitRelation", "inch"), QT_TRANSLATE_NOOP("UnitRelation", "inches")},
    kFoot{QT_TRANSLATE_NOOP("UnitRelation", "foot"), QT_TRANSLATE_NOOP("UnitRelation", "feet")},
    kYard{QT_TRANSLATE_NOOP("UnitRelation", "yard"), QT_TRANSLATE_NOOP("UnitRelation", "yards")},
    kMile{QT_TRANSLATE_NOOP("UnitRelation", "mile"), QT_TRANSLATE_NOOP("UnitRelation", "miles")},
    kSqM{QT_TRANSLATE_NOOP("UnitRelation", "sq. m"), QT_TRANSLATE_NOOP("UnitRelation", "sq. m")},
    kSqKm{QT_TRANSLATE_NOOP("UnitRelation", "sq. km"), QT_TRANSLATE_NOOP("UnitRelation", "sq. km")},
    kTsubo{QT_TRANSLATE_NOOP("UnitRelation", "tsubo"), QT_TRANSLATE_NOOP("UnitRelation", "tsubo")},
    kSqFt{QT_TRANSLATE_NOOP("UnitRelation", "sq. ft"), QT_TRANSLATE_NOOP("UnitRelation", "sq. ft")},
    kSqYd{QT_TRANSLATE_NOOP("UnitRelation", "sq. yd"), QT_TRANSLATE_NOOP("UnitRelation", "sq. yd")},
    kHa{QT_TRANSLATE_NOOP("UnitRelation", "ha"), QT_TRANSLATE_NOOP("UnitRelation", "ha")},
    kAcre{QT_TRANSLATE_NOOP("UnitRelation", "acre"), QT_TRANSLATE_NOOP("UnitRelation", "acres")},
    kLitre{QT_TRANSLATE_NOOP("UnitRelation", "litre"), QT_TRANSLATE_NOOP("UnitRelation", "litres")},
    kGallon{QT_TRANSLATE_NOOP("UnitRelation", "gallon"),
            QT_TRANSLATE_NOOP("UnitRelation", "gallons")},
    kQuart{QT_TRANSLATE_NOOP("UnitRelation", "quart"), QT_TRANSLATE_NOOP("UnitRelation", "quarts")},
    kPint{QT_TRANSLATE_NOOP("UnitRelation", "pint"), QT_TRANSLATE_NOOP("UnitRelation", "pints")},
    kFluidOunce{QT_TRANSLATE_NOOP("UnitRelation", "fluid ounce"),
                QT_TRANSLATE_NOOP("UnitRelation", "fluid ounces")},
    kGo{QT_TRANSLATE_NOOP("UnitRelation", "go"), QT_TRANSLATE_NOOP("UnitRelation", "go")},
    kSho{QT_TRANSLATE_NOOP("UnitRelation", "sho"), QT_TRANSLATE_NOOP("UnitRelation", "sho")},
    kGram{QT_TRANSLATE_NOOP("UnitRelation", "g"), QT_TRANSLATE_NOOP("UnitRelation", "g")},
    kKg{QT_TRANSLATE_NOOP("UnitRelation", "kg"), QT_TRANSLATE_NOOP("UnitRelation", "kg")},
    kOz{QT_TRANSLATE_NOOP("UnitRelation", "oz"), QT_TRANSLATE_NOOP("UnitRelation", "oz")},
    kLb{QT_TRANSLATE_NOOP("UnitRelation", "lb"), QT_TRANSLATE_NOOP("UnitRelation", "lb")};

// One side of an equality: a count and a unit.
struct Amount {
    double count = 0;
    // Value-initialisation leaves both pointers null; equalityText stops at the first such unit.
    Unit unit{}; // no unit: an unused place of an equality
};

// What one unit box's unit is worth, as equal amounts.
struct Equality {
    // Matched against the unit box's object name passed to relationText.
    std::string_view box;
    // Up to three equal amounts, trailing unused places left at their defaults. For example,
    // "foot" fills all three, while "cm" fills two.
    std::array<Amount, 3> amounts;
};

// Temperatures are no multiples: a formula, with the numbers that go into its %1, %2, %3.
struct Formula {
    // The object name of the temperature box this formula describes.
    std::string_view box;
    const char *text;
    std::array<double, 3> numbers;
};

// One row per box; the hubs sq. m, litre and g, which every other unit of their row is
// reckoned from, have none.
constexpr std::array kEqualities{
    Equality{"cm", {{{length::kCmPerM, kCm}, {1, kM}}}},
    Equality{"m", {{{length::kMPerKm, kM}, {1, kKm}}}},
    Equality{"km", {{{1, kKm}, {length::kCmPerKm, kCm}}}},
    Equality{"inch", {{{1, kInch}, {length::kCmPerInch, kCm}}}},
    Equality{"foot", {{{1, kFoot}, {length::kCmPerFoot, kCm}, {length::kMPerFoot, kM}}}},
    Equality{"yard", {{{1, kYard}, {length::kMPerYard, kM}}}},
    Equality{"mile", {{{1, kMile}, {length::kKmPerMile, kKm}}}},
    Equality{"feet_c", {{{1, kFoot}, {length::kInchesPerPairFoot, kInch}}}},
    Equality{"inch_c", {{{length::kInchesPerPairFoot, kInch}, {1, kFoot}}}},
    Equality{"km2", {{{1, kSqKm}, {area::kM2PerKm2, kSqM}}}},
    Equality{"tsubo", {{{1, kTsubo}, {area::kM2PerTsubo, kSqM}}}},
    Equality{"ft2", {{{1, kSqFt}, {area::kM2PerFt2, kSqM}}}},
    Equality{"yd2", {{{1, kSqYd}, {area::kM2PerYd2, kSqM}}}},
    Equality{"ha", {{{1, kHa}, {area::kM2PerHa, kSqM}}}},
    Equality{"acre", {{{1, kAcre}, {area::kHaPerAcre, kHa}}}},
    Equality{"gal", {{{1, kGallon}, {volume::kLitresPerGallon, kLitre}}}},
    Equality{"qt", {{{volume::kQuartsPerGallon, kQuart}, {1, kGallon}}}},
    Equality{"pt", {{{volume::kPintsPerQuart, kPint}, {1, kQuart}}}},
    Equality{"floz", {{{volume::kFluidOuncesPerPint, kFluidOunce}, {1, kPint}}}},
    Equality{"go", {{{1, kGo}, {volume::kLitresPerGo, kLitre}}}},
    Equality{"sho", {{{1, kSho}, {volume::kGoPerSho, kGo}}}},
    Equality{"kg", {{{1, kKg}, {weight::kGramsPerKg, kGram}}}},
    Equality{"oz", {{{1, kOz}, {weight::kGramsPerOunce, kGram}}}},
    Equality{"lb", {{{1, kLb}, {weight::kGramsPerPound, kGram}}}},
};

// "×" and "÷" rather than "*" and "/": screen readers say "times" and "divided by".
constexpr std::array kFormulas{
    Formula{
        "dc",
        QT_TRANSLATE_NOOP("UnitRelation", "degrees Fahrenheit = degrees Celsius × %1 ÷ %2 + %3"),
        {temperature::kFahrenheitStep, temperature::kCelsiusStep,
         temperature::kFahrenheitAtFreezing}},
    Formula{
        "df",
        QT_TRANSLATE_NOOP("UnitRelation", "degrees Celsius = (degrees Fahrenheit − %1) × %2 ÷ %3"),
        {temperature::kFahrenheitAtFreezing, temperature::kCelsiusStep,
         temperature::kFahrenheitStep}},
};

// Joins the amounts with " = ", each as its locale-formatted number, a blank and its translated
// word. For example, the "inch" row gives "1 inch = " followed by NumberText(kCmPerInch) and "
// cm".
std::string equalityText(const Equality &equality, const Separators &separators,
                         const Words &words) {
    std::string text;
    for (const Amount &amount : equality.amounts) {
        // Unused places stand only at the end of a row, so stopping here drops them all.
        if (!amount.unit.one)
            break;
        // The test is exact equality, so any count other than precisely 1 takes the plural word.
        text += (text.empty() ? "" : " = ") + NumberText(amount.count, separators) + " " +
                words(amount.count == 1 ? amount.unit.one : amount.unit.many);
    }
    return text;
}

// The formula's words with %1, %2, %3 replaced by its numbers, each once.
std::string formulaText(const Formula &formula, const Separators &separators, const Words &words) {
    // Translates before substituting, so a translation may place %1 to %3 wherever its grammar
    // needs them.
    std::string text = words(formula.text);
    // Counts '1', '2', '3' in step with the numbers, pairing each number with its placeholder.
    char marker = '1';
    for (const double number : formula.numbers) {
        const std::string place = {'%', marker++};
        // Only the first occurrence is replaced. A placeholder that the translated text lacks is
        // skipped without error.
        if (const auto at = text.find(place); at != std::string::npos)
            text.replace(at, place.size(), NumberText(number, separators));
    }
    return text;
}

} // namespace

// Uses the caller's translation or, where `translate` is empty, the English words unchanged. It
// searches the equalities, then the formulas, for the box's name; the first match wins.
std::string relationText(std::string_view box, const Separators &separators,
                         const Words &translate) {
    const Words words =
        translate ? translate : [](const char *english) { return std::string(english); };
    for (const Equality &row : kEqualities)
        if (row.box == box)
            return equalityText(row, separators, words);
    for (const Formula &row : kFormulas)
        if (row.box == box)
            return formulaText(row, separators, words);
    // The hubs m2, l and g have no row of their own, so they get this empty text, as does any
    // unknown name.
    return {}; // a hub, or a name that is no unit box
}

} // namespace unit_conv
