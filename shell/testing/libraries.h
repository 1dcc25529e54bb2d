// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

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

// The rows of a test of what the programs and one module of theirs link:
// `file` each program of `programs` ("path|path|...") and then the module,
// `module` whether the row is the module. Skips where readelf is missing.
inline void addProgramsAndModuleRows(const QString &programs, const QString &module, const char *moduleRow)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("module");
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
        QSKIP("readelf is not installed");
    for (const QString &program : programs.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(QFileInfo(program).fileName())) << program << false;
    QTest::newRow(moduleRow) << module << true;
}

} // namespace Testing
