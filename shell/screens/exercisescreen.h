// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/positionset.h"
#include "screens/programscreen.h"

class QLineEdit;
class QTimer;

namespace Tovik {

// What a program tells the exercise frame about itself.
struct FrameConfig
{
    PositionSet positions = fullPositionSet;
    int feedbackTicks = 6;
    QRect instructionBox[2] = {QRect(3645, 240, 5625, 435), QRect(3645, 720, 5625, 435)};
};

// The exercise screen shared by every program: the position with its
// captions, Prev and Next, the right- and wrong-answer feedback, "Return to
// Main" and Quit. A program supplies clearExercise, presentExercise and its
// choice of the input control, and judges its answers itself.
class ExerciseScreen : public ProgramScreen
{
    Q_OBJECT
public:
    ExerciseScreen(const ProgramIdentity &identity, const FrameConfig &config, const Services &services,
                   QWidget *parent = nullptr);

    // The screen's load procedure: first exercise shown, feedback pictures
    // hidden. Called once by whoever shows the screen, after construction.
    void load();

    // The position on display (or, while the right-answer feedback runs, the
    // one that follows it).
    qint16 level() const { return m_level; }
    qint16 exercise() const { return m_exercise; }
    // Moves to a position and presents its exercise, as Prev and Next do.
    void showPosition(qint16 level, qint16 exercise);

    // What the exercise on display expects to be typed; empty where nothing
    // is typed.
    const QString &expectedAnswer() const { return m_expectedAnswer; }

    void stopTimers() override;

    // Tick handler of Timer1, the feedback timer, and the ticks it has run.
    void timer1Tick();
    int feedbackTick() const { return m_feedbackTick; }

    const FrameConfig &config() const { return m_config; }

protected:
    // Back to the state with no exercise shown. Overrides call this first.
    virtual void clearExercise();
    // Captions, instructions, material and expected answer of the position.
    virtual void presentExercise(qint16 level, qint16 exercise) = 0;
    // Which control takes the keyboard once an exercise is presented.
    virtual void chooseInputControl();
    // Stops the program's own answer input while feedback runs.
    virtual void stopAnswerInput() {}
    // The program's own steps of a wrong answer: after "Try Again" is shown,
    // before the wrong sound is asked for.
    virtual void wrongAnswerSteps() {}

    void showPositionCaptions(qint16 level, qint16 exercise);
    void setInstructions(const QString &first, const QString &second);

    // The two feedback sequences a program runs once it has judged an answer.
    void rightAnswer();
    void wrongAnswer();

    void setExpectedAnswer(const QString &answer) { m_expectedAnswer = answer; }
    // Judges a typed answer, as the box now shows it, against the expected
    // one: the very same characters. The control that handed it in shows the
    // hourglass meanwhile.
    void judgeTypedAnswer(QWidget *source, const QString &typed);

    void playSound(const QString &fileName);

    QLabel *m_lblLevel = nullptr;
    QLabel *m_lblExercise = nullptr;
    QLabel *m_lblInstruction[2] = {};
    QWidget *m_imgRight = nullptr;
    QWidget *m_imgWrong = nullptr;
    QWidget *m_imgIcon = nullptr;
    QLineEdit *m_tbPrev = nullptr;
    QLineEdit *m_tbNext = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QTimer *m_timer1 = nullptr;

private:
    // Presents the exercise at the current position.
    void presentCurrent();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void stepNext();
    void stepPrev();
    void onReturnToMain();
    QLineEdit *makeStepField(const QString &name, const QString &text, const QRect &twips);

    FrameConfig m_config;
    qint16 m_level = 0;
    qint16 m_exercise = 0;
    int m_feedbackTick = 0;
    QString m_expectedAnswer;
};

} // namespace Tovik
