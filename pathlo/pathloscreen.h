// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"
#include "screens/exercisescreen.h"

#include <array>
#include <vector>

namespace Tovik {
class AnswerEntry;
}

namespace Pathlo {

class DotShape;
class MatchPicture;
class ShapeButton;

// The exercise screen of pathlo: the dot figures with their running trail
// and the shape buttons on levels 1 and 2, the letter-number pictures with
// the grey box and its Enter button on levels 3 to 5.
class PathloScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit PathloScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

    void stopTimers() override;

    // Tick handler of Timer2: the trail moves one dot on. Where the trail
    // stands (the dot its next tick starts from).
    void timer2Tick();
    qint16 trailPosition() const { return m_trailPosition; }
    // Click handler of the shape buttons.
    void shapeClicked(Pathlo::Shape shape);
    // Judges the text of the box; source is the control that submitted it.
    void submitAnswer(QWidget *source);

    // A dot of imgEx0 or imgEx1; null outside the arrays.
    DotShape *dot(int array, qint16 index) const;

protected:
    void clearExercise() override;
    void presentExercise(qint16 level, qint16 exercise) override;
    void chooseInputControl() override;
    void stopAnswerInput() override;
    void wrongAnswerSteps() override;

private:
    void enableLevelButtons(qint16 level, bool enabled);
    void showDot(int array, qint16 index, bool shown);

    std::array<std::vector<DotShape *>, dotArrayCount> m_dots;
    std::array<ShapeButton *, shapeCount> m_shapeButtons{};
    std::array<std::array<MatchPicture *, 5>, matchingLevels> m_pictures{};
    Tovik::AnswerEntry *m_tbEntry = nullptr;
    QPushButton *m_cmdEnter = nullptr;
    QTimer *m_timer2 = nullptr;
    qint16 m_trailPosition = 0;
};

} // namespace Pathlo
