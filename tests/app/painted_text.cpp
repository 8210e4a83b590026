// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "tests/app/painted_text.h"

#include "ui/contrast.h"

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <functional>

namespace painted_text {

namespace {

// A stretch of a window where text is painted; `what` names it in the report.
struct Area {
    QString what;
    const QWidget *widget; // the rectangle is in this widget's coordinates
    QRect rect;
};

// Takes the colour filling the most pixels as the background, then the colour that contrasts most
// with it as the text. Alpha is forced opaque so that one colour is counted once, whatever the
// grab's transparency. The contrast starts at 1, the ratio of any colour with itself. An area of
// one colour therefore reports its text equal to its background, with contrast 1.
PaintedText measureArea(const QImage &picture, QPoint origin, const Area &area) {
    const qreal scale = picture.devicePixelRatio();
    const QRect logical = area.rect.translated(origin);
    // Logical coordinates become device pixels. At ratio 2, a 10 by 10 area at (5,5) covers pixels
    // (10,10) to (29,29). Intersecting with the picture keeps every read inside it; an area lying
    // wholly outside gives no pixels and reports an invalid background.
    const QRect pixels =
        QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect() &
        picture.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    PaintedText found{area.what, {}, {}, 1};
    int most = 0;
    // Only a strictly greater count replaces the leader, so among equal counts the colour QHash
    // yields first wins.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            found.background = QColor(it.key());
        }
    found.text = found.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ui::contrastRatio(QColor(it.key()), found.background);
        if (contrast > found.contrast) {
            found.contrast = contrast;
            found.text = QColor(it.key());
        }
    }
    return found;
}

// Asks the widget's style where the group box's caption lies, with an option filled in as for
// painting the box with its frame and label.
QRect groupBoxCaption(const QGroupBox *box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

// Where each item of a menu or a menu bar lies in it.
template <class MenuOrBar> std::function<QRect(QAction *)> geometryIn(const MenuOrBar *widget) {
    // The lambda copies the pointer, so the widget must outlive every call made through the
    // returned function.
    return [widget](QAction *action) { return widget->actionGeometry(action); };
}

// Adds one area per visible item that has text; separators and empty items paint none. The area's
// name is the widget's object name, a blank, then the item's text.
void addMenuItems(const QWidget *menuOrBar, const std::function<QRect(QAction *)> &geometry,
                  QList<Area> &areas) {
    for (QAction *action : menuOrBar->actions())
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
            areas.append({menuOrBar->objectName() + QLatin1Char(' ') + action->text(), menuOrBar,
                          geometry(action)});
}

// Collects text rectangles only from widgets shown in `window` itself, skipping hidden ones and
// those that are windows of their own. The insets on edits, buttons and text views keep frames and
// borders out of the count. A line edit without a name takes its parent's, as an editable combo
// box's field does. A menu bar contributes one area per item rather than one for itself.
QList<Area> textAreas(QWidget *window) {
    QList<Area> areas;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const QString name = widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            areas.append({name, label, label->contentsRect()});
        else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty())
            areas.append({name, box, groupBoxCaption(box)});
        else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->text().isEmpty())
            areas.append({name.isEmpty() ? edit->parentWidget()->objectName() : name, edit,
                          edit->rect().adjusted(3, 3, -3, -3)});
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            areas.append({name, button, button->rect().adjusted(4, 4, -4, -4)});
        else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            areas.append({name, text->viewport(), text->viewport()->rect().adjusted(2, 2, -2, -2)});
        else if (auto *bar = qobject_cast<QMenuBar *>(widget))
            addMenuItems(bar, geometryIn(bar), areas);
    }
    return areas;
}

// Grabs one picture per window, then maps each area's origin into window coordinates, because
// areas are kept in their own widget's coordinates.
void measureInto(QWidget *window, const QList<Area> &areas, QList<PaintedText> &found) {
    const QImage picture = window->grab().toImage();
    for (const Area &area : areas)
        found.append(measureArea(picture, area.widget->mapTo(window, QPoint()), area));
}

} // namespace

// Measures the window's own areas first, then each menu it owns, so the result lists the window
// before its menus.
QList<PaintedText> measure(QWidget *window) {
    QList<PaintedText> found;
    measureInto(window, textAreas(window), found);
    // A menu that opens is a window of its own; a picture of it shows what the user sees.
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        // A menu that has not been opened may not have been styled or sized yet. Polishing and
        // sizing it first gives its items their places before the picture is taken.
        menu->ensurePolished();
        menu->adjustSize();
        QList<Area> items;
        addMenuItems(menu, geometryIn(menu), items);
        measureInto(menu, items, found);
    }
    return found;
}

} // namespace painted_text
