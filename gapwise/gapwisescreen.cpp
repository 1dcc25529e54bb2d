// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwisescreen.h"

#include "feedback.h"

using namespace Tovik;

namespace Gapwise {

GapwiseScreen::GapwiseScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(programIdentity(ProgramId::Gapwise), frameConfig(), services, parent)
{
}

FrameConfig GapwiseScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    return config;
}

void GapwiseScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    showPositionCaptions(levelctr, exerctr);
}

} // namespace Gapwise
