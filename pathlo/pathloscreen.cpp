// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathloscreen.h"

#include "dotshape.h"
#include "dottrail.h"
#include "matchpicture.h"
#include "pathloanswer.h"
#include "pathloprogram.h"
#include "pictures/picturebox.h"
#include "screens/feedback.h"
#include "shapebutton.h"
#include "typing/answerentry.h"
#include "typing/answertext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Tovik;

namespace Pathlo {

namespace {
// Both colours every dot is set back to when an exercise is cleared, so no colouring from one
// exercise carries into the next.
const QColor white(255, 255, 255);
} // namespace

// Every widget is made once here and hidden; presentExercise later shows only those that the
// current position needs.
PathloScreen::PathloScreen(const Services &services, QWidget *parent)
    : ExerciseScreen(Pathlo::programIdentity(), frameConfig(), services, parent)
{
    // m_pictures is indexed from firstMatchingLevel, so that level lands in row 0; levels below it
    // get no picture.
    for (qint16 level = firstMatchingLevel; level < levelCount; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise) {
            auto *picture = new MatchPicture(level, exercise, this);
            place(picture, matchPictureBox);
            picture->hide();
            m_pictures[std::size_t(level - firstMatchingLevel)][std::size_t(exercise)] = picture;
        }
    }
    // Each dot array has its own count of dots, so the rows of m_dots differ in length, and dot()
    // checks against each row's own size.
    for (int array = 0; array < dotArrayCount; ++array) {
        for (qint16 index = 0; index < dotsInArray[std::size_t(array)]; ++index) {
            auto *shape = new DotShape(array, index, this);
            place(shape, QRect(dotPosition(array, index), QSize(dotDiameter, dotDiameter)));
            shape->hide();
            m_dots[std::size_t(array)].push_back(shape);
        }
    }
    // Buttons are stored by the shape's value, not by their place in resetOrder, so
    // m_shapeButtons[std::size_t(shape)] finds a button directly.
    for (const Shape shape : resetOrder) {
        auto *button = new ShapeButton(shape, this);
        useCustomPointer(button);
        place(button, shapeButton(shape).box);
        button->hide();
        connect(button, &ShapeButton::clicked, this, &PathloScreen::shapeClicked);
        m_shapeButtons[std::size_t(shape)] = button;
    }

    m_tbEntry = new AnswerEntry(this);
    m_tbEntry->setObjectName(QStringLiteral("tbEntry"));
    m_tbEntry->setTypedCase(TypedCase::Upper);
    useCustomPointer(m_tbEntry);
    place(m_tbEntry, QRect(4560, 6600, 3720, 480), 20.25);
    m_tbEntry->hide();

    m_cmdEnter =
        makeButton(QStringLiteral("cmdEnter"), QStringLiteral("Enter"), QStringLiteral("Process Entry"));
    place(m_cmdEnter, QRect(5760, 7680, 1455, 735), 20.25);
    m_cmdEnter->hide();
    m_tbEntry->setEnterButton(m_cmdEnter);
    connect(m_tbEntry, &AnswerEntry::submitted, this, &PathloScreen::submitAnswer);

    // The answer controls come first; the frame's own follow.
    setTabOrder(m_tbEntry, m_cmdEnter);
    setTabOrder(m_cmdEnter, m_tbPrev);

    // Timer2 moves the trail on the dot levels. presentExercise starts it, and stopTimers or a
    // right shape stops it.
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(trailTickInterval);
    connect(m_timer2, &QTimer::timeout, this, &PathloScreen::timer2Tick);

    // Raised last, so it stands above every widget this constructor made before it.
    m_imgPrt->raise();
}

FrameConfig PathloScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet(exercisesPerLevel);
    config.feedbackTicks = standardFeedbackTicks;
    // Above the diamond's top dot, which stands higher than any picture.
    config.instructionBox[0] = QRect(3645, 0, 5625, 435);
    config.instructionBox[1] = QRect(3645, 480, 5625, 435);
    return config;
}

// Both the array and the index are checked. Any out-of-range pair gives null, which showDot then
// ignores.
DotShape *PathloScreen::dot(int array, qint16 index) const
{
    if (array < 0 || array >= dotArrayCount || index < 0 ||
        std::size_t(index) >= m_dots[std::size_t(array)].size())
        return nullptr;
    return m_dots[std::size_t(array)][std::size_t(index)];
}

void PathloScreen::showDot(int array, qint16 index, bool shown)
{
    if (DotShape *shape = dot(array, index))
        shape->setVisible(shown);
}

void PathloScreen::stopTimers()
{
    ExerciseScreen::stopTimers();
    m_timer2->stop();
}

