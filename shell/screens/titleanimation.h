// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Tovik {

enum class Eye : qint8 { None = -1, Left, Centre, Right };

// One tick of the title animation. Ticks 1..7 reveal figure frames 1..7 while
// the eye looks right, ahead, left, ahead; the eighth tick ends the animation.
struct TitleStep
{
    bool finished = false; // the end state: timer off, title and sample shown
    qint16 showFrame = 0;  // figure frame to show (0: none)
    qint16 hideFrame = 0;  // figure frame to hide (0: none)
    Eye hideEye = Eye::None;
    Eye showEye = Eye::None;
};

// Applies one tick to the two counters and says what the screen shows.
TitleStep titleTick(qint16 &figureFrame, qint16 &eyeStep);

inline constexpr int titleTickInterval = 1000;
inline constexpr qint16 lastFigureFrame = 7;

} // namespace Tovik
