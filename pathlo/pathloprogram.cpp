// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathloprogram.h"

#include "pathloscreen.h"
#include "screens/titlescreen.h"

using namespace Tovik;

namespace Pathlo {

namespace {

void buildTitleSample(TitleScreen &title)
{
    title.addSamplePicture(Art::Picture::PathloSample, QRect(8880, 720, 2055, 1695));
}

} // namespace

const ProgramIdentity &programIdentity()
{
    static const ProgramIdentity identity = [] {
        ProgramIdentity made{QStringLiteral("pathlo"),
                             QStringLiteral("Tovik KVR   -   Pathlo?"),
                             QStringLiteral("Pathlo?"),
                             QRect(600, 480, 6615, 1860),
                             39.75,
                             {}};
        Worksheet sheet =
            standardWorksheet(QStringLiteral("Pathlo?"), QStringLiteral("Tovik KVR   -   Pathlo?"));
        // Two exercises at level 1 and three at level 2, spread around the
        // level's middle row, where its number stands; a taller sheet.
        sheet.size = QSize(11880, 9330);
        sheet.rows = {{1, 1, 1800}, {1, 2, 2280}, {2, 1, 3240}, {2, 2, 3480}, {2, 3, 3720}};
        for (int level = 3; level <= 5; ++level)
            for (int exercise = 1; exercise <= 5; ++exercise)
                sheet.rows.append({level, exercise, worksheetRowTop(level, exercise)});
        made.worksheet = sheet;
        return made;
    }();
    return identity;
}

Program program()
{
    Program program;
    program.identity = programIdentity();
    program.buildTitleSample = buildTitleSample;
    program.createExerciseScreen = [](const Services &services, QWidget *parent) -> ExerciseScreen * {
        return new PathloScreen(services, parent);
    };
    return program;
}

} // namespace Pathlo
