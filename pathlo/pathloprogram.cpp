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

Program program()
{
    Program program;
    program.identity = programIdentity(ProgramId::Pathlo);
    program.buildTitleSample = buildTitleSample;
    program.createExerciseScreen = [](const Services &services, QWidget *parent) -> ExerciseScreen * {
        return new PathloScreen(services, parent);
    };
    return program;
}

} // namespace Pathlo
