// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tovik::Bench {

// Peak resident set size of this process so far (VmHWM), in KiB; -1 where
// /proc does not tell.
qint64 peakResidentKiB();

// What one fresh process reported after showing one scenario once.
struct FreshRun
{
    bool ok = false;
    qint64 peakKiB = -1;
    qint64 firstPaintNs = -1; // cold: nothing of the process warmed up before
    QString error;
};

// Child side: shows the scenario once, waits for its first paint and prints
// the line that measureInFreshProcess() reads. Returns the exit code.
int runFreshChild(const QString &scenarioName);

// Parent side: runs this executable again with --scenario and reads its
// report. The child inherits the environment, and so the platform.
FreshRun measureInFreshProcess(const QString &scenarioName, int timeoutMs = 60000);

} // namespace Tovik::Bench
