// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathloscreen.h"

#include "screens/feedback.h"

using namespace Tovik;

namespace Pathlo {

PathloScreen::PathloScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(programIdentity(ProgramId::Pathlo), frameConfig(), services, parent)
{
}

FrameConfig PathloScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({2, 3, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    return config;
}

void PathloScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    showPositionCaptions(levelctr, exerctr);
}

} // namespace Pathlo
