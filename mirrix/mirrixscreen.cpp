// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrixscreen.h"

#include "mirrixcontent.h"
#include "mirrixprogram.h"
#include "screens/feedback.h"

using namespace Tovik;

namespace Mirrix {

namespace {

// A target is the same bold glyph as its neighbours, flipped about its own
// middle: same box, same weight, only its direction differs.
PassageView::Look targetsMirrored(const Fragment &fragment)
{
    return fragment.target ? PassageView::Look::Mirrored : PassageView::Look::Plain;
}

} // namespace

MirrixScreen::MirrixScreen(const Services &services, QWidget *parent)
    : PassageScreen(Mirrix::programIdentity(), frameConfig(), passageContent(), services, parent)
{
    // Fixed for every exercise: no row carries an instruction of its own.
    setInstructions(QStringLiteral("Use the mouse to click on all the"),
                    QStringLiteral("CHARACTERS facing the wrong way."));
}

FrameConfig MirrixScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    config.instructionBox[0] = QRect(3645, 240, 5625, 435);
    config.instructionBox[1] = QRect(3225, 720, 6390, 435);
    return config;
}

PassageScreen::Content MirrixScreen::passageContent()
{
    return {exercises(), passages(), levels(), targetsMirrored};
}

} // namespace Mirrix
