// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/exercisescreen.h"

#include <array>

namespace Tovik {
class AnswerEntry;
}

namespace Gapwise {

class GapPicture;

// The exercise screen of gapwise: one picture per exercise, the grey box the
// missing items are typed into and its Enter button.
class GapwiseScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit GapwiseScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

    // Judges the text of the box; source is the control that submitted it
    // (the box for the Enter key, the Enter button for a click).
    void submitAnswer(QWidget *source);

protected:
    void clearExercise() override;
    void presentExercise(qint16 level, qint16 exercise) override;
    void chooseInputControl() override;
    void stopAnswerInput() override;
    void wrongAnswerSteps() override;
    void showEvent(QShowEvent *event) override;

private:
    Tovik::AnswerEntry *m_tbEntry = nullptr;
    QPushButton *m_cmdEnter = nullptr;
    std::array<std::array<GapPicture *, 5>, 5> m_imgEx{};
    bool m_shown = false;
};

} // namespace Gapwise
