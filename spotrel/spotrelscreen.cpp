// SPDX-License-Identifier: GPL-3.0-or-later
#include "spotrelscreen.h"

#include "screens/feedback.h"
#include "spotrelcontent.h"
#include "spotrelprogram.h"

using namespace Tovik;

namespace Spotrel {

SpotrelScreen::SpotrelScreen(const Services &services, QWidget *parent)
    : PassageScreen(Spotrel::programIdentity(), frameConfig(), passageContent(), services, parent)
{
    // The second line is the exercise's own, set as each one is presented.
    setInstructions(QStringLiteral("Use the mouse to click on"), QString());
}

FrameConfig SpotrelScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    // Both lines centred on the axis of the first.
    config.instructionBox[0] = QRect(4215, 240, 4485, 435);
    config.instructionBox[1] = QRect(4215, 720, 4485, 435);
    return config;
}

PassageScreen::Content SpotrelScreen::passageContent()
{
    return {exercises(), passages(), levels(), nullptr};
}

} // namespace Spotrel
