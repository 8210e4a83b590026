// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "ui/plain_frame_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>

namespace ui {

namespace {

// How high `text` stands in `font` when painted: the height of its line, which the fonts
// that stand in for characters the font lacks (kanji, hangul) make taller than the font's
// own. Mnemonic marks do not change it.
int paintedLineHeight(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qCeil(line.height());
}

} // namespace

void PlainFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const {
    if (element == PE_FrameGroupBox) {
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PlainFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const {
    if (element == CE_MenuBarItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem onWindow(*item);
            onWindow.palette.setBrush(QPalette::ButtonText, item->palette.windowText());
            QProxyStyle::drawControl(element, &onWindow, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QRect PlainFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl subControl, const QWidget *widget) const {
    if (control == CC_GroupBox && subControl == SC_GroupBoxFrame)
        return option->rect;
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // Some styles (Windows') size the caption's room from the frame's font alone, and the
    // painter cuts off what stands out of it: the tops of a CJK caption, whose characters
    // come from a taller font. The room grows downwards to the line's height.
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel && widget)
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option))
            rect.setHeight(std::max(rect.height(), paintedLineHeight(widget->font(), box->text)));
    return rect;
}

} // namespace ui
