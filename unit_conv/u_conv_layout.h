// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#pragma once

#include "unit_conv/conversions.h"

#include <Qt>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The designed arrangement of the converter window, in twips of its client area.
namespace unit_conv::layout {

enum Category : std::size_t { Length, Area, Volume, Weight, Temperature, kCategories };

// The boxes of each category's UnitRow, and its Convert.
inline constexpr std::array<std::size_t, kCategories> kBoxesIn{
    length::kBoxes, area::kBoxes, volume::kBoxes, weight::kBoxes, temperature::kBoxes};
inline constexpr std::array<Conversion, kCategories> kConversions{
    ConvertLength, ConvertArea, ConvertVolume, ConvertWeight, ConvertTemperature};

// Captions are English; the window shows them translated (context "UConv").
struct Frame {
    const char *name;
    const char *caption;
    const char *spokenCategory; // the category as a button's spoken name ends with it
    int left, top, width;
};
inline constexpr int kFrameHeight = 1575;

inline constexpr std::array<Frame, kCategories> kFrames{{
    {"length", QT_TRANSLATE_NOOP("UConv", "Length/Distance"),
     QT_TRANSLATE_NOOP("UConv", "length/distance"), 120, 120, 9375},
    {"Frame1", QT_TRANSLATE_NOOP("UConv", "Area"), QT_TRANSLATE_NOOP("UConv", "area"), 120, 1920,
     9375},
    {"Frame2", QT_TRANSLATE_NOOP("UConv", "Volume"), QT_TRANSLATE_NOOP("UConv", "volume"), 120,
     3720, 9375},
    {"Weight", QT_TRANSLATE_NOOP("UConv", "Weight"), QT_TRANSLATE_NOOP("UConv", "weight"), 120,
     5520, 5415},
    {"Frame3", QT_TRANSLATE_NOOP("UConv", "Temperature"), QT_TRANSLATE_NOOP("UConv", "temperature"),
     6000, 5520, 3495},
}};

// A unit box with its caption label above it.
struct UnitBox {
    Category category;
    std::size_t box; // its place in the category's UnitRow
    const char *name;
    const char *label;
    const char *caption;
    int left, top;
    int labelLeft, labelWidth;
    Qt::Alignment labelAlignment;
    // What a screen reader calls the box where its caption alone does not tell it apart;
    // null: the caption.
    const char *spokenName = nullptr;
};
inline constexpr int kBoxWidth = 1215;
inline constexpr int kBoxHeight = 285;
inline constexpr int kLabelHeight = 255;
inline constexpr int kLabelAbove = 240; // from the label's top to the box's top

constexpr UnitBox centred(Category category, std::size_t box, const char *name, const char *label,
                          const char *caption, int left, int top, int labelWidth = 735) {
    return {category,   box,
            name,       label,
            caption,    left,
            top,        left + (kBoxWidth - labelWidth) / 2,
            labelWidth, Qt::AlignHCenter};
}

constexpr UnitBox leftAligned(Category category, std::size_t box, const char *name,
                              const char *label, const char *caption, int left, int top,
                              int labelLeft, int labelWidth, const char *spokenName = nullptr) {
    return {category, box,       name,       label,         caption,   left,
            top,      labelLeft, labelWidth, Qt::AlignLeft, spokenName};
}

// Within each category in the order Convert examines the boxes.
inline constexpr std::array kUnitBoxes{
    centred(Length, length::cm, "cm", "Label1", QT_TRANSLATE_NOOP("UConv", "cm"), 240, 720),
    centred(Length, length::m, "m", "Label2", QT_TRANSLATE_NOOP("UConv", "m"), 1560, 720),
    centred(Length, length::km, "km", "Label3", QT_TRANSLATE_NOOP("UConv", "km"), 2880, 720),
    centred(Length, length::inch, "inch", "Label4", QT_TRANSLATE_NOOP("UConv", "inch"), 4200, 720),
    centred(Length, length::foot, "foot", "Label5", QT_TRANSLATE_NOOP("UConv", "foot"), 5520, 720),
    centred(Length, length::yard, "yard", "Label6", QT_TRANSLATE_NOOP("UConv", "yard"), 6840, 720),
    centred(Length, length::mile, "mile", "Label7", QT_TRANSLATE_NOOP("UConv", "mile"), 8160, 720),
    // The pair shares one wide label; the other box's label is a null name. Their spoken
    // names keep them apart from the "foot" and "inch" boxes above.
    //: One caption over two boxes, "feet" over the left one and "inch" over the right; the
    //: blanks place the words over their boxes.
    leftAligned(Length, length::feet_c, "feet_c", "Label28",
                QT_TRANSLATE_NOOP("UConv", "         {feet           +          inch}"), 6840, 1320,
                6840, 2535, QT_TRANSLATE_NOOP("UConv", "feet + inch, feet")),
    leftAligned(Length, length::inch_c, "inch_c", nullptr, nullptr, 8160, 1320, 0, 0,
                QT_TRANSLATE_NOOP("UConv", "feet + inch, inch")),
    //: Square metre.
    centred(Area, area::m2, "m2", "Label14", QT_TRANSLATE_NOOP("UConv", "sq. m"), 240, 2520),
    //: Square kilometre.
    centred(Area, area::km2, "km2", "Label13", QT_TRANSLATE_NOOP("UConv", "sq. km"), 1560, 2520),
    //: Traditional Japanese unit of area (坪).
    centred(Area, area::tsubo, "tsubo", "Label12", QT_TRANSLATE_NOOP("UConv", "Tsubo"), 2880, 2520),
    //: Square foot.
    centred(Area, area::ft2, "ft2", "Label11", QT_TRANSLATE_NOOP("UConv", "sq. ft"), 4200, 2520),
    //: Square yard.
    centred(Area, area::yd2, "yd2", "Label10", QT_TRANSLATE_NOOP("UConv", "sq. yd"), 5520, 2520),
    //: Hectare.
    centred(Area, area::ha, "ha", "Label9", QT_TRANSLATE_NOOP("UConv", "ha"), 6840, 2520),
    centred(Area, area::acre, "acre", "Label8", QT_TRANSLATE_NOOP("UConv", "acre"), 8160, 2520),
    //: The litre; spelt "litter" as designed.
    centred(Volume, volume::l, "l", "Label15", QT_TRANSLATE_NOOP("UConv", "litter"), 240, 4320),
    centred(Volume, volume::gal, "gal", "Label16", QT_TRANSLATE_NOOP("UConv", "gallon"), 1560,
            4320),
    centred(Volume, volume::qt, "qt", "Label17", QT_TRANSLATE_NOOP("UConv", "quart"), 2880, 4320),
    centred(Volume, volume::pt, "pt", "Label18", QT_TRANSLATE_NOOP("UConv", "pint"), 4200, 4320),
    centred(Volume, volume::floz, "floz", "Label19", QT_TRANSLATE_NOOP("UConv", "fluid ounce"),
            5520, 4320, 975),
    //: Traditional Japanese unit of volume (合), not the verb.
    centred(Volume, volume::go, "go", "Label20", QT_TRANSLATE_NOOP("UConv", "Go"), 6840, 4320),
    //: Traditional Japanese unit of volume (升).
    centred(Volume, volume::sho, "sho", "Label21", QT_TRANSLATE_NOOP("UConv", "Sho"), 8160, 4320),
    centred(Weight, weight::g, "g", "Label22", QT_TRANSLATE_NOOP("UConv", "g"), 240, 6120),
    centred(Weight, weight::kg, "kg", "Label23", QT_TRANSLATE_NOOP("UConv", "kg"), 1560, 6120),
    //: Ounce (weight).
    centred(Weight, weight::oz, "oz", "Label24", QT_TRANSLATE_NOOP("UConv", "oz"), 2880, 6120),
    //: Pound (weight).
    centred(Weight, weight::lb, "lb", "Label25", QT_TRANSLATE_NOOP("UConv", "lb"), 4200, 6120),
    //: Spelt "Celcius" as designed.
    leftAligned(Temperature, temperature::dc, "dc", "Label26",
                QT_TRANSLATE_NOOP("UConv", "Degrees of Celcius"), 6240, 6120, 6120, 1455),
    leftAligned(Temperature, temperature::df, "df", "Label27",
                QT_TRANSLATE_NOOP("UConv", "Degrees of Fahrenheit"), 7920, 6120, 7680, 1695),
};

// Each category's boxes stand in the order of its UnitRow, every one of them once: Convert
// reads and writes the boxes by these places.
constexpr bool boxesInRowOrder() {
    for (std::size_t category = 0; category < kCategories; ++category) {
        std::size_t next = 0;
        for (const UnitBox &box : kUnitBoxes)
            if (box.category == category && box.box != next++)
                return false;
        if (next != kBoxesIn[category])
            return false;
    }
    return true;
}
static_assert(boxesInRowOrder(), "the boxes of a category are out of its UnitRow's order");

struct Button {
    enum Role { Clear, Convert };
    Category category;
    Role role;
    const char *name;
    const char *caption;
    int left, top;
};
inline constexpr int kButtonWidth = 735;
inline constexpr int kButtonHeight = 375;

inline constexpr std::array<Button, 2 * kCategories> kButtons{{
    {Length, Button::Clear, "clear_l", QT_TRANSLATE_NOOP("UConv", "Clear"), 3960, 1200},
    {Length, Button::Convert, "convert_l", QT_TRANSLATE_NOOP("UConv", "Convert"), 4920, 1200},
    {Area, Button::Clear, "clear_a", QT_TRANSLATE_NOOP("UConv", "Clear"), 3960, 3000},
    {Area, Button::Convert, "convert_a", QT_TRANSLATE_NOOP("UConv", "Convert"), 4920, 3000},
    {Volume, Button::Clear, "clear_v", QT_TRANSLATE_NOOP("UConv", "Clear"), 3960, 4800},
    {Volume, Button::Convert, "convert_v", QT_TRANSLATE_NOOP("UConv", "Convert"), 4920, 4800},
    {Weight, Button::Clear, "clear_w", QT_TRANSLATE_NOOP("UConv", "Clear"), 2040, 6600},
    {Weight, Button::Convert, "convert_w", QT_TRANSLATE_NOOP("UConv", "Convert"), 2880, 6600},
    {Temperature, Button::Clear, "clear_t", QT_TRANSLATE_NOOP("UConv", "Clear"), 6840, 6600},
    {Temperature, Button::Convert, "convert_t", QT_TRANSLATE_NOOP("UConv", "Convert"), 7800, 6600},
}};

// Tab order as designed: irregular in the volume row and with the pair last.
inline constexpr std::array kFocusOrder{
    "cm",        "m",         "km",        "inch",    "foot",      "yard",   "mile",  "clear_l",
    "convert_l", "m2",        "km2",       "tsubo",   "ft2",       "yd2",    "ha",    "acre",
    "clear_a",   "convert_a", "convert_v", "clear_v", "l",         "gal",    "qt",    "pt",
    "floz",      "go",        "sho",       "g",       "kg",        "oz",     "lb",    "clear_w",
    "convert_w", "dc",        "df",        "clear_t", "convert_t", "feet_c", "inch_c"};
static_assert(kFocusOrder.size() == kUnitBoxes.size() + kButtons.size());

} // namespace unit_conv::layout
