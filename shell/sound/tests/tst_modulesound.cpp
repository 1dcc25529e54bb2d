// SPDX-License-Identifier: GPL-3.0-or-later
// ModuleSoundPlayer: the real player comes from the sound module, loaded on
// a worker or at the first sound; an unusable module leaves the program
// silent, with one warning. And the programs themselves are not linked
// against the audio library, which is what the module is for.

#include "sound/modulesoundplayer.h"
#include "testing/libraries.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifndef TOVIK_SOUND_MODULE_PATH
#error "TOVIK_SOUND_MODULE_PATH must name the sound module"
#endif

using Tovik::ModuleSoundPlayer;

namespace {

// What the sound players say on their category ("tovik.sound").
QStringList g_said;
QtMessageHandler g_previous = nullptr;

void listen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "tovik.sound") == 0) {
        g_said.append(message);
        return;
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestModuleSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { g_said.clear(); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void moduleMakesThePlayer_data();
    void moduleMakesThePlayer();
    void unusableModuleLeavesTheProgramSilent_data();
    void unusableModuleLeavesTheProgramSilent();
    void programsLeaveTheAudioLibraryToTheModule_data();
    void programsLeaveTheAudioLibraryToTheModule();

private:
    QTemporaryDir m_scratch;
};

void TestModuleSound::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("tovik.sound.debug=true"));
    g_previous = qInstallMessageHandler(listen);
}

void TestModuleSound::moduleMakesThePlayer_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heard");
    const QString wrong = QDir(QStringLiteral(TOVIK_SOUND_DIR)).filePath(QStringLiteral("wrong.wav"));
    const QString wrongUrl = QUrl::fromLocalFile(wrong).toDisplayString();
    const QString builtIn = QStringLiteral("qrc:/tovik/sounds/default.wav");
    // Prepared: the first sound waits for the worker still loading the module.
    QTest::newRow("prepared, a sound file") << true << wrong << wrongUrl;
    QTest::newRow("not prepared, a sound file") << false << wrong << wrongUrl;
    // The built-in sound is the module's own.
    QTest::newRow("not prepared, a missing file") << false << QStringLiteral("/no/such/sound.wav") << builtIn;
    QTest::newRow("prepared, no file named") << true << QString() << builtIn;
}

void TestModuleSound::moduleMakesThePlayer()
{
    QFETCH(bool, prepared);
    QFETCH(QString, file);
    QFETCH(QString, heard);
    ModuleSoundPlayer sound(QStringLiteral(TOVIK_SOUND_MODULE_PATH));
    if (prepared)
        sound.prepare();
    QCOMPARE(sound.player(), nullptr);

    sound.play(file);
    QVERIFY2(sound.player(), qPrintable(sound.errorString()));
    QCOMPARE(sound.errorString(), QString());
    QCOMPARE(g_said, QStringList{QStringLiteral("playing ") + heard});

    // The same player plays every later sound.
    Tovik::SoundPlayer *player = sound.player();
    sound.prepare();
    sound.play(file);
    QCOMPARE(sound.player(), player);
    QCOMPARE(g_said, QStringList(2, QStringLiteral("playing ") + heard));
}

void TestModuleSound::unusableModuleLeavesTheProgramSilent_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<QString>("why"); // a part of the reason given
    const QString notALibrary = m_scratch.filePath(QStringLiteral("libtovik-sound.so"));
    QFile text(notALibrary);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
    text.close();
    QTest::newRow("missing") << m_scratch.filePath(QStringLiteral("no-such-module.so")) << false
                             << QStringLiteral("no-such-module.so");
    QTest::newRow("missing, prepared") << m_scratch.filePath(QStringLiteral("no-such-module.so")) << true
                                       << QStringLiteral("no-such-module.so");
    QTest::newRow("not a library") << notALibrary << true << QStringLiteral("libtovik-sound.so");
    // A real library that is no plugin, and a plugin of another kind.
    QTest::newRow("a library, no plugin")
        << QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("libQt6Core.so.6"))
        << false << QStringLiteral("not a Qt plugin");
    QTest::newRow("a plugin of another kind")
        << QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms/libqminimal.so"))
        << true << QStringLiteral("is no sound module");
}

void TestModuleSound::unusableModuleLeavesTheProgramSilent()
{
    QFETCH(QString, module);
    QFETCH(bool, prepared);
    QFETCH(QString, why);
    ModuleSoundPlayer sound(module);
    if (prepared)
        sound.prepare();
    for (int i = 0; i < 3; ++i)
        sound.play(QDir(QStringLiteral(TOVIK_SOUND_DIR)).filePath(QStringLiteral("right.wav")));
    QCOMPARE(sound.player(), nullptr);
    QVERIFY2(sound.errorString().contains(why), qPrintable(sound.errorString()));
    // One warning, however many sounds are asked for.
    QCOMPARE(g_said.size(), 1);
    QVERIFY2(g_said.first().startsWith(QLatin1String("no sound: ")), qPrintable(g_said.first()));
}

void TestModuleSound::programsLeaveTheAudioLibraryToTheModule_data()
{
    Testing::addProgramsAndModuleRows(QStringLiteral(TOVIK_PROGRAMS), QStringLiteral(TOVIK_SOUND_MODULE_PATH),
                                      "the sound module");
}

void TestModuleSound::programsLeaveTheAudioLibraryToTheModule()
{
    QFETCH(QString, file);
    QFETCH(bool, module);
    const QStringList needed = Testing::neededLibraries(file);
    QVERIFY2(needed.contains(QLatin1String("libQt6Core.so.6")), qPrintable(needed.join(QLatin1Char(' '))));
    QCOMPARE(needed.contains(QLatin1String("libpulse.so.0")), module);
}

QTEST_MAIN(TestModuleSound)
#include "tst_modulesound.moc"
