// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tovik {

// What one tick of the right-answer feedback does: the "Good Job !!!" picture
// stays on for the first second, then blinks every half second, and the last
// tick presents the next exercise.
enum class FeedbackStep { Nothing, HideRight, ShowRight, Finish };

FeedbackStep feedbackStep(int tick, int feedbackTicks);

inline constexpr int feedbackTickInterval = 500;
inline constexpr int standardFeedbackTicks = 6; // 3.0 s
inline constexpr int longFeedbackTicks = 10;    // 5.0 s

} // namespace Tovik
