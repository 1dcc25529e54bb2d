// SPDX-License-Identifier: GPL-3.0-or-later
#include "peakmemory.h"

#include "scenario.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace Tovik::Bench {

namespace {
const QString reportPrefix = QStringLiteral("tovik-bench-fresh");
} // namespace

qint64 peakResidentKiB()
{
    // /proc files report size 0, so read line by line rather than by size.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        if (!line.startsWith("VmHWM:"))
            continue;
        // "VmHWM:     123456 kB"
        const QList<QByteArray> fields = line.mid(6).simplified().split(' ');
        bool ok = false;
        const qint64 kib = fields.value(0).toLongLong(&ok);
        return ok ? kib : -1;
    }
    return -1;
}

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
    std::printf("%s peak_kib=%lld first_paint_ns=%lld\n", qPrintable(reportPrefix), static_cast<long long>(peak),
                static_cast<long long>(showing.elapsedNs()));
    std::fflush(stdout);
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
        child.kill();
        child.waitForFinished();
        run.error = QStringLiteral("timed out");
        return run;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    static const QRegularExpression line(reportPrefix + QStringLiteral(" peak_kib=(\\d+) first_paint_ns=(\\d+)"));
    const QRegularExpressionMatch match = line.match(out);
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
