// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

// What the file selection window does on Windows alone: drive letters, paths written with
// "\", names matched whatever their letter case, files that another program holds open.

#include "tests/support/gui_test.h"
#include "tests/wave/wave_files.h"
#include "ui/window_registry.h"
#include "wave/drives.h"
#include "wave/file_select.h"
#include "wave/wav_anal_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QtTest>

#include <windows.h>

namespace {

// Finds a descendant by object name and type; yields null when none matches.
template <class T> T *child(QWidget *window, const char *name) {
    return window->findChild<T *>(QLatin1String(name));
}

// Opens the analyzer window, chooses its file_open menu item and returns the selection window that
// item loaded; it starts in the current folder that initTestCase sets.
FileSelect *openSelection() {
    gui_test::chooseMenuItem(&ui::show<WavAnalMain>(), "file_open");
    return ui::loaded<FileSelect>();
}

// Row texts in display order, so a comparison checks the order as well as the names.
QStringList items(const QListWidget *list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The first drive on offer without its medium, as Wine shows a drive letter that leads to a
// missing folder.
int driveNotReady(const QComboBox *drives) {
    // Returns the index of the first drive whose root is not ready, or -1 when every drive is
    // ready.
    for (int i = 0; i < drives->count(); ++i)
        if (!QStorageInfo(drives->itemData(i).toString()).isReady())
            return i;
    return -1;
}

} // namespace

// boxes_ gathers the modal boxes shown during a case; cleanup requires none left untaken, so a
// case that expects a box must take it. dir_ lives for the whole run, and folder_ holds its
// canonical path.
class TestWindowsFiles : public QObject {
    Q_OBJECT

