// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "app/program_start.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    startProgram();
    return QApplication::exec();
}
