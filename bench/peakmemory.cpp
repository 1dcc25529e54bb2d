// SPDX-License-Identifier: GPL-3.0-or-later
#include "peakmemory.h"

#include "scenario.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace Tovik::Bench {

namespace {
// The parent's regular expression is built from this same prefix, so the line the child prints and
// the line the parent searches for stay in step.
const QString reportPrefix = QStringLiteral("tovik-bench-fresh");
} // namespace

qint64 peakResidentKiB()
{
    // stdio rather than QFile: /proc files claim to be empty, which QFile
    // takes at its word.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // Only the VmHWM line gives one conversion; if no line matches, kib stays -1 and the
        // caller treats the peak as unknown.
        if (std::sscanf(line, "VmHWM: %lld kB", &kib) == 1)
            break;
    }
    std::fclose(status);
    return kib;
}

// Exit codes: 2 for an unknown scenario, 3 if no paint came within the limit, 4 if VmHWM could not
// be read, 0 on success.
int runFreshChild(const QString &scenarioName)
{
    const Scenario *scenario = scenarioNamed(scenarioName);
    if (!scenario) {
        std::fprintf(stderr, "tovik_bench: no scenario named %s\n", qPrintable(scenarioName));
        return 2;
    }
    Showing showing(*scenario);
    if (!showing.waitForFirstPaint()) {
        std::fprintf(stderr, "tovik_bench: %s was never painted\n", qPrintable(scenarioName));
        return 3;
    }
    // Read before the window goes: its teardown is not part of the peak we
    // are after, and cannot raise it anyway.
    const qint64 peak = peakResidentKiB();
    std::printf("%s peak_kib=%lld first_paint_ns=%lld\n", qPrintable(reportPrefix),
                static_cast<long long>(peak), static_cast<long long>(showing.elapsedNs()));
    std::fflush(stdout);
    // A failed read still prints peak_kib=-1, but the parent's \d+ cannot match a minus sign, so
    // the run fails on the exit code either way.
    return peak < 0 ? 4 : 0;
}

FreshRun measureInFreshProcess(const QString &scenarioName, int timeoutMs)
{
    FreshRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenarioName});
    if (!child.waitForStarted(timeoutMs)) {
        run.error = child.errorString();
        return run;
    }
    if (!child.waitForFinished(timeoutMs)) {
        // Killing alone leaves the child unreaped; the second wait collects it before this
        // function returns.
        child.kill();
        child.waitForFinished();
        run.error = QStringLiteral("timed out");
        return run;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    static const QRegularExpression line(reportPrefix +
                                         QStringLiteral(" peak_kib=(\\d+) first_paint_ns=(\\d+)"));
    const QRegularExpressionMatch match = line.match(out);
    // Any one of an abnormal exit, a nonzero code or a missing report line fails the run; the
    // message keeps at most 300 characters of the child's trimmed stderr.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !match.hasMatch()) {
        run.error = QStringLiteral("exit code %1: %2")
                        .arg(child.exitCode())
                        .arg(QString::fromLocal8Bit(child.readAllStandardError()).trimmed().left(300));
        return run;
    }
    run.ok = true;
    run.peakKiB = match.captured(1).toLongLong();
    run.firstPaintNs = match.captured(2).toLongLong();
    return run;
}

} // namespace Tovik::Bench
