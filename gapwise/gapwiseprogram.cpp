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

Program program()
{
    Program program;
    program.identity = programIdentity(ProgramId::Gapwise);
    program.buildTitleSample = buildTitleSample;
    program.createExerciseScreen = [](const Services &services, QWidget *parent) -> ExerciseScreen * {
        return new GapwiseScreen(services, parent);
    };
    return program;
}

} // namespace Gapwise
