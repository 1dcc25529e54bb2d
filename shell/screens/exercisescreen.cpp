// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercisescreen.h"

#include "input/clickrecognizer.h"
#include "input/keypress.h"
#include "pictures/picturebox.h"
#include "screens/feedback.h"
#include "screens/stepfield.h"
#include "sound/soundplayer.h"
#include "typing/answertext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace Tovik {

namespace {
const QColor white(255, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
} // namespace

ExerciseScreen::ExerciseScreen(const ProgramIdentity &identity, const FrameConfig &config,
                               const Services &services, QWidget *parent)
    : ProgramScreen(identity, services, parent), m_config(config)
{
    // The object name is "frm", then the program name with its first letter upper-cased, then "1":
    // the name "spotrel" gives "frmSpotrel1".
    setObjectName(QStringLiteral("frm%1").arg(identity.name.left(1).toUpper() + identity.name.mid(1)) +
                  QStringLiteral("1"));

    m_lblLevel = makeLabel(QStringLiteral("lblLevel"), QString(), white);
    place(m_lblLevel, QRect(120, 120, 2625, 840), 36, Sizing::Fit);
    m_lblExercise = makeLabel(QStringLiteral("lblExercise"), QString(), white);
    place(m_lblExercise, QRect(120, 1080, 2025, 480), 20.25, Sizing::Fit);
    for (int i = 0; i < 2; ++i) {
        m_lblInstruction[i] = makeLabel(QStringLiteral("lblInstruction(%1)").arg(i), QString(), green);
        m_lblInstruction[i]->setAlignment(Qt::AlignCenter);
        place(m_lblInstruction[i], config.instructionBox[i], 18, Sizing::FitCentred);
    }

    // The right and wrong pictures share one rectangle, so rightAnswer and wrongAnswer each show
    // one of them and hide the other.
    m_imgRight = makePicture(QStringLiteral("imgRight"), int(Art::Picture::GoodJob), 0,
                             QStringLiteral("Good Job !!!"), false);
    place(m_imgRight, QRect(0, 3000, 2775, 1335));
    m_imgRight->hide();
    m_imgWrong = makePicture(QStringLiteral("imgWrong"), int(Art::Picture::TryAgain), 0,
                             QStringLiteral("Try Again"), false);
    place(m_imgWrong, QRect(0, 3000, 2775, 1335));
    m_imgWrong->hide();

    // The icon's click leaves the screen through onReturnToMain, which stops the feedback timer
    // first.
    auto *icon = makePicture(QStringLiteral("imgIcon"), int(Art::Picture::ReturnIcon), 0,
                             QStringLiteral("Return to Main"), true);
    icon->setToolTip(QStringLiteral("Return to Main"));
    place(icon, QRect(240, 5760, 2250, 2430));
    connect(icon, &PictureBox::clicked, this, &ExerciseScreen::onReturnToMain);
    m_imgIcon = icon;

    m_tbPrev =
        makeStepField(QStringLiteral("tbPrev"), QStringLiteral("<  Prev"), QRect(3960, 7920, 1575, 495));
    m_tbNext =
        makeStepField(QStringLiteral("tbNext"), QStringLiteral("Next  >"), QRect(7440, 7920, 1575, 495));
    // Watched after the screen's own filter, so it sees every mouse event
    // first and drops the second press of a double click.
    auto *stepClicks = new ClickRecognizer(this);
    stepClicks->watch(m_tbPrev, ClickRecognizer::Delivery::PassOn);
    stepClicks->watch(m_tbNext, ClickRecognizer::Delivery::PassOn);
    // Each recognised click on a step field moves one position, as Enter on that field does.
    connect(stepClicks, &ClickRecognizer::clicked, this, [this](QWidget *field) {
        if (field == m_tbNext)
            stepNext();
        else if (field == m_tbPrev)
            stepPrev();
    });

    m_cmdExit =
        makeButton(QStringLiteral("cmdExit"), QStringLiteral("Quit"), QStringLiteral("Exit the Program"));
    place(m_cmdExit, QRect(10200, 6840, 1455, 735), 20.25);
    connect(m_cmdExit, &QPushButton::clicked, this, &ProgramScreen::onQuitClicked);

    // The base constructor makes the printer picture before all these widgets, and Qt stacks later
    // siblings on top, so the picture is raised again to stay uncovered.
    m_imgPrt->raise();
    setTabOrder(m_tbPrev, m_tbNext);
    setTabOrder(m_tbNext, m_cmdExit);

    // Timer1 drives only the right-answer feedback, one tick every feedbackTickInterval
    // milliseconds; rightAnswer starts it, and the Finish tick or stopTimers stops it.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(feedbackTickInterval);
    connect(m_timer1, &QTimer::timeout, this, &ExerciseScreen::timer1Tick);
}

QLineEdit *ExerciseScreen::makeStepField(const QString &name, const QString &text, const QRect &twips)
{
    // The step fields act as buttons: no frame, no context menu and no dragging, so only what
    // eventFilter lets through reaches them.
    auto *field = new StepField(text, this);
    field->setObjectName(name);
    field->setAccessibleName(text.simplified());
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setDragEnabled(false);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, yellow);
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    pal.setColor(QPalette::Disabled, QPalette::Text, yellow.darker(160));
    field->setPalette(pal);
    useCustomPointer(field);
    field->installEventFilter(this);
    place(field, twips, 20.25);
    return field;
}

