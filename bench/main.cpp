// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_bench: time to first paint and peak memory of every program's title
// and exercise screen, against a bare maximised Qt window.
//
//   tovik_bench [--runs N] [--processes N] [--screen WxH] [--only REGEX] [--benchmark_...]
//   tovik_bench --scenario NAME   (one fresh showing; used by the benchmark itself)
//   tovik_bench --list
#include "peakmemory.h"
#include "scenario.h"
#include "summary.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Tovik::Bench;

namespace {

struct Options
{
    QString scenario;  // set: run as a fresh child
    int runs = 15;     // timed showings per scenario in this process
    int processes = 3; // fresh processes per scenario
    QSize screen{1920, 1080};
    QRegularExpression only; // scenarios to measure; the bare window always is
    bool list = false;
    bool help = false;
    QString error;
};

QList<Scenario> chosenScenarios(const Options &options)
{
    QList<Scenario> chosen;
    for (const Scenario &scenario : allScenarios()) {
        if (scenario.name == QLatin1String("bare") || options.only.match(scenario.name).hasMatch())
            chosen.append(scenario);
    }
    return chosen;
}

// Takes this program's own options out of argv and leaves the rest to Qt and
// Google Benchmark.
Options takeOptions(int &argc, char **argv)
{
    Options options;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const auto value = [&]() -> QByteArray {
            if (i + 1 >= argc) {
                options.error = QStringLiteral("%1 needs a value").arg(QString::fromLatin1(arg));
                return {};
            }
            return argv[++i];
        };
        if (arg == "--scenario") {
            options.scenario = QString::fromLocal8Bit(value());
        } else if (arg == "--runs") {
            options.runs = value().toInt();
        } else if (arg == "--processes") {
            options.processes = value().toInt();
        } else if (arg == "--screen") {
            const QList<QByteArray> parts = value().split('x');
            options.screen = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        } else if (arg == "--only") {
            options.only.setPattern(QString::fromLocal8Bit(value()));
            if (!options.only.isValid())
                options.error = QStringLiteral("--only: %1").arg(options.only.errorString());
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (options.runs < 0 || options.processes < 0 || options.screen.width() < 1 ||
        options.screen.height() < 1)
        options.error = QStringLiteral("--runs and --processes must be 0 or more, --screen as 1920x1080");
    argc = int(rest.size());
    std::copy(rest.begin(), rest.end(), argv);
    argv[argc] = nullptr;
    return options;
}

// Headless unless the caller named a platform or has a display. The offscreen
// platform's own screen is 800x600; it is given a screen of the requested size
// instead, so that "maximised" means what it does on a real desktop. Children
// inherit the variable and the file.
void choosePlatform(const QSize &screen, const QTemporaryDir &dir)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (platform != "offscreen" && !(platform.isEmpty() && !display))
        return;
    if (!dir.isValid())
        return;
    const QString path = dir.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QString config = QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "bench",)"
                                          R"( "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,)"
                                          R"( "logicalBaseDpi": 96, "dpr": 1}]})")
                               .arg(screen.width())
                               .arg(screen.height());
    file.write(config.toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

// As runProgram() sets the application up; fonts are left to the screens,
// which load them on first use, so the bare window does not pay for them.
void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("tovik_bench"));
    QApplication::setOrganizationName(QStringLiteral("Tovik KVR"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
}

struct Gathered
{
    QList<double> paintMs;
    QList<double> cpuMs;
    QList<double> coldMs;
    QList<double> peakMiB;
    QString windowSize;
};

bool measureMemory(const Options &options, QMap<QString, Gathered> &gathered)
{
    bool allOk = true;
    for (const Scenario &scenario : chosenScenarios(options)) {
        for (int n = 0; n < options.processes; ++n) {
            const FreshRun run = measureInFreshProcess(scenario.name);
            if (!run.ok) {
                std::fprintf(stderr, "fresh process for %s failed: %s\n", qPrintable(scenario.name),
                             qPrintable(run.error));
                allOk = false;
                continue;
            }
            gathered[scenario.name].peakMiB.append(run.peakKiB / 1024.0);
            gathered[scenario.name].coldMs.append(run.firstPaintNs / 1e6);
        }
        std::fprintf(stderr, "fresh processes: %s done\n", qPrintable(scenario.name));
    }
    return allOk;
}

void registerTimings(const Options &options, QMap<QString, Gathered> &gathered)
{
    if (options.runs == 0)
        return;
    for (const Scenario &scenario : chosenScenarios(options)) {
        Gathered *store = &gathered[scenario.name];
        auto warmedUp = std::make_shared<bool>(false);
        const auto body = [scenario, store, warmedUp](benchmark::State &state) {
            // The first showing in this process pays for fonts, style, glyph
            // caches and the like once; the cold column has that cost.
            if (!*warmedUp) {
                *warmedUp = true;
                {
                    Showing warmUp(scenario);
                    warmUp.waitForFirstPaint();
                }
                settleEvents();
            }
            for (auto _ : state) {
                {
                    Showing showing(scenario);
                    if (!showing.waitForFirstPaint()) {
                        state.SkipWithError("the window was never painted");
                        break;
                    }
                    state.SetIterationTime(showing.elapsedNs() / 1e9);
                    store->paintMs.append(showing.elapsedNs() / 1e6);
                    store->cpuMs.append(showing.cpuNs() / 1e6);
                    const QSize size = showing.paintedWindowSize();
                    store->windowSize = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                }
                settleEvents();
            }
        };
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("first_paint/") + scenario.name), body)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(options.runs)
            ->ReportAggregatesOnly(true);
    }
}

