// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programtable.h"

#include <QTest>

// The programs, by name, for data-driven tests.
inline Tovik::Program programNamed(const QString &name)
{
    // Each row of the program table is compared by name, in table order; the first row that
    // matches supplies the program.
    for (const ProgramTableRow &row : programTable) {
        if (name == QLatin1String(row.name))
            return row.program();
    }
    // An unknown name stops the whole run instead of testing some other program.
    qFatal("unknown program %s", qPrintable(name));
}

// Built once, in table order, for every test that goes through the programs.
inline const QStringList programNames = [] {
    QStringList names;
    for (const ProgramTableRow &row : programTable)
        names.append(QLatin1String(row.name));
    return names;
}();

// Adds the single column, name, with one row per program, each row named after its program.
inline void addProgramRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : programNames)
        QTest::newRow(qPrintable(name)) << name;
}
