// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "ui/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cstdio>

namespace {

// Run as a child with this argument, the test reports the language that the desktop's
// settings in its environment choose, as the program's start does.
constexpr char kReportLanguage[] = "--report-language";

// Looks up the source text Error in the ErrorBox context through whatever translators are
// installed now, so a test can read which translation is active from it. With no match, Qt returns
// the source text unchanged.
QString errorTitle() {
    return QCoreApplication::translate("ErrorBox", "Error");
}

// Reads the German catalogue built into the program's resources. An empty result means the file
// could not be opened, which the data function turns into a failure.
QByteArray builtInGerman() {
    QFile file(QStringLiteral(":/i18n/zendrel_de.qm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void desktopSettingsChooseTheLanguage_data();
    void desktopSettingsChooseTheLanguage();
    void unreadableFileLeavesEnglish_data();
    void unreadableFileLeavesEnglish();
    void languageComesWithQtsOwnTexts_data();
    void languageComesWithQtsOwnTexts();
    void englishAgainAfterAnotherLanguage();
};

// Runs after every row of every test and installs the C locale's translation, so that one row's
// language does not carry into the next.
void TestTranslation::cleanup() {
    ui::installTranslation(QLocale::c());
}

void TestTranslation::desktopSettingsChooseTheLanguage_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("language");
    const auto row = [](const char *name, const QStringList &settings, const char *language) {
        QTest::newRow(name) << settings << QString::fromLatin1(language);
    };
    row("Japanese desktop", {"LANG=ja_JP.UTF-8"}, "ja");
    row("German desktop of Austria", {"LANG=de_AT.UTF-8"}, "de");
    row("Korean desktop", {"LANG=ko_KR.UTF-8"}, "ko");
    row("Chinese desktop of Taiwan", {"LANG=zh_TW.UTF-8"}, "zh-TW");
    // Hong Kong, like Taiwan, expects zh-TW, while mainland China and Singapore expect en. A
    // Simplified Chinese desktop therefore gets English.
    row("Chinese desktop of Hong Kong: Traditional script", {"LANG=zh_HK.UTF-8"}, "zh-TW");
    row("Chinese desktop of China: Simplified script", {"LANG=zh_CN.UTF-8"}, "en");
    row("Chinese desktop of Singapore: Simplified script", {"LANG=zh_SG.UTF-8"}, "en");
    row("English desktop", {"LANG=en_GB.UTF-8"}, "en");
    row("C locale", {"LANG=C"}, "en");
    row("no setting at all", {}, "en");
    row("French, which has no translation", {"LANG=fr_FR.UTF-8"}, "en");
    // Unknown and malformed names must fall back to en and must not end the child with an error,
    // since the test also checks for exit code 0.
    row("locale that does not exist", {"LANG=xx_YY.UTF-8"}, "en");
    row("locale name that is no name", {"LANG=@@@"}, "en");
#ifndef Q_OS_WIN
    // Windows has one such setting, the user's display language (under Wine, LANG): the
    // list of languages and the settings that override LANG are the Linux desktop's.
    row("LANGUAGE list: first translated one wins", {"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de"}, "de");
    row("LANGUAGE list: English before German", {"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, "en");
    row("LC_MESSAGES=C beats LANG", {"LANG=ja_JP.UTF-8", "LC_MESSAGES=C"}, "en");
    row("LC_ALL beats LANG", {"LANG=ja_JP.UTF-8", "LC_ALL=de_DE.UTF-8"}, "de");
    row("LANGUAGE list: Simplified Chinese passed over for Korean",
        {"LANG=zh_CN.UTF-8", "LANGUAGE=zh_CN:ko"}, "ko");
#endif
}

// Starts this same binary as a child with kReportLanguage. The child gets the system environment
// with all four locale variables removed and then only the row's settings added, so the runner's
// own locale cannot leak into a row. The tag the child prints is the result.
void TestTranslation::desktopSettingsChooseTheLanguage() {
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kReportLanguage)});
    // Bounded at 30 seconds, so a child that hangs fails the row instead of stalling the run.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), language);
}

void TestTranslation::unreadableFileLeavesEnglish_data() {
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    const QByteArray german = builtInGerman();
    QVERIFY(!german.isEmpty());
    QTest::newRow("no file") << QByteArray();
    // Both this row and "no file" carry empty contents, so the test tells them apart by data tag.
    QTest::newRow("empty file") << QByteArray("", 0);
    QTest::newRow("cut short after its magic number") << german.left(20);
    QTest::newRow("cut in half") << german.left(german.size() / 2);
    QTest::newRow("not a translation") << QByteArray(4096, '\x5a');
}

void TestTranslation::unreadableFileLeavesEnglish() {
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (QTest::currentDataTag() != QLatin1String("no file")) {
        QFile file(folder.filePath(QStringLiteral("zendrel_de.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // Points installTranslation at the temporary folder that holds the row's zendrel_de.qm. Every
    // row expects English back, the untranslated title, and no translated locale.
    QCOMPARE(ui::installTranslation(QLocale(QLocale::German, QLocale::Germany), folder.path()),
             QLocale::English);
    QCOMPARE(errorTitle(), QStringLiteral("Error"));
    QVERIFY(!ui::translatedLocale());
}

void TestTranslation::languageComesWithQtsOwnTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("cancel"); // as Qt's own translation words it
    QTest::newRow("German of Switzerland")
        << QLocale(QLocale::German, QLocale::Switzerland) << "qtbase_de.qm"
        << QStringLiteral("Fehler") << QStringLiteral("Abbrechen");
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "qtbase_ko.qm"
                            << QStringLiteral("\uC624\uB958") << QStringLiteral("\uCDE8\uC18C");
    QTest::newRow("Chinese of Hong Kong")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong)
        << "qtbase_zh_TW.qm" << QStringLiteral("\u932F\u8AA4") << QStringLiteral("\u53D6\u6D88");
}

void TestTranslation::languageComesWithQtsOwnTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, qtFile);
    QFETCH(QString, error);
    QFETCH(QString, cancel);
    // Expects the requested language back, the program's own title in that language, and a
    // matching script. The script check is what tells the Traditional Chinese row apart from
    // Simplified.
    QCOMPARE(ui::installTranslation(locale), locale.language());
    QCOMPARE(errorTitle(), error);
    QVERIFY(ui::translatedLocale());
    QCOMPARE(ui::translatedLocale()->language(), locale.language());
    QCOMPARE(ui::translatedLocale()->script(), locale.script());
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's catalogues may not be installed. The program's own texts are checked before this skip,
    // so those checks count even then.
    if (!QFile::exists(qtFolder + QLatin1Char('/') + qtFile))
        QSKIP("Qt's own translation of the language is not installed");
    // The message box's button, as Qt's own translation words it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// Switches to Japanese and back, then expects both the program's title and Qt's Cancel in English
// again. Installing English must therefore leave no earlier translation in effect.
void TestTranslation::englishAgainAfterAnotherLanguage() {
    QCOMPARE(ui::installTranslation(QLocale(QLocale::Japanese, QLocale::Japan)), QLocale::Japanese);
    QCOMPARE(errorTitle(), QStringLiteral("エラー"));
    QCOMPARE(ui::installTranslation(QLocale(QLocale::English, QLocale::UnitedStates)),
             QLocale::English);
    QCOMPARE(errorTitle(), QStringLiteral("Error"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // Enters child mode only when the single argument is the flag. Any other command line goes to
    // QtTest, which reads its own options from it.
    if (argc == 2 && qstrcmp(argv[1], kReportLanguage) == 0) {
        ui::installTranslation(QLocale::system());
        const std::optional<QLocale> shown = ui::translatedLocale();
        // Prints the BCP 47 tag of the active translation, or en when none is active; the parent
        // compares this with the row's language.
        std::printf("%s\n", shown ? qPrintable(shown->bcp47Name()) : "en");
        return 0;
    }
    TestTranslation tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_translation.moc"
