// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Tovik::Bench {

// A program screen is fast and lean enough when it paints first within this
// factor of the bare window and peaks within this much memory over it.
inline constexpr double paintGoalRatio = 1.3;
inline constexpr double memoryGoalMiB = 15.0;

struct SummaryRow
{
    QString scenario;
    std::optional<double> paintMs; // median, in the benchmark process
    std::optional<double> cpuMs;   // median CPU time of the same showings
    std::optional<double> coldMs;  // median, each in a fresh process
    std::optional<double> peakMiB; // median VmHWM of the fresh processes
    QString windowSize;            // of the window at its first paint, "1920x1080"
};

double median(QList<double> values);

// The closing table: one line per scenario, each against the bare window
// (the row named "bare"), with met / not met for both goals.
QString summaryTable(const QList<SummaryRow> &rows, const QString &heading);

} // namespace Tovik::Bench
