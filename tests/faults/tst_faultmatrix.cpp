// SPDX-License-Identifier: GPL-3.0-or-later
// What a child's desktop may lack or get wrong, each through the real
// program from Start to Quit (tovik_fault_probe): bad sound files, no sound
// device, no fonts, an odd or read-only program folder, no or a read-only
// home, tiny, huge and high-density screens. The child must see the same
// screens and feedback every time, hear the built-in sound where a file is
// unusable, and the screen must never stand still.
#include "session.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace Faults;

// What is put in place of both sound files.
enum class SoundFault { Missing, Empty, Truncated, NotAWave, Folder, Unreadable };

// What the desktop lacks or gets wrong.
enum class Desktop {
    NoSoundDevice,
    NoFonts,
    ReadOnlyFolder,
    OddFolderName,
    NoHome,
    ReadOnlyHome,
    TinyScreen,
    HugeScreen,
    HighDensityScreen
};

// Each slot runs the real program once per data row, builds a fresh Scratch for it, and judges the
// run through verifySession, so rows share no files or environment.
class TestFaultMatrix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badSoundFilePlaysTheBuiltInSound_data();
    void badSoundFilePlaysTheBuiltInSound();
    void hostileDesktopChangesNothingSeen_data();
    void hostileDesktopChangesNothingSeen();

};

// Each fault is tried on one program, not every fault on every program; spotrel carries two rows.
void TestFaultMatrix::badSoundFilePlaysTheBuiltInSound_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<SoundFault>("fault");
    QTest::newRow("missing, gapwise") << u"gapwise"_s << SoundFault::Missing;
    QTest::newRow("empty, pathlo") << u"pathlo"_s << SoundFault::Empty;
    QTest::newRow("truncated, spotrel") << u"spotrel"_s << SoundFault::Truncated;
    QTest::newRow("not a WAV, mirrix") << u"mirrix"_s << SoundFault::NotAWave;
    QTest::newRow("a folder, truvex") << u"truvex"_s << SoundFault::Folder;
    QTest::newRow("unreadable, spotrel") << u"spotrel"_s << SoundFault::Unreadable;
}

// Both right.wav and wrong.wav get the same fault, so both answers must name defaultSound() as the
// sound that was started.
void TestFaultMatrix::badSoundFilePlaysTheBuiltInSound()
{
    QFETCH(QString, program);
    QFETCH(SoundFault, fault);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    const QString folder = scratch.program();
    QVERIFY(makeProgramFolder(folder));

    // Stays empty unless a file is made unreadable; then it is handed to runProbe so the program
    // runs without the rights that would let it read the file anyway.
    QStringList prefix;
    for (const QString &name : {QStringLiteral("right.wav"), QStringLiteral("wrong.wav")}) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        switch (fault) {
        case SoundFault::Missing:
            // The row fails here if the file was not there to remove, so the folder must hold both
            // sound files beforehand.
            QVERIFY(file.remove());
            break;
        case SoundFault::Empty:
            QVERIFY(file.resize(0));
            break;
        case SoundFault::Truncated:
            // Keeps the first half of the bytes, e.g. 500 of 1000, so the file still begins as
            // before but ends early.
            QVERIFY(file.resize(file.size() / 2));
            break;
        case SoundFault::NotAWave:
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Text bytes in place of a RIFF header, under the .wav name.
            QVERIFY(file.write("<html><body>right answer</body></html>\n") > 0);
            file.close();
            break;
        case SoundFault::Folder:
            QVERIFY(file.remove());
            // A directory now sits at the very path where the sound file was.
            QVERIFY(QDir().mkpath(path));
            break;
        case SoundFault::Unreadable:
            // Root reads any file whatever its mode: the probe then runs
            // without that right.
            QVERIFY(file.setPermissions({}));
            prefix = withoutFileRights();
            break;
        }
    }
    const Report report =
        runProbe(folder, program, baseEnvironment(scratch.home(), scratch.runtime()), prefix);
    // The built-in sound is expected for both the right and the wrong answer.
    verifySession(report, program, defaultSound(), defaultSound());
}

void TestFaultMatrix::hostileDesktopChangesNothingSeen_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Desktop>("desktop");
    QTest::newRow("no sound device, gapwise") << u"gapwise"_s << Desktop::NoSoundDevice;
    QTest::newRow("no fonts, mirrix") << u"mirrix"_s << Desktop::NoFonts;
    QTest::newRow("read-only program folder, pathlo") << u"pathlo"_s << Desktop::ReadOnlyFolder;
    QTest::newRow("spaces and non-ASCII in the folder, truvex") << u"truvex"_s << Desktop::OddFolderName;
    QTest::newRow("HOME unset, spotrel") << u"spotrel"_s << Desktop::NoHome;
    QTest::newRow("HOME read-only, gapwise") << u"gapwise"_s << Desktop::ReadOnlyHome;
    QTest::newRow("320x240, spotrel") << u"spotrel"_s << Desktop::TinyScreen;
    QTest::newRow("7680x4320, pathlo") << u"pathlo"_s << Desktop::HugeScreen;
    QTest::newRow("device-pixel ratio 2, truvex") << u"truvex"_s << Desktop::HighDensityScreen;
}

