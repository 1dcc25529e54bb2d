// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/feedback.h"

namespace Tovik {

FeedbackStep feedbackStep(int timerctr, int feedbackTicks)
{
    if (timerctr == feedbackTicks - 1)
        return FeedbackStep::Finish;
    if (timerctr <= 0 || timerctr >= feedbackTicks)
        return FeedbackStep::Nothing;
    return timerctr % 2 == 1 ? FeedbackStep::HideRight : FeedbackStep::ShowRight;
}

} // namespace Tovik
