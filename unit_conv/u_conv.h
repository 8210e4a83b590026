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
    // Each row's Convert and Clear buttons, by the buttons' names.
    void convert_l_Click();
    void convert_a_Click();
    void convert_v_Click();
    void convert_w_Click();
    void convert_t_Click();
    void clear_l_Click();
    void clear_a_Click();
    void clear_v_Click();
    void clear_w_Click();
    void clear_t_Click();

private:
    // `category` is the row's place in the layout.
    void convertRow(std::size_t category);
    void clearRow(std::size_t category);

    // Each category's boxes in examination order, in the layout's order of categories.
    std::array<QList<QLineEdit *>, 5> rows_;
};
