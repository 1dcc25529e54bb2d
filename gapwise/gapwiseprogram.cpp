// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwiseprogram.h"

#include "gapwisescreen.h"
#include "screens/titlescreen.h"

using namespace Tovik;

namespace Gapwise {

namespace {

void buildTitleSample(TitleScreen &title)
{
    title.addSamplePicture(Art::Picture::GapwiseSample, QRect(8880, 720, 2055, 1695));
}

} // namespace

const ProgramIdentity &programIdentity()
{
    static const ProgramIdentity identity = [] {
        ProgramIdentity made{QStringLiteral("gapwise"),
                             QStringLiteral("Tovik KVR   -   Gapwise?"),
                             QStringLiteral("Gapwise ?"),
                             QRect(360, 360, 6615, 1125),
                             39.75,
                             {}};
        Worksheet sheet =
            standardWorksheet(QStringLiteral("Gapwise?"), QStringLiteral("Tovik KVR   -   Gapwise?"));
        // The narrower header of gapwise, a little further right.
        sheet.header = QStringLiteral("Level   Exercise     Grade     Date Completed");
        sheet.headerLeft = 5640;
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
        return new GapwiseScreen(services, parent);
    };
    return program;
}

} // namespace Gapwise
