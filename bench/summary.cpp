// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary.h"

#include <algorithm>

namespace Tovik::Bench {

namespace {

// Fixed-point text with the given number of decimals, or "-" when there is no value; with sign
// set, zero and positive values get a leading '+' (negative ones already carry '-'), so 2.04 at
// one decimal reads "+2.0".
QString number(const std::optional<double> &value, int decimals, bool sign = false)
{
    if (!value)
        return QStringLiteral("-");
    const QString text = QString::number(*value, 'f', decimals);
    return sign && *value >= 0 ? QLatin1Char('+') + text : text;
}

// "-" when nothing was judged: the bare row itself, or a row with a figure missing.
QString verdict(const std::optional<bool> &met)
{
    if (!met)
        return QStringLiteral("-");
    return *met ? QStringLiteral("met") : QStringLiteral("NOT MET");
}

// No ratio when either figure is missing or the base is zero or negative, so a missing or empty
// bare row never divides by zero.
std::optional<double> ratio(const std::optional<double> &value, const std::optional<double> &base)
{
    if (!value || !base || *base <= 0)
        return std::nullopt;
    return *value / *base;
}

std::optional<double> difference(const std::optional<double> &value, const std::optional<double> &base)
{
    if (!value || !base)
        return std::nullopt;
    return *value - *base;
}

} // namespace

// Takes the list by value, so sorting leaves the caller's copy alone; empty gives 0. Odd count:
// {3, 1, 2} sorts to 1, 2, 3 and gives 2; even count: {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2.0;
}

QString summaryTable(const QList<SummaryRow> &rows, const QString &heading)
{
    const auto bare = std::find_if(rows.begin(), rows.end(), [](const SummaryRow &row) {
        return row.scenario == QLatin1String("bare");
    });
    // The first row named "bare" is the yardstick; without one, a default row with every figure
    // absent makes all ratios, differences and verdicts "-".
    const SummaryRow base = bare == rows.end() ? SummaryRow{} : *bare;

    const QStringList header = {
        QStringLiteral("scenario"),    QStringLiteral("paint ms"), QStringLiteral("x bare"),
        QStringLiteral("cpu ms"),      QStringLiteral("x bare"),   QStringLiteral("cold ms"),
        QStringLiteral("peak MiB"),    QStringLiteral("+MiB"),     QStringLiteral("paint goal"),
        QStringLiteral("memory goal"), QStringLiteral("window")};
    QList<QStringList> lines{header};
    for (const SummaryRow &row : rows) {
        const bool isBare = row.scenario == QLatin1String("bare");
        const auto paintRatio = ratio(row.paintMs, base.paintMs);
        const auto extra = difference(row.peakMiB, base.peakMiB);
        std::optional<bool> paintMet;
        std::optional<bool> memoryMet;
        // Both goals are inclusive: a 26 ms paint against a 20 ms bare window is 1.3x and still
        // met.
        if (!isBare && paintRatio)
            paintMet = *paintRatio <= paintGoalRatio;
        if (!isBare && extra)
            memoryMet = *extra <= memoryGoalMiB;
        lines.append({row.scenario, number(row.paintMs, 2), number(paintRatio, 2), number(row.cpuMs, 2),
                      number(ratio(row.cpuMs, base.cpuMs), 2), number(row.coldMs, 1), number(row.peakMiB, 1),
                      number(extra, 1, true), verdict(paintMet), verdict(memoryMet),
                      row.windowSize.isEmpty() ? QStringLiteral("-") : row.windowSize});
    }

    // Every line has the header's eleven cells, so one width per column, the widest cell of any
    // line, header included.
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList &line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line.at(i).size());
    }
    QString table = heading + QLatin1Char('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList &line = lines.at(n);
        QStringList cells;
        for (qsizetype i = 0; i < line.size(); ++i)
            cells.append(i == 0 ? line.at(i).leftJustified(widths[i]) : line.at(i).rightJustified(widths[i]));
        table += cells.join(QStringLiteral("  ")) + QLatin1Char('\n');
        if (n == 0)
            table += QString(table.size() - heading.size() - 2, QLatin1Char('-')) + QLatin1Char('\n');
    }
    table += QStringLiteral("Goals: first paint (median wall time, benchmark process) within %1x the bare "
                            "window; peak RSS (VmHWM of a fresh process) within the bare window + %2 MiB.\n"
                            "cpu ms: CPU time of the same showings; cold ms: first paint in a fresh process. "
                            "Both for information only.\n")
                 .arg(paintGoalRatio)
                 .arg(memoryGoalMiB);
    return table;
}

} // namespace Tovik::Bench
