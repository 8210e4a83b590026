// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "tests/random_actions/window_checks.h"

#include "dialer/dialing_tables.h"
#include "tests/random_actions/wave_tree.h"
#include "wave/folder_listing.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <utility>

namespace random_actions {

namespace {

// Gives the first visible top-level widget with that name, or null.
QWidget *visibleWindow(const char *name) {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// Counts visible, named top-level widgets by name and fails as soon as any name appears a second
// time.
QString checkOneInstanceEach() {
    QHash<QString, int> counts;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->objectName().isEmpty() &&
            ++counts[widget->objectName()] > 1)
            return QStringLiteral("two visible windows named %1").arg(widget->objectName());
    return {};
}

QString checkDialer() {
    const QWidget *dialer = visibleWindow("cc_code");
    if (!dialer)
        return {};
    // Each item stands for its own table entry, every entry once; a list that gained, lost or
    // mixed up an item would compose prefixes for the wrong countries.
    for (const auto &[name, entries] :
         {std::pair{"src", static_cast<int>(dialer::kSourceEntryCount)},
          std::pair{"dest", static_cast<int>(dialer::kDestinationEntryCount)}}) {
        const auto *list = dialer->findChild<QComboBox *>(QLatin1String(name));
        if (list->count() != entries)
            return QStringLiteral("dialer list %1 holds %2 items")
                .arg(QLatin1String(name))
                .arg(list->count());
        // Each item's data must be an integer in [0, entries) not seen before; since the count
        // equals entries, the data forms a permutation of the entries.
        QList<bool> seen(entries, false);
        for (int i = 0; i < entries; ++i) {
            bool isNumber = false;
            const int entry = list->itemData(i).toInt(&isNumber);
            if (!isNumber || entry < 0 || entry >= entries || seen[entry])
                return QStringLiteral("dialer list %1: item %2 stands for entry %3")
                    .arg(QLatin1String(name))
                    .arg(i)
                    .arg(list->itemData(i).toString());
            seen[entry] = true;
        }
    }
    return {};
}

// The palette colour counts only with autoFillBackground set, since the background is not painted
// without it.
bool isWhite(const QLabel *cell) {
    return cell->autoFillBackground() && cell->palette().color(QPalette::Window) == Qt::white;
}

// Of the 37 cells, the shown ones must read 1, 2, 3 and so on in order. The first shown cell must
// lie in cells 0 to 6, there must be 28 to 31 days, and at most one cell may be white.
QString checkCalendar() {
    const QWidget *calendar = visibleWindow("frmCalendar");
    if (!calendar)
        return {};
    int shownDays = 0;
    int firstShown = -1;
    int whiteCells = 0;
    for (int i = 0; i < 37; ++i) {
        const auto *cell = calendar->findChild<QLabel *>(QStringLiteral("dateLabel_%1").arg(i));
        if (cell->isHidden())
            continue;
        if (firstShown < 0)
            firstShown = i;
        ++shownDays;
        // The third shown cell, for example, must read "3" once blanks are trimmed.
        if (cell->text().trimmed() != QString::number(shownDays))
            return QStringLiteral("calendar cell %1 shows \"%2\" as day %3")
                .arg(i)
                .arg(cell->text())
                .arg(shownDays);
        whiteCells += isWhite(cell);
    }
    if (firstShown < 0 || firstShown > 6 || shownDays < 28 || shownDays > 31)
        return QStringLiteral("calendar shows %1 days from cell %2").arg(shownDays).arg(firstShown);
    if (whiteCells > 1)
        return QStringLiteral("calendar shows %1 white cells").arg(whiteCells);
    return {};
}

// The folder tree's path property must stay inside the test tree. Each listed name must pass
// isWaveFileName and be a regular file under the list's path, so a folder such as folder.wav must
// not appear.
QString checkFileSelect(const WaveTree &tree) {
    const QWidget *selection = visibleWindow("File_select");
    if (!selection)
        return {};
    const auto *folders = selection->findChild<QTreeWidget *>(QStringLiteral("Dir1"));
    const QString shown = folders->property("path").toString();
    if (!tree.contains(shown))
        return QStringLiteral("selection window browsed out of the test tree to %1").arg(shown);
    const auto *files = selection->findChild<QListWidget *>(QStringLiteral("File1"));
    const QString listed = files->property("path").toString();
    for (int i = 0; i < files->count(); ++i) {
        const QString name = files->item(i)->text();
        const QFileInfo file(listed + QLatin1Char('/') + name);
        if (!wave::isWaveFileName(name) || !file.isFile())
            return QStringLiteral("File1 lists \"%1\", which is no wave file in %2")
                .arg(name, listed);
    }
    return {};
}

// Each row's boxes in the order Convert examines them; the button suffix names the row.
struct ConverterRow {
    QChar suffix;
    QStringList boxes;
};

const QList<ConverterRow> &converterRows() {
    // Built once on first use and shared by converterTexts and checkConverterClick.
    static const QList<ConverterRow> rows{
        {u'l', {"cm", "m", "km", "inch", "foot", "yard", "mile", "feet_c", "inch_c"}},
        {u'a', {"m2", "km2", "tsubo", "ft2", "yd2", "ha", "acre"}},
        {u'v', {"l", "gal", "qt", "pt", "floz", "go", "sho"}},
        {u'w', {"g", "kg", "oz", "lb"}},
        {u't', {"dc", "df"}},
    };
    return rows;
}

// Boxes that the source of a Convert consists of: one box, or the filled boxes of the
// {feet + inch} pair when no single length box is filled.
QStringList sourceBoxes(const ConverterRow &row, const BoxTexts &texts) {
    const QStringList pair{QStringLiteral("feet_c"), QStringLiteral("inch_c")};
    // The first filled box in row order decides. If cm is filled, the source is {cm}; if the
    // single length boxes are empty and only inch_c is filled, it is {inch_c}; if both halves are
    // filled, it is {feet_c, inch_c}.
    for (const QString &box : row.boxes) {
        if (texts.value(box).isEmpty())
            continue;
        if (!pair.contains(box))
            return {box};
        QStringList filled;
        for (const QString &half : pair)
            if (!texts.value(half).isEmpty())
                filled.append(half);
        return filled;
    }
    return {};
}

} // namespace

// All four checks run before the loop, and the first non-empty problem in this order is returned.
QString checkWindows(const WaveTree &tree) {
    for (const QString &problem :
         {checkOneInstanceEach(), checkDialer(), checkCalendar(), checkFileSelect(tree)})
        if (!problem.isEmpty())
            return problem;
    return {};
}

BoxTexts converterTexts(const QWidget &converter) {
    BoxTexts texts;
    for (const ConverterRow &row : converterRows())
        for (const QString &box : row.boxes)
            texts.insert(box, converter.findChild<QLineEdit *>(box)->text());
    return texts;
}

// For each row, the button's suffix decides whether the row is its own. Other rows must stay
// unchanged, and a clear button must empty its own row. Any other button must leave its row's
// source boxes as they were.
QString checkConverterClick(const QString &button, const BoxTexts &before, const BoxTexts &after) {
    for (const ConverterRow &row : converterRows()) {
        // A button named clear_l, for instance, ends with "_l" and starts with "clear", so it must
        // empty the length row and touch no other.
        const bool ownRow = button.endsWith(QLatin1Char('_') + row.suffix);
        const bool clear = button.startsWith(QLatin1String("clear"));
        for (const QString &box : row.boxes) {
            if (!ownRow && after[box] != before[box])
                return QStringLiteral("%1 changed %2 of another row").arg(button, box);
            if (ownRow && clear && !after[box].isEmpty())
                return QStringLiteral("%1 left %2 filled").arg(button, box);
        }
        if (!ownRow || clear)
            continue;
        // The source is worked out from the texts before the click, since the click fills the
        // other boxes.
        for (const QString &box : sourceBoxes(row, before))
            if (after[box] != before[box])
                return QStringLiteral("%1 rewrote its source %2 from \"%3\" to \"%4\"")
                    .arg(button, box, before[box].left(40), after[box].left(40));
    }
    return {};
}

} // namespace random_actions