void printUsage()
{
    std::printf("usage: tovik_bench [--runs N] [--processes N] [--screen WxH] [--only REGEX]\n"
                "                   [--benchmark_<flag>...]\n"
                "       tovik_bench --scenario NAME | --list\n"
                "Headless (offscreen) unless QT_QPA_PLATFORM or DISPLAY is set.\n");
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = takeOptions(argc, argv);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "tovik_bench: %s\n", qPrintable(options.error));
        printUsage();
        return 2;
    }
    if (options.help) {
        printUsage();
        return 0;
    }
    if (options.list) {
        for (const Scenario &scenario : allScenarios())
            std::printf("%s\n", qPrintable(scenario.name));
        return 0;
    }

    const QTemporaryDir platformDir;
    choosePlatform(options.screen, platformDir);
    QApplication app(argc, argv);
    setUpApplication();
    if (!options.scenario.isEmpty())
        return runFreshChild(options.scenario);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QString heading =
        QStringLiteral("Tovik KVR first paint and peak memory: platform %1, screen %2x%3, "
                       "%4 timed showings and %5 fresh processes per scenario")
            .arg(QGuiApplication::platformName())
            .arg(screen ? screen->geometry().width() : 0)
            .arg(screen ? screen->geometry().height() : 0)
            .arg(options.runs)
            .arg(options.processes);
    std::printf("%s\n\n", qPrintable(heading));
    std::fflush(stdout);

    QMap<QString, Gathered> gathered;
    const bool memoryOk = measureMemory(options, gathered);
    registerTimings(options, gathered);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QList<SummaryRow> rows;
    for (const Scenario &scenario : chosenScenarios(options)) {
        const Gathered &g = gathered[scenario.name];
        SummaryRow row{scenario.name, {}, {}, {}, {}, g.windowSize};
        if (!g.paintMs.isEmpty()) {
            row.paintMs = median(g.paintMs);
            row.cpuMs = median(g.cpuMs);
        }
        if (!g.coldMs.isEmpty())
            row.coldMs = median(g.coldMs);
        if (!g.peakMiB.isEmpty())
            row.peakMiB = median(g.peakMiB);
        rows.append(row);
    }
    std::printf("\n%s", qPrintable(summaryTable(rows, heading)));
    // The same medians for bench/run-bench's table.
    const auto bare = std::find_if(rows.begin(), rows.end(), [](const SummaryRow &row) {
        return row.scenario == QLatin1String("bare");
    });
    for (const SummaryRow &row : rows) {
        const QStringList parts = row.scenario.split(QLatin1Char('/'));
        if (parts.size() != 2 || bare == rows.end() || !row.paintMs || !bare->paintMs)
            continue;
        std::printf("result\t%s\t%s screen, first paint in process (ms)\t%.2f\t%.2f\n", qPrintable(parts[0]),
                    qPrintable(parts[1]), *row.paintMs, *bare->paintMs);
    }
    std::fflush(stdout);
    // A missed goal is a finding, not a failure; only a measurement that
    // could not be taken makes the run fail.
    return memoryOk ? 0 : 1;
}
