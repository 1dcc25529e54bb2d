// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framewait.h"

#include "passage/passagescreen.h"

namespace TovikBench {

// The median time in milliseconds of judging one click on the exercise the
// screen presents, with its repaint: the first right answer, or the first
// fragment, which is wrong. Each round presents the exercise afresh first,
// untimed, so that every click really changes what is on screen.
inline double medianJudgeClick(Tovik::PassageScreen *screen, bool right)
{
    const Tovik::PassageExercise *row = screen->presented();
    return medianOfSteps(
        25,
        [screen](int) {
            screen->showPosition(screen->level(), screen->exercise());
            paintAndWaitForServer();
        },
        [screen, row, right](int) {
            screen->fragmentClicked(row->level, right ? row->answers[0] : qint16(row->first));
            paintAndWaitForServer();
        });
}

} // namespace TovikBench
