// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "unit_conv/u_conv.h"

#include "ui/accessible_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/labels.h"
#include "ui/twips.h"
#include "ui/window_frame.h"
#include "ui/window_registry.h"
#include "unit_conv/conversions.h"
#include "unit_conv/row_editing.h"
#include "unit_conv/u_conv_layout.h"
#include "unit_conv/uc_help.h"
#include "unit_conv/unit_relations.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <array>
#include <limits>

namespace layout = unit_conv::layout;

namespace {

// Looks texts up in the "UConv" context, the one the layout's QT_TRANSLATE_NOOP marks use, so its
// captions are found. Where no translation is installed, the English text comes back.
QString translated(const char *text) {
    return QCoreApplication::translate("UConv", text);
}

// The designed coordinates are the client area's; controls live in their frame.
QRect inFrame(const layout::Frame &frame, int left, int top, int width, int height) {
    // Subtracts the frame's own client-area origin, because each control's parent is its group
    // box. For example, the cm box at (240, 720) in the Length frame at (120, 120) lands at (120,
    // 600) twips inside the frame.
    return ui::twipsRect(left - frame.left, top - frame.top, width, height);
}

// Builds one unit box as a child of its frame, which owns it. It hangs the caption label
// kLabelAbove twips above the box and gives the box its unit relation as both accessible
// description and tooltip.
QLineEdit *makeUnitBox(QWidget *frameWidget, const layout::Frame &frame,
                       const layout::UnitBox &design) {
    auto *box = new QLineEdit(frameWidget);
    // The object name matters beyond display: the tab-order loop finds the box by it, and
    // relationText looks up the box's relation by it.
    box->setObjectName(QLatin1String(design.name));
    box->setGeometry(
        inFrame(frame, design.left, design.top, layout::kBoxWidth, layout::kBoxHeight));
    // No practical length limit: long pasted text is read (and rejected) as a whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Only inch_c has no label: it sits under the pair's one wide caption owned by feet_c, and
    // gets its spoken name from spokenName alone.
    if (design.label) {
        // For example, the cm label's top is 720 − 240 = 480 in client twips, or 360 inside the
        // Length frame.
        QLabel *label =
            ui::makeLabel(frameWidget, design.label, translated(design.caption),
                          inFrame(frame, design.labelLeft, design.top - layout::kLabelAbove,
                                  design.labelWidth, layout::kLabelHeight),
                          design.labelAlignment);
        label->setTextFormat(Qt::PlainText); // the pair's caption keeps its runs of blanks
        ui::nameAfterLabel(box, label);
    }
    // Only the feet + inch pair carries a spokenName, which keeps its boxes apart from the single
    // foot and inch boxes.
    if (design.spokenName)
        ui::setSpokenName(box, translated(design.spokenName));
    // The constants are rounded everyday figures: say which, to the listener and the mouse.
    const QString relation = QString::fromStdString(unit_conv::relationText(
        design.name, unit_conv::localeSeparators(), [](const char *english) {
            return QCoreApplication::translate("UnitRelation", english).toStdString();
        }));
    box->setAccessibleDescription(relation);
    box->setToolTip(relation);
    return box;
}

} // namespace

