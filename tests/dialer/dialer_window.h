// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#pragma once

#include "dialer/cc_code.h"
#include "dialer/dialing_tables.h"
#include "tests/support/gui_test.h"
#include "ui/window_registry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest/QtTest>

#include <string_view>

// What the dialer tests look at in the dialer window.
namespace dialer_test {

struct Dialer {
    CcCode *window;
    QComboBox *src;
    QComboBox *dest;
    QLineEdit *out;
    QPushButton *submit;
};

// Tests name entries by their text, which places added to the tables do not move.
inline int sourceIndex(std::string_view listText, int occurrence = 1) {
    return static_cast<int>(dialer::indexOf(dialer::SourceAccessCodes, listText, occurrence));
}

inline int destinationIndex(std::string_view listText) {
    return static_cast<int>(dialer::indexOf(dialer::DestinationCodes, listText));
}

inline Dialer openDialer() {
    CcCode &window = ui::show<CcCode>();
    return {&window, window.findChild<QComboBox *>(QStringLiteral("src")),
            window.findChild<QComboBox *>(QStringLiteral("dest")),
            window.findChild<QLineEdit *>(QStringLiteral("out")),
            window.findChild<QPushButton *>(QStringLiteral("Submit"))};
}

// The texts the search pops up, in the order shown.
inline QStringList foundTexts(QComboBox *list) {
    QStringList texts;
    QCompleter *completer = list->completer();
    if (!completer->popup()->isVisible())
        return texts;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        texts << completer->completionModel()->index(row, 0).data().toString();
    return texts;
}

// Replaces the text of an editable list's field as an input method enters text that no key
// stands for (kana, hangul, hanzi, full-width letters): character by character, each first
// shown as being composed (a hangul syllable from its letters, a kanji from its reading),
// then committed as the input method commits a conversion, after what the one before
// showed has appeared.
inline void enterIntoList(QComboBox *list, const QString &text) {
    QVERIFY(list && list->lineEdit());
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    for (const QChar character : text) {
        QInputMethodEvent composing(QString(character), {});
        QCoreApplication::sendEvent(list->lineEdit(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QString(character));
        QCoreApplication::sendEvent(list->lineEdit(), &commit);
        gui_test::waitUntilAllShown();
    }
    QCOMPARE(list->currentText(), text);
}

inline void click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace dialer_test
