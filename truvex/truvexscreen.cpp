// SPDX-License-Identifier: GPL-3.0-or-later
#include "truvexscreen.h"

#include "screens/feedback.h"

using namespace Tovik;

namespace Truvex {

TruvexScreen::TruvexScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(programIdentity(ProgramId::Truvex), frameConfig(), services, parent)
{
}

FrameConfig TruvexScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = longFeedbackTicks;
    return config;
}

void TruvexScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    showPositionCaptions(levelctr, exerctr);
}

} // namespace Truvex
