// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrixscreen.h"

#include "screens/feedback.h"

using namespace Tovik;

namespace Mirrix {

MirrixScreen::MirrixScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(programIdentity(ProgramId::Mirrix), frameConfig(), services, parent)
{
}

FrameConfig MirrixScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    return config;
}

void MirrixScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    showPositionCaptions(levelctr, exerctr);
}

} // namespace Mirrix
