// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace Tovik {
class AppWindow;
class ExerciseScreen;
} // namespace Tovik

namespace Soak {

// What must hold after every event, whatever came before: one screen in the
// window; on the exercise screen a valid position whose captions name the
// exercise whose material is shown, the material of that one exercise alone,
// at most one of the right and wrong pictures, the frame locked while the
// right-answer feedback runs, and pathlo's trail of exactly three dots.
// Each check returns an empty string when it holds, else what is wrong.
class Invariants
{
public:
    QString check(Tovik::AppWindow *window);

    // Right-answer feedbacks seen starting (the feedback timer going from
    // stopped to running).
    int feedbacks() const { return m_feedbacks; }
    // After how many events each level (0..4) was on display.
    const std::array<qint64, 5> &eventsPerLevel() const { return m_eventsPerLevel; }

private:
    QString checkExercise(Tovik::ExerciseScreen *screen);

    bool m_feedbackRan = false;
    int m_feedbacks = 0;
    std::array<qint64, 5> m_eventsPerLevel{};
};

} // namespace Soak