// The folder is read before any sound can play, and printer discovery starts before
// showPrintIconIfPrinter, so the icon follows the discovery's answer whenever that comes.
void ExerciseScreen::load()
{
    stopTimers();
    loadProgramFolder();
    loadPrinterPresence();
    clearExercise();
    setCursor(Art::customCursor());
    for (QLabel *label : {m_lblInstruction[0], m_lblInstruction[1], m_lblLevel, m_lblExercise})
        setLabelBackground(label, screenBlue);
    for (QLineEdit *field : {m_tbPrev, m_tbNext}) {
        QPalette pal = field->palette();
        pal.setColor(QPalette::Base, screenBlue);
        field->setPalette(pal);
    }
    showPrintIconIfPrinter();
    m_level = 0;
    m_exercise = 0;
    presentExercise(m_level, m_exercise);
}

void ExerciseScreen::showPosition(qint16 level, qint16 exercise)
{
    // The position is taken as given and handed to presentExercise unchanged; a later Prev or Next
    // from a position outside the set goes to the first one.
    stopTimers();
    m_level = level;
    m_exercise = exercise;
    presentCurrent();
}

void ExerciseScreen::presentCurrent()
{
    // clearExercise re-enables the controls and forgets the expected answer before the program
    // presents the new exercise; the feedback pictures are hidden last.
    clearExercise();
    presentExercise(m_level, m_exercise);
    chooseInputControl();
    m_imgRight->hide();
    m_imgWrong->hide();
}

void ExerciseScreen::clearExercise()
{
    m_tbPrev->setEnabled(true);
    m_tbNext->setEnabled(true);
    m_cmdExit->setEnabled(true);
    m_expectedAnswer.clear();
}

void ExerciseScreen::chooseInputControl()
{
    // By default Prev takes the keyboard, with its caret at the start; an override can choose the
    // program's own control.
    m_tbPrev->setFocus(Qt::OtherFocusReason);
    m_tbPrev->setCursorPosition(0);
}

void ExerciseScreen::showPositionCaptions(qint16 level, qint16 exercise)
{
    // Positions count from 0 but captions count from 1: level 0, exercise 4 reads "Level  1" and
    // "Exercise  5".
    setCaption(m_lblLevel, QStringLiteral("Level  %1").arg(level + 1));
    m_lblLevel->setAccessibleName(m_lblLevel->text().simplified());
    setCaption(m_lblExercise, QStringLiteral("Exercise  %1").arg(exercise + 1));
    m_lblExercise->setAccessibleName(m_lblExercise->text().simplified());
}

void ExerciseScreen::setInstructions(const QString &first, const QString &second)
{
    setCaption(m_lblInstruction[0], first);
    setCaption(m_lblInstruction[1], second);
    m_lblInstruction[0]->setAccessibleName(first);
    m_lblInstruction[1]->setAccessibleName(second);
}