// The program folder is created and its sound files are kept as they are; one part of the desktop
// is then spoiled, and after the run the same session, the same sound paths, a known font and the
// expected screen values must be reported.
void TestFaultMatrix::hostileDesktopChangesNothingSeen()
{
    QFETCH(QString, program);
    QFETCH(Desktop, desktop);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    // The odd name puts spaces, Latin letters beyond ASCII and CJK characters into two path
    // levels.
    const QString folder = scratch.dir.filePath(
        desktop == Desktop::OddFolderName ? QStringLiteral("Übungen für Kinder/Tovik ß é 日本 program")
                                          : QStringLiteral("program"));
    QVERIFY(makeProgramFolder(folder));
    QProcessEnvironment env = baseEnvironment(scratch.home(), scratch.runtime());
    QStringList prefix;

    // Writes a one-screen layout for the offscreen platform plugin and points QT_QPA_PLATFORM at
    // it; at most one row per run calls it.
    const auto screen = [&](int width, int height, int dpr) {
        const QString config = scratch.dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"screen\", "
                                  "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": %3}]}")
                       .arg(width)
                       .arg(height)
                       .arg(dpr)
                       .toUtf8());
        // Only this variable makes the program read the layout, so it must be in env before
        // runProbe copies it.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    };

    switch (desktop) {
    case Desktop::NoSoundDevice:
        // The row still checks the full session, the font and a device-pixel ratio of 1.
        break; // the environment of every row; here nothing else is wrong
    case Desktop::NoFonts: {
        // A font configuration of one empty folder: the system has no fonts.
        const QString fonts = scratch.dir.filePath(QStringLiteral("no-fonts"));
        QVERIFY(QDir().mkpath(fonts));
        const QString config = scratch.dir.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                  "<cachedir>%2</cachedir></fontconfig>\n")
                       .arg(fonts, scratch.dir.filePath(QStringLiteral("font-cache")))
                       .toUtf8());
        file.close();
        // Points fontconfig at the file above, whose only font folder is empty.
        env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        break;
    }
    case Desktop::ReadOnlyFolder:
        // Read and execute for everyone, write for no one.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        prefix = withoutFileRights();
        break;
    case Desktop::OddFolderName:
        break;
    case Desktop::NoHome:
        env.remove(QStringLiteral("HOME"));
        break;
    case Desktop::ReadOnlyHome:
        // Only the owner may read and list the home; writing into it is refused.
        QVERIFY(QFile::setPermissions(scratch.home(), QFile::ReadOwner | QFile::ExeOwner));
        prefix = withoutFileRights();
        break;
    case Desktop::TinyScreen:
        screen(320, 240, 1);
        break;
    case Desktop::HugeScreen:
        screen(7680, 4320, 1);
        break;
    case Desktop::HighDensityScreen:
        screen(1920, 1080, 2);
        break;
    }

    const Report report = runProbe(folder, program, env, prefix);
    // Let the scratch folder be removed again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(scratch.home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The files were left whole here, so the folder's own right.wav and wrong.wav must be the
    // sounds started.
    verifySession(report, program, QDir(folder).filePath(QStringLiteral("right.wav")),
                  QDir(folder).filePath(QStringLiteral("wrong.wav")));
    // The embedded font stands in for Arial wherever Arial is missing.
    const QString font = report.value(QStringLiteral("first.font"));
    // Any other family fails the row and shows the reported name.
    QVERIFY2(font == QLatin1String("Liberation Sans") || font == QLatin1String("Arial"), qPrintable(font));
    if (desktop == Desktop::NoFonts)
        QCOMPARE(font, QStringLiteral("Liberation Sans"));
    if (desktop == Desktop::TinyScreen)
        QCOMPARE(report.value(QStringLiteral("screen")), QStringLiteral("320x240"));
    if (desktop == Desktop::HugeScreen)
        QCOMPARE(report.value(QStringLiteral("screen")), QStringLiteral("7680x4320"));
    // Every row reports the ratio: 2 only for the high-density screen, 1 for the tiny and huge
    // screens and for rows with no layout file.
    QCOMPARE(report.value(QStringLiteral("dpr")),
             desktop == Desktop::HighDensityScreen ? QStringLiteral("2") : QStringLiteral("1"));
}

// Builds the main function that runs every slot above, each once per data row.
QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
