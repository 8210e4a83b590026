// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "tests/random_actions/random_user.h"

#include "app/plim_main.h"
#include "tests/random_actions/random_text.h"
#include "tests/random_actions/wave_tree.h"
#include "tests/random_actions/window_checks.h"
#include "tests/support/gui_test.h"
#include "ui/window_registry.h"
#include "wave/drives.h"
#include "wave/wav_anal_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QtTest>

#include <algorithm>

namespace random_actions {

namespace {

// actionName indexes this by the ActionKind value, so the order of the names must follow the enum.
constexpr std::array<const char *, kActionKinds> kActionNames{
    "menu choice",       "main window shown again",
    "text typed",        "text pasted",
    "text composed",     "button click",
    "list choice",       "file click",
    "file double-click", "folder list click",
    "key press",         "menu choice by keyboard",
    "window closed",
};

// Draws from a table of {weight, kind}; the weights need not add up to anything.
struct Weighted {
    int weight;
    ActionKind kind;
};
// The weights add up to 100, so TypeKeys, for example, is drawn 30 times in 100. ShowMainWindow,
// Paste, InputMethod, DoubleClickFile and KeyboardMenu are missing here; act and its helpers reach
// them as variants of a drawn kind.
constexpr std::array<Weighted, 8> kWeights{{
    {12, ActionKind::MenuChoice},
    {30, ActionKind::TypeKeys},
    {15, ActionKind::ClickButton},
    {10, ActionKind::ChooseListItem},
    {6, ActionKind::ClickFile},
    {6, ActionKind::OpenFolder},
    {16, ActionKind::KeyPress},
    {5, ActionKind::CloseWindow},
}};

// Unnamed top-level widgets are left out, so they are never chosen and never count as an open
// window in act.
bool isOpenWindow(const QWidget *widget) {
    return widget->isVisible() && widget->windowType() != Qt::Popup &&
           widget->windowType() != Qt::ToolTip && !widget->objectName().isEmpty();
}

// The open windows in a fixed order: Qt lists top-level windows in no particular order,
// and a replay must meet them in the same one.
QList<QWidget *> openWindows() {
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (isOpenWindow(window))
            open.append(window);
    std::sort(open.begin(), open.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return open;
}

// A box named cm in the window u_conv gives "u_conv/cm".
QString nameOf(const QWidget *widget) {
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
}

// A menu-bar action without a submenu is taken as it is; a submenu adds its items except
// separators, one level deep.
QList<QAction *> menuItems(QMainWindow *window) {
    QList<QAction *> items;
    for (QAction *action : window->menuBar()->actions()) {
        if (!action->menu()) {
            items.append(action);
            continue;
        }
        for (QAction *item : action->menu()->actions())
            if (!item->isSeparator())
                items.append(item);
    }
    return items;
}

// Types one key per character, as a keyboard does; other characters (beyond ASCII, or
// control characters) come as the text of an otherwise unknown key, as keyboard layouts
// and compose keys deliver them.
void typeKeys(QWidget *box, const QString &text) {
    // Steps one character at a time, two UTF-16 units for a surrogate pair, so that a character
    // beyond the BMP arrives as one key event and not as two halves.
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        const char16_t unit = character.at(0).unicode();
        // Tab and newline become their own keys, and printable ASCII becomes keyClick with that
        // character; anything else goes through the last branch.
        if (unit == u'\t')
            QTest::keyClick(box, Qt::Key_Tab);
        else if (unit == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (unit >= 0x20 && unit < 0x7F)
            QTest::keyClick(box, static_cast<char>(unit));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
        i += character.size();
        // Waits after each character so that windows a key opened are shown before the next key
        // arrives.
        gui_test::waitUntilAllShown();
    }
}

// An input method (for Chinese or Japanese, say) hands over whole runs of text at once.
void composeText(QWidget *box, const QString &text) {
    // A preedit event first opens a composition with a placeholder character; the second event
    // then commits the whole text, which replaces the preedit.
    QInputMethodEvent event(QStringLiteral("\u3042"), {});
    QCoreApplication::sendEvent(box, &event);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// Keys a user presses anywhere, and the Alt+letter access keys of the menus and beyond.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The Alt+letter entries can open menus through their access keys; pressKey notices this and goes
// on in useOpenMenu.
constexpr std::array<Key, 22> kKeys{{
    {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
    {Qt::Key_End, Qt::NoModifier},        {Qt::Key_PageUp, Qt::NoModifier},
    {Qt::Key_PageDown, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_O, Qt::AltModifier},         {Qt::Key_H, Qt::AltModifier},
    {Qt::Key_F, Qt::AltModifier},         {Qt::Key_X, Qt::AltModifier},
    {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_A, Qt::ControlModifier},
}};

bool isActivation(Qt::Key key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// These keys move a combo box to another item; pressKey refuses them on Drive1 so the drive never
// leaves the test tree.
bool movesThroughList(Qt::Key key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End ||
           key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Space;
}

// A click at the centre of a row of an item view, scrolled into sight first.
void clickRow(QAbstractItemView *view, const QModelIndex &index, bool twice) {
    // Scrolling first makes visualRect lie inside the viewport, so the click lands on the row.
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

// kind must be below kActionKinds; there is no bounds check.
const char *actionName(ActionKind kind) {
    return kActionNames[static_cast<std::size_t>(kind)];
}

RandomUser::RandomUser(QRandomGenerator &random, const WaveTree &tree)
    : random_(random), tree_(tree) {}

// Clears problem_, then shows the main window if no window is open, or, one time in eight, if it
// is hidden. Otherwise it draws kinds until a handler reports that it acted, and returns the kind
// that was really performed, which a handler may change through its reference.
ActionKind RandomUser::act(QString &what) {
    problem_.clear();
    const bool mainShown = ui::loaded<PlimMain>() && ui::loaded<PlimMain>()->isVisible();
    if (!anyWindow() || (!mainShown && random_.bounded(8) == 0)) {
        showMainWindow(what);
        return ActionKind::ShowMainWindow;
    }
    int total = 0;
    for (const Weighted &entry : kWeights)
        total += entry.weight;
    for (;;) {
        // Subtracts weights until the draw falls under one: a draw of 45 passes MenuChoice
        // (45−12=33) and TypeKeys (33−30=3), then lands on ClickButton because 3 < 15.
        int draw = random_.bounded(total);
        // Never kept, since the draw is always below total, but kind is never left undefined.
        ActionKind kind = kWeights.back().kind;
        for (const Weighted &entry : kWeights) {
            if (draw < entry.weight) {
                kind = entry.kind;
                break;
            }
            draw -= entry.weight;
        }
        bool done = false;
        switch (kind) {
        case ActionKind::MenuChoice:
            done = chooseMenuItem(what);
            break;
        case ActionKind::TypeKeys:
            done = typeText(kind, what);
            break;
        case ActionKind::ClickButton:
            done = clickButton(what);
            break;
        case ActionKind::ChooseListItem:
            done = chooseListItem(what);
            break;
        case ActionKind::ClickFile:
            // One file click in three becomes a double-click.
            kind = random_.bounded(3) == 0 ? ActionKind::DoubleClickFile : kind;
            // With no file list to click, the selection window is opened instead, and kind then
            // reports MenuChoice.
            done = clickFile(kind == ActionKind::DoubleClickFile, what) ||
                   openSelectionWindow(kind, what);
            break;
        case ActionKind::OpenFolder:
            // As for files: with no folder tree shown, the selection window is opened instead.
            done = openFolder(what) || openSelectionWindow(kind, what);
            break;
        case ActionKind::KeyPress:
            done = pressKey(kind, what);
            break;
        case ActionKind::CloseWindow:
            done = closeWindow(what);
            break;
        default:
            break;
        }
        if (done)
            return kind;
    }
}

// Collects visible, enabled widgets of the type across the open windows in openWindows' fixed
// order, then picks one with below, so a replay picks the same widget.
template <class Widget> Widget *RandomUser::anyVisible() {
    QList<Widget *> found;
    for (QWidget *window : openWindows()) {
        for (Widget *widget : window->findChildren<Widget *>())
            if (widget->isVisible() && widget->isEnabled())
                found.append(widget);
    }
    return found.isEmpty() ? nullptr : found.at(below(found.size()));
}

QWidget *RandomUser::anyWindow() {
    const QList<QWidget *> open = openWindows();
    return open.isEmpty() ? nullptr : open.at(below(open.size()));
}

void RandomUser::showMainWindow(QString &what) {
    ui::show<PlimMain>();
    what = QStringLiteral("show plim_main");
}

bool RandomUser::chooseMenuItem(QString &what) {
    // qobject_cast gives null when the chosen window is not a QMainWindow; the draw then fails
    // rather than trying another window.
    auto *window = qobject_cast<QMainWindow *>(anyWindow());
    if (!window)
        return false;
    const QList<QAction *> items = menuItems(window);
    if (items.isEmpty())
        return false;
    QAction *item = items.at(below(items.size()));
    what = QStringLiteral("menu %1/%2").arg(window->objectName(), item->objectName());
    // trigger runs the action without opening the menu on screen.
    item->trigger();
    return true;
}

// A user who wants to pick a file opens the selection window from the analyzer's menu.
bool RandomUser::openSelectionWindow(ActionKind &kind, QString &what) {
    QWidget *analyzer = ui::loaded<WavAnalMain>();
    if (!analyzer || !analyzer->isVisible())
        return false;
    // kind is rewritten so that the run counts and logs a menu choice, not the click that was
    // drawn.
    kind = ActionKind::MenuChoice;
    what = QStringLiteral("menu wav_anal_main/file_open");
    analyzer->findChild<QAction *>(QStringLiteral("file_open"))->trigger();
    return true;
}

bool RandomUser::typeText(ActionKind &kind, QString &what) {
    QLineEdit *box = anyVisible<QLineEdit>();
    if (!box || box->isReadOnly())
        return false;
    // The click gives the box focus; half the time Ctrl+A then selects everything, so the new text
    // replaces the old.
    QTest::mouseClick(box, Qt::LeftButton);
    if (random_.bounded(2))
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // the text typed replaces all
    const QString text = randomText(random_);
    // Text longer than kLongText goes in through the clipboard. Of the rest, one in four is
    // composed through an input method and the others are typed key by key.
    if (text.size() > kLongText) {
        kind = ActionKind::Paste;
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (random_.bounded(4) == 0) {
        kind = ActionKind::InputMethod;
        composeText(box, text);
    } else {
        typeKeys(box, text);
    }
    // The log keeps only the first 20 characters of the text.
    what = QStringLiteral("%1 %2 characters into %3 (starting \"%4\")")
               .arg(QLatin1String(actionName(kind)))
               .arg(text.size())
               .arg(nameOf(box), text.left(20));
    return true;
}

bool RandomUser::clickButton(QString &what) {
    QPushButton *button = anyVisible<QPushButton>();
    if (!button)
        return false;
    what = QStringLiteral("click %1").arg(nameOf(button));
    QWidget *window = button->window();
    // Only clicks in u_conv are checked. The box texts are taken before and after the click, and
    // problem_ holds what checkConverterClick reports, or stays empty.
    if (window->objectName() != QLatin1String("u_conv")) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    const BoxTexts before = converterTexts(*window);
    QTest::mouseClick(button, Qt::LeftButton);
    problem_ = checkConverterClick(button->objectName(), before, converterTexts(*window));
    return true;
}

bool RandomUser::chooseListItem(QString &what) {
    QComboBox *list = anyVisible<QComboBox>();
    if (!list || list->count() == 0)
        return false;
    // On Drive1 the drawn index is replaced by the item whose data is the drive of the tree root;
    // findData gives −1 when there is none, and the draw then fails.
    int index = static_cast<int>(below(list->count()));
    // Other drives would browse the whole machine; the test keeps to its own tree.
    if (list->objectName() == QLatin1String("Drive1"))
        index = list->findData(wave::driveOf(tree_.root()));
    if (index < 0)
        return false;
    what = QStringLiteral("choose item %1 of %2").arg(index).arg(nameOf(list));
    gui_test::chooseListItem(list, index);
    return true;
}

bool RandomUser::clickFile(bool twice, QString &what) {
    auto *files = anyVisible<QListWidget>();
    if (!files || files->count() == 0)
        return false;
    const int row = static_cast<int>(below(files->count()));
    // The item text is read before the click, because the click may change the list.
    what = QStringLiteral("%1 \"%2\" in %3")
               .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                    files->item(row)->text(), nameOf(files));
    clickRow(files, files->model()->index(row, 0), twice);
    return true;
}

bool RandomUser::openFolder(QString &what) {
    auto *folders = anyVisible<QTreeWidget>();
    if (!folders)
        return false;
    QList<QTreeWidgetItem *> inside;
    // Only items whose UserRole path lies in the test tree are candidates, so a click never opens
    // a folder outside it.
    for (QTreeWidgetItemIterator it(folders); *it; ++it)
        if (tree_.contains((*it)->data(0, Qt::UserRole).toString()))
            inside.append(*it);
    if (inside.isEmpty())
        return false;
    QTreeWidgetItem *item = inside.at(below(inside.size()));
    // Three clicks in four are double-clicks.
    const bool twice = random_.bounded(4) != 0; // a double-click opens the folder
    what = QStringLiteral("%1 folder %2")
               .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                    item->data(0, Qt::UserRole).toString());
    clickRow(folders, folders->indexFromItem(item), twice);
    return true;
}

bool RandomUser::pressKey(ActionKind &kind, QString &what) {
    // Prefers the application's focus widget. If there is none, or its window is not open in the
    // sense of isOpenWindow, it takes a random open window's focus widget, or the window itself.
    QWidget *target = QApplication::focusWidget();
    if (!target || !isOpenWindow(target->window())) {
        QWidget *window = anyWindow();
        target = window && window->focusWidget() ? window->focusWidget() : window;
    }
    if (!target)
        return false;
    const Key key = kKeys[below(kKeys.size())];
    // Keys that would lead the selection window out of the test's folder tree.
    if (auto *folders = qobject_cast<QTreeWidget *>(target); folders && isActivation(key.key)) {
        const QTreeWidgetItem *current = folders->currentItem();
        if (!current || !tree_.contains(current->data(0, Qt::UserRole).toString()))
            return false;
    }
    if (target->objectName() == QLatin1String("Drive1") && movesThroughList(key.key))
        return false;
    what = QStringLiteral("key %1 into %2")
               .arg(QKeySequence(key.key | key.modifiers).toString(), nameOf(target));
    QTest::keyClick(target, key.key, key.modifiers);
    gui_test::waitUntilAllShown();
    // A QMenu left as the active popup means that an access key opened a menu; the action is then
    // logged as KeyboardMenu.
    if (qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        kind = ActionKind::KeyboardMenu;
        useOpenMenu(what);
    }
    return true;
}

// An access key opened a menu: go down a few items and press Enter, or leave it.
void RandomUser::useOpenMenu(QString &what) {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // One time in four the menu is left with Escape; otherwise 0 to 5 Down presses are followed by
    // Return.
    if (random_.bounded(4) == 0) {
        QTest::keyClick(menu, Qt::Key_Escape);
        what += QStringLiteral(", Escape");
        return;
    }
    const int steps = static_cast<int>(random_.bounded(6));
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        gui_test::waitUntilAllShown();
    }
    what += QStringLiteral(", Down %1 times, Enter").arg(steps);
    QTest::keyClick(menu, Qt::Key_Return);
}

bool RandomUser::closeWindow(QString &what) {
    QWidget *window = anyWindow();
    if (!window)
        return false;
    what = QStringLiteral("close %1").arg(window->objectName());
    // waitBeforeHiding comes before close.
    gui_test::waitBeforeHiding(window);
    window->close();
    return true;
}

} // namespace random_actions