void ExerciseScreen::stopTimers()
{
    m_timer1->stop();
}

void ExerciseScreen::rightAnswer()
{
    // Prev, Next and Quit stay disabled until the Finish tick's presentCurrent runs clearExercise.
    m_tbPrev->setEnabled(false);
    m_tbNext->setEnabled(false);
    m_cmdExit->setEnabled(false);
    stopAnswerInput();
    m_imgRight->show();
    m_imgWrong->hide();
    // The position advances now, not when the feedback ends, so level() and exercise() already
    // name the next exercise: with five exercises per level, level 0 exercise 4 becomes level 1
    // exercise 0.
    m_config.positions.next(m_level, m_exercise);
    m_feedbackTick = 0;
    m_timer1->start();
    playSound(QStringLiteral("right.wav"));
}

void ExerciseScreen::wrongAnswer()
{
    // A wrong answer runs no timer: the position stays and the controls stay enabled.
    m_imgRight->hide();
    m_imgWrong->show();
    wrongAnswerSteps();
    playSound(QStringLiteral("wrong.wav"));
}

void ExerciseScreen::judgeTypedAnswer(QWidget *source, const QString &typed)
{
    // The right-answer feedback runs later on the timer, so the busy pointer covers only the
    // judging and the feedback steps taken at once.
    setBusy(source);
    if (isRightAnswer(typed, m_expectedAnswer))
        rightAnswer();
    else
        wrongAnswer();
    setIdle(source);
}

void ExerciseScreen::playSound(const QString &fileName)
{
    // Nothing plays without a player; the program folder ends in one separator, so the file name
    // is appended directly.
    if (services().sound)
        services().sound->play(programFolder() + fileName);
}

void ExerciseScreen::timer1Tick()
{
    // Each tick is judged before it is counted: with six ticks at 500 ms, ticks 1 to 4 hide and
    // show the picture in turn, and tick 5, at 3.0 s, presents the next exercise.
    switch (feedbackStep(m_feedbackTick, m_config.feedbackTicks)) {
    case FeedbackStep::Nothing:
        break;
    case FeedbackStep::HideRight:
        m_imgRight->hide();
        break;
    case FeedbackStep::ShowRight:
        m_imgRight->show();
        break;
    case FeedbackStep::Finish:
        // The timer is stopped before presentCurrent, which shows the exercise that rightAnswer
        // already moved to.
        m_timer1->stop();
        presentCurrent();
        break;
    }
    ++m_feedbackTick;
}

void ExerciseScreen::stepNext()
{
    // Stopping the timer first keeps a pending feedback tick from presenting once more after the
    // step.
    stopTimers();
    m_config.positions.next(m_level, m_exercise);
    presentCurrent();
}

void ExerciseScreen::stepPrev()
{
    stopTimers();
    m_config.positions.prev(m_level, m_exercise);
    presentCurrent();
}

void ExerciseScreen::onReturnToMain()
{
    stopTimers();
    // The screen and the icon show the hourglass while the signal's receiver handles the request.
    setBusy(m_imgIcon);
    Q_EMIT returnToMainRequested();
}

bool ExerciseScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two step fields are handled here; every other watched object goes to the base
    // filter.
    if (watched != m_tbPrev && watched != m_tbNext)
        return ProgramScreen::eventFilter(watched, event);
    auto *field = static_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!field->isEnabled())
            return true;
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (keyPressOf(key->key(), key->text())) {
        case KeyPress::None:
            // Shift, arrows, function keys and the like are no key press.
            // Tab and Backtab still move the keyboard between controls;
            // nothing else reaches the read-only field, so its caret stays
            // at the start.
            return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        case KeyPress::Enter:
            stopTimers();
            if (field == m_tbNext)
                stepNext();
            else
                stepPrev();
            return true;
        // Any other character is swallowed, so the field's text never changes.
        case KeyPress::Character:
            stopTimers();
            return true;
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The click recogniser has made the click of it and given the field
        // the keyboard, as a button would; the field itself would start a
        // text selection.
        return true;
    default:
        return ProgramScreen::eventFilter(watched, event);
    }
}

} // namespace Tovik
