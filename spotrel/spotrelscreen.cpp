// SPDX-License-Identifier: GPL-3.0-or-later
#include "spotrelscreen.h"

#include "feedback.h"

using namespace Tovik;

namespace Spotrel {

SpotrelScreen::SpotrelScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(programIdentity(ProgramId::Spotrel), frameConfig(), services, parent)
{
}

FrameConfig SpotrelScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    return config;
}

void SpotrelScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    showPositionCaptions(levelctr, exerctr);
}

} // namespace Spotrel
