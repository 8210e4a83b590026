// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The "Open" window: browse drives and folders for a wave file and hand it to the analyzer.
class FileSelect : public QWidget {
    Q_OBJECT

public:
    explicit FileSelect(QWidget *parent = nullptr);

private slots:
    void Drive1_Change(int index);
    void Dir1_Change(QTreeWidgetItem *item);
    void File1_Click();
    void analyze_Click();

private:
    void fillDriveList();
    // Lists `folder` in Dir1 and File1. A folder that cannot be read is reported, and the
    // lists stay as they were.
    bool openFolder(const QString &folder);
    void fillFolderList(const QStringList &subfolders);
    void showChosenFile();

    // Both in Qt's form, with "/" separators; the window shows them in the system's.
    QString folder_;     // listed by Dir1 and File1; empty until the first folder is read
    QString chosenFile_; // the full path of the file chosen in File1; empty: none yet

    QComboBox *drive1_ = nullptr;
    QTreeWidget *dir1_ = nullptr;
    QListWidget *file1_ = nullptr;
    QLabel *selectedFile_ = nullptr;
    int shownDrive_ = -1; // Drive1's entry before the user picked another; -1: none
};
