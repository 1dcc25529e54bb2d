// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

#include <QString>

namespace Soak {

struct RunOptions
{
    quint64 seed = 1;
    qint64 events = 10000;
    qint64 progressEvery = 1000;
    qint64 memoryEvery = 250;
    qint64 memoryAllowanceBytes = 64ll * 1024 * 1024;
    qreal devicePixelRatio = 1;
    bool realSound = false;
    bool realPrinters = false;
    bool trace = false; // every event on its own line
};

struct RunResult
{
    bool passed = false;
    qint64 events = 0;
    double seconds = 0;
    int restarts = 0;
    int feedbacks = 0;
    QString levels; // events on display per level
    QString memory;
};

// Runs one program's real window through the event stream of the seed,
// checking the invariants after every event; stops at the first broken one.
RunResult soakProgram(const Tovik::Program &program, const RunOptions &options);

// The stream's seed for one program: each program has its own stream.
quint64 programSeed(quint64 seed, const QString &program);

} // namespace Soak
