// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/titleanimation.h"

namespace Tovik {

TitleStep titleTick(qint16 &figureFrame, qint16 &eyeStep)
{
    TitleStep step;
    // Checked before either counter changes, so the eighth tick and every later one leave both
    // counters as they are and only report the end.
    if (figureFrame >= lastFigureFrame) {
        step.finished = true;
        return step;
    }
    // A negative frame counts as 0. From the reset state this makes the first tick show frame 1
    // with hideFrame 0, which means there is nothing to hide yet.
    figureFrame = qMax<qint16>(figureFrame, 0) + 1;
    step.showFrame = figureFrame;
    step.hideFrame = figureFrame - 1;

    switch (eyeStep) {
    case 0:
        step.hideEye = Eye::Centre;
        step.showEye = Eye::Right;
        eyeStep = 1;
        break;
    case 1:
        step.hideEye = Eye::Right;
        step.showEye = Eye::Centre;
        eyeStep = 2;
        break;
    case 2:
        step.hideEye = Eye::Centre;
        step.showEye = Eye::Left;
        eyeStep = 3;
        break;
    // Covers step 3 and any out-of-range value, and returns the cycle to step 0.
    default:
        step.hideEye = Eye::Left;
        step.showEye = Eye::Centre;
        eyeStep = 0;
        break;
    }
    return step;
}

} // namespace Tovik