// The order of steps matters: frames first, then boxes and buttons inside them, and the tab-order
// loop last, because it finds every widget by name.
UConv::UConv(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("u_conv"));
    setWindowTitle(tr("Unit Converter"));
    ui::setCloseBoxOnly(this);
    ui::setBackground(this, ui::kToolBackground);

    connect(ui::addMenuItem(menuBar(), "mnuHelp", tr("&Help")), &QAction::triggered, this,
            &UConv::mnuHelp_Click);

    QWidget *client = ui::makeClientArea(this, ui::twipsSize(9600, 7200));
    // Indexed by Category, like kFrames, so a box's or button's category picks its parent frame.
    std::array<QGroupBox *, layout::kCategories> frames{};
    for (std::size_t i = 0; i < layout::kCategories; ++i) {
        const layout::Frame &design = layout::kFrames[i];
        frames[i] = new QGroupBox(translated(design.caption), client);
        frames[i]->setObjectName(QLatin1String(design.name));
        frames[i]->setGeometry(
            ui::twipsRect(design.left, design.top, design.width, layout::kFrameHeight));
    }

    // rows_ is declared with a literal 5; this assertion ties that size to the layout's number of
    // categories.
    static_assert(std::tuple_size_v<decltype(rows_)> == layout::kCategories);
    // Boxes are appended in kUnitBoxes order, and boxesInRowOrder proves this order matches each
    // row's enum. So rows_[c][i] is the box that Convert reads and writes as position i.
    for (const layout::UnitBox &design : layout::kUnitBoxes)
        rows_[design.category].append(
            makeUnitBox(frames[design.category], layout::kFrames[design.category], design));

    // Each row's handlers, in the layout's order of categories and of button roles.
    static constexpr std::array<std::array<void (UConv::*)(), 2>, layout::kCategories> kHandlers{{
        {&UConv::clear_l_Click, &UConv::convert_l_Click},
        {&UConv::clear_a_Click, &UConv::convert_a_Click},
        {&UConv::clear_v_Click, &UConv::convert_v_Click},
        {&UConv::clear_w_Click, &UConv::convert_w_Click},
        {&UConv::clear_t_Click, &UConv::convert_t_Click},
    }};
    // kHandlers' inner index is the button's role, so Clear must be 0 and Convert 1.
    static_assert(layout::Button::Clear == 0 && layout::Button::Convert == 1);
    for (const layout::Button &design : layout::kButtons) {
        const layout::Frame &frame = layout::kFrames[design.category];
        // Not a default button: Enter and Escape trigger nothing.
        QPushButton *button = ui::makeButton(
            frames[design.category], design.name, translated(design.caption),
            inFrame(frame, design.left, design.top, layout::kButtonWidth, layout::kButtonHeight));
        // Five buttons share each caption: the name says the row, so that a listener can
        // tell them apart.
        //: A button's spoken name: %1 its caption (Convert, Clear), %2 the category it acts on.
        button->setAccessibleName(
            tr("%1 %2").arg(translated(design.caption), translated(frame.spokenCategory)));
        // For example, {Weight, Convert} picks kHandlers[3][1], which is convert_w_Click.
        connect(button, &QPushButton::clicked, this, kHandlers[design.category][design.role]);
    }

    // Chains each named widget after the previous one. Every name in kFocusOrder must match an
    // object name set above.
    QWidget *previous = nullptr;
    for (const char *name : layout::kFocusOrder) {
        auto *widget = findChild<QWidget *>(QLatin1String(name));
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    // Starts in the cm box, the first box of the Length row.
    rows_[layout::Length].first()->setFocus();

    ui::placeClientArea(this, ui::twipsPoint(2805, 2130));
}

// The row's boxes and its Conversion come from arrays indexed by the same Category, so they always
// belong together.
void UConv::convertRow(std::size_t category) {
    unit_conv::convertBoxes(rows_[category], layout::kConversions[category]);
}

void UConv::clearRow(std::size_t category) {
    unit_conv::clearBoxes(rows_[category]);
}

void UConv::convert_l_Click() {
    convertRow(layout::Length);
}

void UConv::convert_a_Click() {
    convertRow(layout::Area);
}

void UConv::convert_v_Click() {
    convertRow(layout::Volume);
}

void UConv::convert_w_Click() {
    convertRow(layout::Weight);
}

void UConv::convert_t_Click() {
    convertRow(layout::Temperature);
}

void UConv::clear_l_Click() {
    clearRow(layout::Length);
}

void UConv::clear_a_Click() {
    clearRow(layout::Area);
}

void UConv::clear_v_Click() {
    clearRow(layout::Volume);
}

void UConv::clear_w_Click() {
    clearRow(layout::Weight);
}

void UConv::clear_t_Click() {
    clearRow(layout::Temperature);
}

void UConv::mnuHelp_Click() {
    ui::show<UcHelp>();
}
