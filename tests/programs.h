// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gapwiseprogram.h"
#include "mirrixprogram.h"
#include "pathloprogram.h"
#include "spotrelprogram.h"
#include "truvexprogram.h"

#include <QTest>

// The five programs, by name, for data-driven tests.
inline Tovik::Program programNamed(const QString &name)
{
    if (name == QLatin1String("gapwise"))
        return Gapwise::program();
    if (name == QLatin1String("pathlo"))
        return Pathlo::program();
    if (name == QLatin1String("spotrel"))
        return Spotrel::program();
    if (name == QLatin1String("mirrix"))
        return Mirrix::program();
    if (name == QLatin1String("truvex"))
        return Truvex::program();
    qFatal("unknown program %s", qPrintable(name));
}

inline const QStringList programNames = {QStringLiteral("gapwise"), QStringLiteral("pathlo"),
                                         QStringLiteral("spotrel"), QStringLiteral("mirrix"),
                                         QStringLiteral("truvex")};

inline void addProgramRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : programNames)
        QTest::newRow(qPrintable(name)) << name;
}
