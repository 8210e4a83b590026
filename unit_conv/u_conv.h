// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#pragma once

#include <QList>
#include <QMainWindow>

#include <array>
#include <cstddef>

class QLineEdit;

// The unit converter: five rows of unit boxes, each with Convert (from the first filled
// box into all others) and Clear. All its state is the text of its boxes.
class UConv : public QMainWindow {
    Q_OBJECT

public:
    explicit UConv(QWidget *parent = nullptr);

private slots:
    void mnuHelp_Click();

private:
    // Every row's Convert and Clear buttons (convert_l, clear_a, ...); `category` is the row's
    // place in the layout.
    void convert_Click(std::size_t category);
    void clear_Click(std::size_t category);

    // Each category's boxes in examination order, in the layout's order of categories.
    std::array<QList<QLineEdit *>, 5> rows_;
};