    gui_test::ModalBoxWatcher boxes_;
    QTemporaryDir dir_;
    QString folder_;

private slots:
    void initTestCase();
    void cleanup();
    void offersDriveLettersAndShowsPathsWithBackslash();
    void pickingAnotherDriveMovesBothLists();
    void driveNotReadyIsReportedAndTheWindowStays();
    void fileHeldOpenByAnotherProgram_data();
    void fileHeldOpenByAnotherProgram();
};

void TestWindowsFiles::initTestCase() {
    QVERIFY(dir_.isValid());
    // The canonical form is the one the window's path property is later compared with.
    folder_ = QDir(dir_.path()).canonicalPath();
    // Only three of the five names end in ".wav" in some letter case; "a.wav.txt" and "wav" must
    // stay out of the file list.
    for (const char *name : {"a.wav", "B.WAV", "c.Wav", "a.wav.txt", "wav"})
        wave_files::write(dir_, QLatin1String(name), wave_files::canonicalHeader(2, 44100, 16));
    QVERIFY(QDir::setCurrent(folder_));
}

void TestWindowsFiles::cleanup() {
    // Each case opens its windows afresh, and no box may be left unseen.
    gui_test::closeAllWindows();
    QVERIFY(boxes_.take().isEmpty());
}

void TestWindowsFiles::offersDriveLettersAndShowsPathsWithBackslash() {
    FileSelect *w = openSelection();
    auto *drives = child<QComboBox>(w, "Drive1");
    QVERIFY(drives->count() >= 1);
    // One capital letter, a colon and a backslash, nothing more: "C:\" matches, "C:/" and "c:\" do
    // not.
    static const QRegularExpression letter(QStringLiteral("^[A-Z]:\\\\$"));
    for (int i = 0; i < drives->count(); ++i)
        QVERIFY2(letter.match(drives->itemText(i)).hasMatch(), qPrintable(drives->itemText(i)));
    // From "C:/Users/..." this gives "C:/", the drive's item data; its text shows "C:\".
    const QString drive = folder_.left(3); // "C:/"
    QCOMPARE(drives->currentData().toString(), drive);
    QCOMPARE(drives->currentText(), QDir::toNativeSeparators(drive));
    // The folder list starts at the drive's root, as Windows writes it.
    auto *tree = child<QTreeWidget>(w, "Dir1");
    QCOMPARE(tree->topLevelItem(0)->text(0), QDir::toNativeSeparators(drive));

    auto *files = child<QListWidget>(w, "File1");
    QCOMPARE(items(files), (QStringList{"a.wav", "B.WAV", "c.Wav"}));
    // Row 1 is "B.WAV"; the label shows the full path with "\" and the name's own letter case.
    files->setCurrentRow(1);
    const QString chosen = QDir::toNativeSeparators(folder_) + QStringLiteral("\\B.WAV");
    QCOMPARE(child<QLabel>(w, "selected_file")->text(), chosen);
    QTest::mouseClick(child<QWidget>(w, "analyze"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(ui::loaded<WavAnalMain>(), "txtFile")->text(), chosen);
    // The header's 44100 Hz shows as "44.1 KHz" once analyzed.
    QCOMPARE(child<QLabel>(ui::loaded<WavAnalMain>(), "lblHz")->text(), QStringLiteral("44.1 KHz"));
}

void TestWindowsFiles::pickingAnotherDriveMovesBothLists() {
    FileSelect *w = openSelection();
    auto *drives = child<QComboBox>(w, "Drive1");
    int other = -1;
    // Stops at the first ready drive other than the current one.
    for (int i = 0; i < drives->count() && other < 0; ++i)
        if (i != drives->currentIndex() && QStorageInfo(drives->itemData(i).toString()).isReady())
            other = i;
    if (other < 0)
        QSKIP("this machine has one drive that is ready");
    // A file is chosen first, so the case can check that changing drives keeps the chosen file in
    // the label.
    child<QListWidget>(w, "File1")->setCurrentRow(0);
    const QString chosen = child<QLabel>(w, "selected_file")->text();
    gui_test::chooseListItem(drives, other);
    const QList<gui_test::SeenBox> seen = boxes_.take();
    // A ready drive must raise no box; on failure the first box's text is reported.
    QVERIFY2(seen.isEmpty(), qPrintable(seen.value(0).text));
    const QString root = drives->itemData(other).toString();
    QCOMPARE(drives->currentIndex(), other);
    // Both lists must now stand at the new drive's root, as in "D:/".
    QCOMPARE(child<QTreeWidget>(w, "Dir1")->property("path").toString(), root);
    QCOMPARE(child<QListWidget>(w, "File1")->property("path").toString(), root);
    QCOMPARE(child<QLabel>(w, "selected_file")->text(), chosen);
}

void TestWindowsFiles::driveNotReadyIsReportedAndTheWindowStays() {
    FileSelect *w = openSelection();
    auto *drives = child<QComboBox>(w, "Drive1");
    const int notReady = driveNotReady(drives);
    if (notReady < 0)
        QSKIP("no drive letter without its medium here (scripts/test-windows.sh makes one)");
    // Kept to check that the list falls back to the drive it showed.
    const int before = drives->currentIndex();
    gui_test::chooseListItem(drives, notReady);
    const QList<gui_test::SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Error"));
    // The message names the drive as its list shows it, as in "D:\".
    QCOMPARE(seen[0].text,
             QStringLiteral("The drive %1 is not ready.").arg(drives->itemText(notReady)));
    QCOMPARE(drives->currentIndex(), before);
    // The folder and its files stay as they were before the failed change.
    QCOMPARE(child<QTreeWidget>(w, "Dir1")->property("path").toString(), folder_);
    QCOMPARE(items(child<QListWidget>(w, "File1")), (QStringList{"a.wav", "B.WAV", "c.Wav"}));
}

void TestWindowsFiles::fileHeldOpenByAnotherProgram_data() {
    // Each row gives the sharing the holding handle allows and the rate text expected; an empty
    // text means the analysis fails.
    QTest::addColumn<DWORD>("sharing");
    QTest::addColumn<QString>("hz");
    QTest::newRow("writing, others may read")
        << DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE) << QStringLiteral("44.1 KHz");
    // Sharing 0 refuses every other open, so the analyzer cannot read the file: one error box, and
    // an empty rate.
    QTest::newRow("writing, nobody else may open it") << DWORD(0) << QString();
}

// The other program's handle is this test's own: Windows refuses a sharing that the open
// handle does not allow, whichever process asks.
void TestWindowsFiles::fileHeldOpenByAnotherProgram() {
    QFETCH(DWORD, sharing);
    QFETCH(QString, hz);
    const QString path = QDir::toNativeSeparators(QDir(folder_).filePath(QStringLiteral("a.wav")));
    // Holds a.wav open for reading and writing, with the row's sharing, while the analyzer reads
    // it.
    const HANDLE held =
        CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                    sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    auto &analyzer = ui::show<WavAnalMain>();
    analyzer.AnalyzeWaveFile(path);
    // Closed before any check, since a failing QCOMPARE returns at once and would leave the file
    // held for later rows.
    CloseHandle(held);
    const QList<gui_test::SeenBox> seen = boxes_.take();
    QCOMPARE(child<QLabel>(&analyzer, "lblHz")->text(), hz);
    // Exactly one box when the file cannot be read, none when it can.
    QCOMPARE(seen.size(), hz.isEmpty() ? 1 : 0);
    if (hz.isEmpty())
        QCOMPARE(seen[0].text, QStringLiteral("Invalid wave file format"));
}

ZENDREL_GUI_TEST_MAIN(TestWindowsFiles)
#include "tst_windows_files.moc"
