// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_soak: drives the programs' real windows with a seeded random stream
// of what a person can do and checks after every event that the program is
// still in a state it can be in. See "Long soak" in the README.
#include "crashnote.h"
#include "programtable.h"
#include "soakrun.h"
#include "surface/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Named = ProgramTableRow;
// Parses the options, prepares the screen Qt will use, then soaks each chosen program in turn and
// prints one summary line for each. --dpr and --screen are read from argv by hand before
// QApplication exists, because chooseScreen must set the platform environment first;
// QCommandLineParser later parses all options, those two included. The crash note is installed
// once and given each program's name and seed before soakProgram runs it. The exit status is 2 for
// bad options, 1 when any program failed and 0 otherwise.
const auto &programs = programTable;

const char *argumentValue(int argc, char **argv, const char *option)
{
    // Only the form "--option value" is found, and the first match wins; an option in last place,
    // with nothing after it, reads as absent.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

// The screen and its device-pixel ratio have to be known before the
// application starts: Qt takes them from the platform then, one per run.
// Offscreen they are the platform's own screen, set through its
// configuration file; on X the ratio is applied through QT_SCALE_FACTOR.
bool chooseScreen(const QSize &screen, qreal ratio, const QTemporaryDir &dir)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Any platform other than offscreen keeps its own screen; only the ratio is passed on, through
    // QT_SCALE_FACTOR, and the variable is left unset at ratio 1.
    if (!platform.isEmpty() && platform != "offscreen") {
        if (ratio != 1)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
        return true;
    }
    // configDir in main lives until the end of the run, so the file is there while the platform
    // starts.
    if (!dir.isValid())
        return false;
    const QString path = dir.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // E.g. --screen 1920x1080 --dpr 2 gives one screen named soak at 0,0, 1920 wide and 1080 high,
    // with dpr 2 and 96 dpi.
    const QString config = QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "soak",)"
                                          R"( "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,)"
                                          R"( "logicalBaseDpi": 96, "dpr": %3}]})")
                               .arg(screen.width())
                               .arg(screen.height())
                               .arg(ratio);
    file.write(config.toUtf8());
    file.close();
    // The variable is replaced with offscreen plus the configfile path, so an unset variable also
    // ends up selecting offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const char *ratioText = argumentValue(argc, argv, "--dpr");
    // atof gives 0 for text that is no number, which the range check below rejects.
    const qreal ratio = ratioText ? std::atof(ratioText) : 1.0;
    if (ratio < 1 || ratio > 3) {
        std::fprintf(stderr, "tovik_soak: --dpr takes a ratio from 1 to 3\n");
        return 2;
    }
    const char *screenText = argumentValue(argc, argv, "--screen");
    QSize screen(1280, 800);
    if (screenText) {
        const QList<QByteArray> sides = QByteArray(screenText).split('x');
        // Anything but two parts gives QSize(), whose -1 sides fail the bounds check; e.g.
        // "1920x1080x2" and "wide" are both rejected.
        screen = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        if (screen.width() < 320 || screen.height() < 240 || screen.width() > 7680 ||
            screen.height() > 4320) {
            std::fprintf(stderr, "tovik_soak: --screen takes WxH from 320x240 to 7680x4320\n");
            return 2;
        }
    }
    // Created before QApplication and destroyed after it, at the end of main.
    const QTemporaryDir configDir;
    if (!chooseScreen(screen, ratio, configDir)) {
        std::fprintf(stderr, "tovik_soak: cannot write the offscreen screen's configuration\n");
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovik KVR"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Tovik::ensureFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random-input soak of the Tovik KVR programs"));
    parser.addHelpOption();
    const QCommandLineOption programOption(QStringLiteral("program"),
                                           QStringLiteral("a program's name, or all"), QStringLiteral("name"),
                                           QStringLiteral("all"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("seed of the event stream"),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption eventsOption(QStringLiteral("events"), QStringLiteral("events per program"),
                                          QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption progressOption(QStringLiteral("progress-every"),
                                            QStringLiteral("a progress line every K events (0: none)"),
                                            QStringLiteral("K"), QStringLiteral("1000"));
    const QCommandLineOption dprOption(QStringLiteral("dpr"), QStringLiteral("device-pixel ratio, 1 to 3"),
                                       QStringLiteral("R"), QStringLiteral("1"));
    const QCommandLineOption screenOption(QStringLiteral("screen"),
                                          QStringLiteral("offscreen: the screen in device pixels (1280x800)"),
                                          QStringLiteral("WxH"), QStringLiteral("1280x800"));
    const QCommandLineOption memoryOption(QStringLiteral("memory-every"),
                                          QStringLiteral("sample resident memory every K events"),
                                          QStringLiteral("K"), QStringLiteral("250"));
    const QCommandLineOption allowanceOption(
        QStringLiteral("memory-allowance"),
        QStringLiteral("MB the memory floor may rise over the second half of a run"), QStringLiteral("MB"),
        QStringLiteral("64"));
    const QCommandLineOption hangOption(
        QStringLiteral("hang-seconds"),
        QStringLiteral("seconds one event may take before the run counts as hung"), QStringLiteral("T"),
        QStringLiteral("120"));
    const QCommandLineOption soundOption(QStringLiteral("real-sound"),
                                         QStringLiteral("play the sounds through the sound server"));
    const QCommandLineOption printersOption(QStringLiteral("real-printers"),
                                            QStringLiteral("ask the printing system for printers and print"));
    const QCommandLineOption traceOption(QStringLiteral("trace"), QStringLiteral("print every event"));
    parser.addOptions({traceOption, programOption, seedOption, eventsOption, progressOption, dprOption,
                       screenOption, memoryOption, allowanceOption, hangOption, soundOption, printersOption});
    parser.process(app);

    bool ok = true;
    // number reports a bad option and clears ok rather than returning, so the options after it are
    // still checked before the single exit at !ok.
    const auto number = [&](const QCommandLineOption &option, qint64 least) {
        bool good = false;
        const qint64 value = parser.value(option).toLongLong(&good);
        if (!good || value < least) {
            std::fprintf(stderr, "tovik_soak: --%s takes a whole number from %lld\n",
                         qPrintable(option.names().constFirst()), static_cast<long long>(least));
            ok = false;
        }
        return value;
    };
    Soak::RunOptions options;
    // toULongLong overwrites ok, so this must be checked here, before number() can clear ok for
    // later options.
    options.seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "tovik_soak: --seed takes a whole number\n");
        return 2;
    }
    options.events = number(eventsOption, 1);
    options.progressEvery = number(progressOption, 0);
    options.memoryEvery = number(memoryOption, 1);
    // Megabytes to bytes: the default 64 becomes 67108864.
    options.memoryAllowanceBytes = number(allowanceOption, 0) * 1024 * 1024;
    options.devicePixelRatio = ratio;
    options.realSound = parser.isSet(soundOption);
    options.realPrinters = parser.isSet(printersOption);
    options.trace = parser.isSet(traceOption);
    // 0 turns the hang watchdog off, since install returns before starting its thread.
    const qint64 hangSeconds = number(hangOption, 0);
    if (!ok)
        return 2;

    const QString wanted = parser.value(programOption);
    QList<const Named *> chosen;
    for (const Named &named : programs) {
        // all selects every program in table order; any other value must equal a program's name
        // exactly.
        if (wanted == QLatin1String("all") || wanted == QLatin1String(named.name))
            chosen.append(&named);
    }
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "tovik_soak: no program named %s\n", qPrintable(wanted));
        return 2;
    }

    // Installed once for all programs; setRun changes only the replay text it prints.
    Soak::CrashNote::install(int(hangSeconds));
    int failed = 0;
    for (const Named *named : chosen) {
        const Tovik::Program program = named->program();
        Soak::CrashNote::setRun(program.identity.name, options.seed, ratio);
        const Soak::RunResult result = Soak::soakProgram(program, options);
        // The events-per-second figure is printed as 0 when the run took no measurable time, so
        // there is no division by zero.
        std::printf("soak %s: %s, %lld events in %.1f s (%.0f events/s), %d right-answer feedbacks, %d "
                    "restarts, events per level on display %s; %s\n",
                    named->name, result.passed ? "passed" : "FAILED", static_cast<long long>(result.events),
                    result.seconds, result.seconds > 0 ? double(result.events) / result.seconds : 0.0,
                    result.feedbacks, result.restarts, qPrintable(result.levels), qPrintable(result.memory));
        std::fflush(stdout);
        failed += result.passed ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