// Controls of both kinds of level are reset, because the next exercise may be of either kind.
void PathloScreen::clearExercise()
{
    ExerciseScreen::clearExercise();
    m_cmdEnter->hide();
    for (const Shape shape : resetOrder)
        m_shapeButtons[std::size_t(shape)]->hide();
    m_tbEntry->hide();
    for (const auto &dots : m_dots) {
        for (DotShape *each : dots) {
            each->setColours(white, white);
            each->hide();
        }
    }
    for (auto &level : m_pictures) {
        for (MatchPicture *picture : level)
            picture->hide();
    }
}

// A dot level is recognised by figureAt giving a figure: the level's shape buttons and the first
// trail dots appear, and Timer2 runs. Otherwise the matching picture and the typed-answer controls
// appear, and the expected answer comes from the answer table.
void PathloScreen::presentExercise(qint16 level, qint16 exercise)
{
    if (!isPosition(level, exercise))
        return;
    showPositionCaptions(level, exercise);
    const std::array<QString, 2> lines = instructionLines(level);
    setInstructions(lines[0], lines[1]);
    if (const std::optional<Figure> figure = figureAt(level, exercise)) {
        for (const Shape shape : resetOrder) {
            // Only the buttons whose shapeButton entry names this level are shown.
            if (shapeButton(shape).level == level)
                m_shapeButtons[std::size_t(shape)]->show();
        }
        // The trail starts at the figure's first dot, and trailDots gives the dots that stand from
        // there before the first tick.
        m_trailPosition = figure->first;
        for (const qint16 index : trailDots(*figure, m_trailPosition))
            showDot(figure->array, index, true);
        m_timer2->start();
        return;
    }
    m_cmdEnter->setEnabled(true);
    m_cmdEnter->show();
    m_tbEntry->show();
    m_pictures[std::size_t(level - firstMatchingLevel)][std::size_t(exercise)]->show();
    setExpectedAnswer(Pathlo::expectedAnswer(level, exercise));
}

void PathloScreen::enableLevelButtons(qint16 level, bool enabled)
{
    for (const Shape shape : resetOrder) {
        if (shapeButton(shape).level == level)
            m_shapeButtons[std::size_t(shape)]->setEnabled(enabled);
    }
}

void PathloScreen::wrongAnswerSteps()
{
    // A typed answer: the box takes the keyboard with its whole text
    // selected, so that the next typing replaces the wrong answer.
    if (!m_tbEntry->isHidden())
        m_tbEntry->askAgain();
}

// On dot levels the level's buttons are enabled and the frame's own choice applies. On the others
// the box takes typing with its whole text selected, as after a wrong answer.
void PathloScreen::chooseInputControl()
{
    if (isDotLevel(level())) {
        enableLevelButtons(level(), true);
        ExerciseScreen::chooseInputControl();
        return;
    }
    m_cmdEnter->show();
    m_tbEntry->show();
    m_tbEntry->startTyping();
    m_tbEntry->setSelection(0, int(m_tbEntry->text().size()));
}

// Closes whichever input chooseInputControl opened for this kind of level.
void PathloScreen::stopAnswerInput()
{
    if (isDotLevel(level()))
        enableLevelButtons(level(), false);
    else
        m_tbEntry->setAnswerInputEnabled(false);
}

// The figure is looked up anew on each tick, so a tick at a position without a figure does
// nothing. Each tick hides one dot, shows another and stores where the next tick starts.
void PathloScreen::timer2Tick()
{
    const std::optional<Figure> figure = figureAt(level(), exercise());
    if (!figure)
        return;
    const TrailStep step = trailTick(*figure, m_trailPosition);
    showDot(figure->array, step.hide, false);
    showDot(figure->array, step.show, true);
    m_trailPosition = step.next;
}

void PathloScreen::shapeClicked(Shape shape)
{
    ShapeButton *button = m_shapeButtons[std::size_t(shape)];
    // While the screen is locked after a right answer nothing is judged.
    if (!button->isEnabled() || button->isHidden())
        return;
    setBusy(button);
    // On a right shape the trail stops and the whole figure stands at once. Each dot of its array
    // shows exactly when the figure contains it, which also hides any trail dot outside the
    // figure.
    if (isRightShape(shape, exercise())) {
        m_timer2->stop();
        const Figure &figure = figureOf(shape);
        for (qint16 index = 0; index < dotsInArray[std::size_t(figure.array)]; ++index)
            showDot(figure.array, index, figure.contains(index));
        rightAnswer();
    } else {
        wrongAnswer();
    }
    setIdle(button);
}

void PathloScreen::submitAnswer(QWidget *source)
{
    // The box is closed while feedback runs, and absent on the dot levels.
    if (!m_tbEntry->isEnabled() || m_tbEntry->isHidden())
        return;
    // The box is rewritten only when trimming changed its text, so the text that is judged is the
    // text the child sees.
    const QString trimmed = trimBlanks(m_tbEntry->text());
    if (trimmed != m_tbEntry->text())
        m_tbEntry->setText(trimmed);
    judgeTypedAnswer(source, m_tbEntry->text());
}

} // namespace Pathlo
