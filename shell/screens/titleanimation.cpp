// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/titleanimation.h"

namespace Tovik {

TitleStep titleTick(qint16 &boyctr, qint16 &eyeCtr)
{
    TitleStep step;
    if (boyctr >= lastFigureFrame) {
        step.finished = true;
        return step;
    }
    boyctr = qMax<qint16>(boyctr, 0) + 1;
    step.showFrame = boyctr;
    step.hideFrame = boyctr - 1;

    switch (eyeCtr) {
    case 0:
        step.hideEye = Eye::Centre;
        step.showEye = Eye::Right;
        eyeCtr = 1;
        break;
    case 1:
        step.hideEye = Eye::Right;
        step.showEye = Eye::Centre;
        eyeCtr = 2;
        break;
    case 2:
        step.hideEye = Eye::Centre;
        step.showEye = Eye::Left;
        eyeCtr = 3;
        break;
    default:
        step.hideEye = Eye::Left;
        step.showEye = Eye::Centre;
        eyeCtr = 0;
        break;
    }
    return step;
}

} // namespace Tovik
