// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "app/plim_main.h"

#include "calendar/frm_calendar.h"
#include "dialer/cc_code.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/twips.h"
#include "ui/window_frame.h"
#include "ui/window_registry.h"
#include "unit_conv/u_conv.h"
#include "wave/wav_anal_main.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Builds the main window: an Options menu whose four tool items each hand one window type to
// ui::show, then Exit, and a greeting line in a small fixed client area.
PlimMain::PlimMain(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("plim_main"));
    setWindowTitle(tr("Zendrel"));
    ui::setCloseBoxOnly(this);
    ui::setBackground(this, ui::kMainBackground);

    QMenu *options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("plim_main"));
    connect(ui::addMenuItem(options, "mnuUnit_conv", tr("Unit Converter")), &QAction::triggered,
            this, &PlimMain::mnuUnit_conv_Click);
    connect(ui::addMenuItem(options, "mnuCountry_code", tr("Country Code")), &QAction::triggered,
            this, &PlimMain::mnuCountry_code_Click);
    connect(ui::addMenuItem(options, "mnuCalendar", tr("Calendar")), &QAction::triggered, this,
            &PlimMain::mnuCalendar_Click);
    connect(ui::addMenuItem(options, "mnuWav_anal", tr("Wave File Analyzer")), &QAction::triggered,
            this, &PlimMain::mnuWav_anal_Click);
    // The separator sets Exit apart from the tool items.
    options->addSeparator()->setObjectName(QStringLiteral("bar"));
    connect(ui::addMenuItem(options, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &PlimMain::mnuExit_Click);

    // The client area is 2475 by 270 twips; the greeting's 2415 by 255 twips at the origin fits
    // inside it.
    QWidget *client = ui::makeClientArea(this, ui::twipsSize(2475, 270));
    //: The greeting under the menu; the blanks in front place it as designed.
    auto *greeting = new QLabel(tr("    Kelvorn R&D presents.... "), client);
    greeting->setObjectName(QStringLiteral("Label1"));
    greeting->setGeometry(ui::twipsRect(0, 0, 2415, 255));
    greeting->setFont(ui::verdanaFont());
    greeting->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::keepTextVisible(greeting);

    // Placed last, once the menu and client area have given the window its size.
    ui::placeAtScreenOrigin(this);
}

void PlimMain::mnuUnit_conv_Click() {
    ui::show<UConv>();
}
void PlimMain::mnuCountry_code_Click() {
    ui::show<CcCode>();
}
void PlimMain::mnuCalendar_Click() {
    ui::show<FrmCalendar>();
}
void PlimMain::mnuWav_anal_Click() {
    ui::show<WavAnalMain>();
}
// This closes only the main window; with quit-on-last-window-closed set at start-up, tool windows
// still open keep the program running until they close too.
void PlimMain::mnuExit_Click() {
    close();
}
