// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/feedback.h"

namespace Tovik {

// Finish is tested first; with six ticks, tick 0 gives Nothing, 1 HideRight, 2 ShowRight, 3
// HideRight, 4 ShowRight, 5 Finish, and any later tick Nothing.
FeedbackStep feedbackStep(int tick, int feedbackTicks)
{
    if (tick == feedbackTicks - 1)
        return FeedbackStep::Finish;
    if (tick <= 0 || tick >= feedbackTicks)
        return FeedbackStep::Nothing;
    return tick % 2 == 1 ? FeedbackStep::HideRight : FeedbackStep::ShowRight;
}

} // namespace Tovik
