// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwisescreen.h"

#include "gappicture.h"
#include "gapwiseanswer.h"
#include "gapwisecontent.h"
#include "gapwiseprogram.h"
#include "screens/feedback.h"
#include "typing/answerentry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Tovik;

namespace Gapwise {

GapwiseScreen::GapwiseScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(Gapwise::programIdentity(), frameConfig(), services, parent)
{
    for (qint16 level = 0; level < levelCount; ++level) {
        for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
            auto *picture = new GapPicture(level, exercise, this);
            place(picture, pictureBox(level));
            picture->hide();
            m_imgEx[level][exercise] = picture;
        }
    }

    m_tbEntry = new AnswerEntry(this);
    m_tbEntry->setObjectName(QStringLiteral("tbEntry"));
    useCustomPointer(m_tbEntry);
    place(m_tbEntry, QRect(3120, 6960, 6720, 480), 20.25);

    m_cmdEnter =
        makeButton(QStringLiteral("cmdEnter"), QStringLiteral("Enter"), QStringLiteral("Process Entry"));
    place(m_cmdEnter, QRect(5760, 7680, 1455, 735), 20.25);
    m_tbEntry->setEnterButton(m_cmdEnter);
    connect(m_tbEntry, &AnswerEntry::submitted, this, &GapwiseScreen::submitAnswer);

    // The answer controls come first; the frame's own follow.
    setTabOrder(m_tbEntry, m_cmdEnter);
    setTabOrder(m_cmdEnter, m_tbPrev);
}

FrameConfig GapwiseScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = standardFeedbackTicks;
    config.instructionBox[0] = QRect(3360, 0, 5985, 435);
    config.instructionBox[1] = QRect(3240, 480, 6360, 435);
    return config;
}

void GapwiseScreen::clearExercise()
{
    ExerciseScreen::clearExercise();
    m_tbEntry->setAnswerInputEnabled(true);
    for (auto &level : m_imgEx) {
        for (QWidget *picture : level)
            picture->hide();
    }
}

void GapwiseScreen::presentExercise(qint16 level, qint16 exercise)
{
    if (!isPosition(level, exercise))
        return;
    showPositionCaptions(level, exercise);
    setInstructions(level == passageLevel ? QStringLiteral("Type the missing WORDS in")
                                          : QStringLiteral("Type the missing CHARACTERS in"),
                    QStringLiteral("the gray box below and click ENTER."));
    m_imgEx[level][exercise]->show();
    setExpectedAnswer(Gapwise::expectedAnswer(level, exercise));
    m_tbEntry->setTypedCase(typedCaseAt(level));
}

void GapwiseScreen::chooseInputControl()
{
    m_tbEntry->startTyping();
}

void GapwiseScreen::stopAnswerInput()
{
    m_tbEntry->setAnswerInputEnabled(false);
}

void GapwiseScreen::wrongAnswerSteps()
{
    // The box takes the keyboard with its whole text selected, so that the
    // next typing replaces the wrong answer.
    m_tbEntry->askAgain();
}

void GapwiseScreen::showEvent(QShowEvent *event)
{
    ExerciseScreen::showEvent(event);
    // On first display the first control of the tab order takes the keyboard,
    // as it would in a window of its own.
    if (!m_shown) {
        m_shown = true;
        if (m_tbEntry->isEnabled())
            m_tbEntry->setFocus(Qt::TabFocusReason);
    }
}

void GapwiseScreen::submitAnswer(QWidget *source)
{
    // Feedback runs: the answer was given and the box is closed.
    if (!m_tbEntry->isEnabled())
        return;
    const QString shown = normaliseAnswer(m_tbEntry->text(), level());
    if (shown != m_tbEntry->text())
        m_tbEntry->setText(shown);
    judgeTypedAnswer(source, m_tbEntry->text());
}

} // namespace Gapwise
