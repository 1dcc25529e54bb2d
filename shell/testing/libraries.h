// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Testing {

// The shared libraries an ELF file names as needed (readelf), in its order;
// empty when readelf cannot read it.
inline QStringList neededLibraries(const QString &file)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--wide"), file});
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return {};
    QStringList needed;
    const QStringList lines = QString::fromLocal8Bit(readelf.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype open = line.indexOf(QLatin1String("Shared library: ["));
        if (line.contains(QLatin1String("(NEEDED)")) && open >= 0)
            needed.append(line.mid(open + 17).section(QLatin1Char(']'), 0, 0));
    }
    return needed;
}

} // namespace Testing
