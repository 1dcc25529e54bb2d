// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise frame driven through its controls, with a small program of
// its own: one label of material and two answer buttons.
#include "screens/exercisescreen.h"
#include "screens/screenbutton.h"
#include "sound/pulsesoundplayer.h"
#include "surface/glyphpictures.h"
#include "testing/controls.h"
#include "testing/pixels.h"
#include "testing/recordingsound.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {

// Records the sounds, and lets a test look at the screen at the moment each
// one is asked for.
class WatchingSound : public RecordingSound
{
public:
    // The hook runs only after the base class has taken the sound, so it sees the screen exactly
    // as it stood when the sound was asked for. wrongAnswerRunsProgramStepsBetweenPictureAndSound
    // relies on this to learn how far the wrong answer's steps had gone.
    void play(const QString &filePath) override
    {
        RecordingSound::play(filePath);
        if (onPlay)
            onPlay();
    }
    // Empty unless a test sets it; init clears it, so a hook set by one test never fires in the
    // next.
    std::function<void()> onPlay;
};

// The smallest program the frame can run: a single label of material, and public counters and
// flags that record each hook the frame calls, for the tests to read back.
class ProbeScreen : public ExerciseScreen
{
public:
    ProbeScreen(const FrameConfig &config, const Services &services)
        : ExerciseScreen(ProgramIdentity{QStringLiteral("probe"),
                                         QStringLiteral("Probe"),
                                         QStringLiteral("Probe"),
                                         QRect(600, 480, 6615, 1860),
                                         39.75,
                                         {}},
                         config, services)
    {
        // Named "material" so that the tests find it by name and everyControlHasAnAccessibleName
        // can leave it out.
        m_material = new QLabel(this);
        m_material->setObjectName(QStringLiteral("material"));
        place(m_material, QRect(3000, 2000, 6000, 2000), 36);
    }

    // The base runs first so the frame's own clearing still happens. initializeCalls then counts
    // every clear: a Next or Prev step adds exactly one, and a wrong answer adds none.
    void clearExercise() override
    {
        ExerciseScreen::clearExercise();
        m_material->hide();
        ++initializeCalls;
    }
    // Writes the zero-based position into the instruction line and the material. The second
    // exercise of the first level therefore reads "material 0.1", while the frame's captions read
    // "Exercise  2".
    void presentExercise(qint16 level, qint16 exercise) override
    {
        showPositionCaptions(level, exercise);
        setInstructions(QStringLiteral("Use the probe"),
                        QStringLiteral("on position %1.%2").arg(level).arg(exercise));
        setCaption(m_material, QStringLiteral("material %1.%2").arg(level).arg(exercise));
        m_material->show();
    }
    // Only records the call; rightAnswerLocksUntilFeedbackEnds checks that a right answer makes
    // it.
    void stopAnswerInput() override { answerInputStopped = true; }
    // A snapshot taken while the program's wrong-answer steps run: whether Try Again alone is up,
    // and how many sounds have been asked for so far. soundsAtSteps stays -1 when soundsSoFar was
    // never set; makeScreen sets it.
    void wrongAnswerSteps() override
    {
        ++wrongSteps;
        wrongShownAtSteps = m_imgWrong->isVisible() && !m_imgRight->isVisible();
        soundsAtSteps = soundsSoFar ? soundsSoFar() : -1;
    }

    // Let a test give an answer the way the program's own answer input would, without building any
    // input control.
    void answerRight() { rightAnswer(); }
    void answerWrong() { wrongAnswer(); }

    QLabel *m_material = nullptr;
    int initializeCalls = 0;
    bool answerInputStopped = false;
    int wrongSteps = 0;
    bool wrongShownAtSteps = false;
    qsizetype soundsAtSteps = -1;
    std::function<qsizetype()> soundsSoFar;
};

} // namespace

// Each test gets a fresh screen from init, loaded and shown on the first exercise. That is level
// 0, exercise 0 in the program's counting, and "Level  1", "Exercise  1" on the captions.
class TestExerciseFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void loadShowsFirstExerciseWithFrameControls();
    void frameColoursAndTexts();
    void feedbackTimerIntervalAndRunning();
    void feedbackTimerTicksByItselfToTheNextExercise();
    void nextAndPrevByClickAndEnter_data();
    void nextAndPrevByClickAndEnter();
    void otherKeysOnlyStopTheTimers();
    void quitIsFramedWhileItHoldsTheKeyboard_data();
    void quitIsFramedWhileItHoldsTheKeyboard();
    void rightAnswerLocksUntilFeedbackEnds_data();
    void rightAnswerLocksUntilFeedbackEnds();
    void rightAnswerAtLastExerciseWrapsToFirst();
    void wrongAnswerKeepsPositionAndShowsTryAgain();
    void wrongAnswerRunsProgramStepsBetweenPictureAndSound();
    void nextHidesTryAgain();
    void returnToMainDuringFeedbackStopsTicks();
    void quitStopsTimersFirst();
    void clicksDuringFeedbackAreIgnored();
    void missingSoundFilesStillGivePictureAndDefaultSound();
    void everyControlHasAnAccessibleName();
    void clickableControlsShowTheProgramsPointer();
    void captionsCopyLargeGlyphsFromPictures_data();
    void captionsCopyLargeGlyphsFromPictures();

private:
    // Replaces m_screen, so a test that calls it again, for another tick count, destroys the
    // screen init made. The folder is given without a trailing separator, and load adds one:
    // sounds become "/opt/probe/right.wav". soundsSoFar is wired before load so that no later hook
    // call misses it.
    ProbeScreen *makeScreen(int feedbackTicks = 6);
    // Finds a child of the current screen by its object name.
    template <typename T = QWidget> T *child(const char *name)
    {
        return Testing::control<T>(m_screen.get(), name);
    }
    QString levelCaption() { return child<QLabel>("lblLevel")->text(); }
    QString exerciseCaption() { return child<QLabel>("lblExercise")->text(); }

    // Declared before m_screen, so m_screen is destroyed first. The services of each screen point
    // at m_sound, which therefore outlives them.
    WatchingSound m_sound;
    std::unique_ptr<ProbeScreen> m_screen;
};

ProbeScreen *TestExerciseFrame::makeScreen(int feedbackTicks)
{
    FrameConfig config;
    config.feedbackTicks = feedbackTicks;
    Services services;
    services.sound = &m_sound;
    services.programFolder = [] { return QStringLiteral("/opt/probe"); };
    m_screen = std::make_unique<ProbeScreen>(config, services);
    m_screen->soundsSoFar = [this] { return m_sound.played.size(); };
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    return m_screen.get();
}

// Clearing the recorded sounds and the hook before makeScreen keeps every test's sound list free
// of anything an earlier test played.
void TestExerciseFrame::init()
{
    m_sound.played.clear();
    m_sound.onPlay = nullptr;
    makeScreen();
}

void TestExerciseFrame::cleanup()
{
    m_screen.reset();
}

void TestExerciseFrame::loadShowsFirstExerciseWithFrameControls()
{
    QCOMPARE(levelCaption(), QStringLiteral("Level  1"));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  1"));
    QCOMPARE(child<QLabel>("material")->text(), QStringLiteral("material 0.0"));
    QVERIFY(child<QLabel>("material")->isVisible());
    // "/opt/probe" came from the services; load added the one trailing separator.
    QCOMPARE(m_screen->programFolder(), QStringLiteral("/opt/probe/"));
    QVERIFY(!child("imgRight")->isVisible());
    QVERIFY(!child("imgWrong")->isVisible());
    QVERIFY(!child("imgPrt")->isVisible()); // no printer known
    QVERIFY(child("imgIcon")->isVisible());
    QCOMPARE(child("imgIcon")->toolTip(), QStringLiteral("Return to Main"));
    QCOMPARE(child<QPushButton>("cmdExit")->text(), QStringLiteral("Quit"));
    QCOMPARE(child("cmdExit")->toolTip(), QStringLiteral("Exit the Program"));
    QVERIFY(child("tbPrev")->isEnabled());
    QVERIFY(child("tbNext")->isEnabled());
    QVERIFY(child("cmdExit")->isEnabled());
    // The feedback timer stays idle until an answer starts it.
    QVERIFY(!child<QTimer>("Timer1")->isActive());
}

void TestExerciseFrame::frameColoursAndTexts()
{
    // Pure blue; the screen, the captions' background and the step fields' base all use it.
    const QColor blue(0, 0, 255);
    QCOMPARE(m_screen->palette().color(QPalette::Window), blue);
    auto *level = child<QLabel>("lblLevel");
    QCOMPARE(level->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(level->palette().color(QPalette::Window), blue);
    QVERIFY(level->font().bold());
    auto *instruction = child<QLabel>("lblInstruction(0)");
    QCOMPARE(instruction->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(instruction->text(), QStringLiteral("Use the probe"));
    QCOMPARE(child<QLabel>("lblInstruction(1)")->text(), QStringLiteral("on position 0.0"));
    // Both instruction lines are centred on one vertical axis.
    QVERIFY(qAbs(instruction->geometry().center().x() -
                 child("lblInstruction(1)")->geometry().center().x()) <= 1);
    for (const char *name : {"tbPrev", "tbNext"}) {
        auto *field = child<QLineEdit>(name);
        QVERIFY(field->isReadOnly());
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->palette().color(QPalette::Text), QColor(255, 255, 0));
        QCOMPARE(field->palette().color(QPalette::Base), blue);
    }
    QCOMPARE(child<QLineEdit>("tbPrev")->text(), QStringLiteral("<  Prev"));
    QCOMPARE(child<QLineEdit>("tbNext")->text(), QStringLiteral("Next  >"));
    // The level caption's font is to the exercise caption's as 36 to 20.25.
    const qreal ratio = level->font().pointSizeF() / child("lblExercise")->font().pointSizeF();
    // 36 / 20.25 is about 1.778; the comparison allows 0.01 either way.
    QVERIFY2(qAbs(ratio - 36 / 20.25) < 0.01, qPrintable(QString::number(ratio)));
}

// A tick every 500 ms, and a right answer starts the ticking.
void TestExerciseFrame::feedbackTimerIntervalAndRunning()
{
    auto *timer = child<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 500);
    m_screen->answerRight();
    QVERIFY(timer->isActive());
}

void TestExerciseFrame::feedbackTimerTicksByItselfToTheNextExercise()
{
    // No tick handler called here: the timer itself must bring the feedback
    // to its end and present the next exercise.
    auto *timer = child<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 500);
    m_screen->answerRight();
    QVERIFY(child("imgRight")->isVisible());
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  1"));
    // Six ticks of 500 ms take about 3 s, well inside the 10000 ms limit.
    QTRY_COMPARE_WITH_TIMEOUT(exerciseCaption(), QStringLiteral("Exercise  2"), 10000);
    // The tick counter has reached feedbackTicks, 6, which ends the feedback.
    QCOMPARE(m_screen->feedbackTick(), qint16(6));
    QVERIFY(!timer->isActive());
    QVERIFY(!child("imgRight")->isVisible());
    QVERIFY(child("tbNext")->isEnabled());
    QCOMPARE(child<QLabel>("material")->text(), QStringLiteral("material 0.1"));
}

// From level 1, exercise 1, Next stays in the level. Prev crosses back to the last level and lands
// on its first exercise, not its last.
void TestExerciseFrame::nextAndPrevByClickAndEnter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("exercise");
    QTest::newRow("click Next") << u"tbNext"_s << false << u"Level  1"_s << u"Exercise  2"_s;
    QTest::newRow("Enter on Next") << u"tbNext"_s << true << u"Level  1"_s << u"Exercise  2"_s;
    QTest::newRow("click Prev wraps to level 5") << u"tbPrev"_s << false << u"Level  5"_s << u"Exercise  1"_s;
    QTest::newRow("Enter on Prev wraps to level 5")
        << u"tbPrev"_s << true << u"Level  5"_s << u"Exercise  1"_s;
}

// For the key rows the field takes the keyboard first, so Return reaches it. Either way a single
// step must clear the exercise exactly once.
void TestExerciseFrame::nextAndPrevByClickAndEnter()
{
    QFETCH(QString, field);
    QFETCH(bool, byKey);
    auto *control = m_screen->findChild<QLineEdit *>(field);
    const int before = m_screen->initializeCalls;
    if (byKey) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
    }
    QTEST(levelCaption(), "level");
    QTEST(exerciseCaption(), "exercise");
    QCOMPARE(m_screen->initializeCalls, before + 1);
    // The field stays a button: its text never changes, nothing is selected.
    QVERIFY(!control->hasSelectedText());
    QCOMPARE(control->text(),
             field == QLatin1String("tbNext") ? QStringLiteral("Next  >") : QStringLiteral("<  Prev"));
}

// Quit's frame needs the keyboard and an enabled button. A right answer disables Quit while it
// keeps the keyboard, so that row expects no frame.
void TestExerciseFrame::quitIsFramedWhileItHoldsTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("framed");
    // The keyboard starts on Prev; Tab goes on to Next, then Quit.
    QTest::newRow("keyboard on Next") << 1 << false << false;
    QTest::newRow("Tab to Quit") << 2 << false << true;
    QTest::newRow("Tab to Quit, then a right answer locks it") << 2 << true << false;
}

void TestExerciseFrame::quitIsFramedWhileItHoldsTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(bool, locked);
    QFETCH(bool, framed);
    // Only an active window takes keyboard focus, and without it Tab moves nothing.
    QApplication::setActiveWindow(m_screen.get());
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *quit = child<QPushButton>("cmdExit");
    // Two Tabs are needed: Prev goes to Next, and Next to Quit.
    QCOMPARE(quit->hasFocus(), tabs == 2);
    if (locked)
        m_screen->answerRight();
    const QImage shown = m_screen->grab().toImage();
    // Widget coordinates are multiplied by the image's device pixel ratio to reach its pixels on
    // high-density screens.
    const qreal ratio = shown.devicePixelRatio();
    // Just inside the button's edge, on all four sides.
    const QRect box = quit->geometry();
    // The frame is at least 2 pixels wide and drawn inside the button's edge. A point one pixel in
    // from each side therefore falls on it whenever it is shown.
    for (const QPoint at :
         {QPoint(box.left() + 1, box.center().y()), QPoint(box.right() - 1, box.center().y()),
          QPoint(box.center().x(), box.top() + 1), QPoint(box.center().x(), box.bottom() - 1)}) {
        const QColor colour = shown.pixelColor(at * ratio);
        QVERIFY2((colour == ScreenButton::focusColour) == framed, qPrintable(colour.name()));
    }
}

void TestExerciseFrame::otherKeysOnlyStopTheTimers()
{
    // A key reaching Next while feedback runs (only possible through focus
    // games, since feedback disables it) must stop the ticks, nothing else.
    child<QTimer>("Timer1")->start();
    auto *next = child<QLineEdit>("tbNext");
    next->setFocus();
    // Printable, editing and Escape keys, then typed text. None may edit the field, move the
    // position or do anything but stop the ticks.
    for (int key : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Backspace), int(Qt::Key_Delete),
                    int(Qt::Key_Escape)})
        QTest::keyClick(next, Qt::Key(key));
    QTest::keyClicks(next, QStringLiteral("hello"));
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    QCOMPARE(next->text(), QStringLiteral("Next  >"));
    QCOMPARE(levelCaption(), QStringLiteral("Level  1"));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  1"));
}

// At 500 ms a tick, 6 ticks last 3.0 s and 10 ticks 5.0 s.
void TestExerciseFrame::rightAnswerLocksUntilFeedbackEnds_data()
{
    QTest::addColumn<int>("ticks");
    QTest::newRow("3.0 s") << 6;
    QTest::newRow("5.0 s (truvex)") << 10;
}

void TestExerciseFrame::rightAnswerLocksUntilFeedbackEnds()
{
    QFETCH(int, ticks);
    // Rebuilds the screen with this row's tick count, in place of the default 6 from init.
    makeScreen(ticks);
    m_screen->answerRight();
    QVERIFY(m_screen->answerInputStopped);
    QCOMPARE(m_sound.played, QStringList{QStringLiteral("/opt/probe/right.wav")});
    // The position has moved on, the solved exercise stays on display.
    QCOMPARE(m_screen->exercise(), qint16(1));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  1"));
    // All but the last tick: the controls stay locked except imgIcon, so returning to the title
    // screen still works during feedback.
    for (int tick = 0; tick < ticks - 1; ++tick) {
        QVERIFY(!child("tbPrev")->isEnabled());
        QVERIFY(!child("tbNext")->isEnabled());
        QVERIFY(!child("cmdExit")->isEnabled());
        QVERIFY(child("imgIcon")->isEnabled());
        // Good Job is on for the first second, then blinks each half second.
        const bool shown = tick == 0 || tick % 2 == 1;
        QVERIFY2(child("imgRight")->isVisible() == shown, qPrintable(QString::number(tick)));
        m_screen->timer1Tick();
    }
    QVERIFY(child<QTimer>("Timer1")->isActive());
    m_screen->timer1Tick(); // the last tick presents the next exercise
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  2"));
    QCOMPARE(child<QLabel>("material")->text(), QStringLiteral("material 0.1"));
    QVERIFY(!child("imgRight")->isVisible());
    QVERIFY(!child("imgWrong")->isVisible());
    QVERIFY(child("tbPrev")->isEnabled());
    QVERIFY(child("tbNext")->isEnabled());
    QVERIFY(child("cmdExit")->isEnabled());
    // After feedback the keyboard goes back to Prev.
    QCOMPARE(m_screen->focusWidget(), child("tbPrev"));
}

void TestExerciseFrame::rightAnswerAtLastExerciseWrapsToFirst()
{
    // From the first of 25 positions, 24 steps reach the last one, level 5, exercise 5.
    for (int i = 0; i < 24; ++i)
        QTest::mouseClick(child("tbNext"), Qt::LeftButton);
    QCOMPARE(levelCaption(), QStringLiteral("Level  5"));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  5"));
    m_screen->answerRight();
    for (int tick = 0; tick < 6; ++tick)
        m_screen->timer1Tick();
    QCOMPARE(levelCaption(), QStringLiteral("Level  1"));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  1"));
}

// Next moves to exercise index 1 first. The wrong answer must then leave that position, the timer
// and the controls as they were; a second wrong answer keeps Try Again up.
void TestExerciseFrame::wrongAnswerKeepsPositionAndShowsTryAgain()
{
    QTest::mouseClick(child("tbNext"), Qt::LeftButton);
    const int presented = m_screen->initializeCalls;
    m_screen->answerWrong();
    QVERIFY(child("imgWrong")->isVisible());
    QVERIFY(!child("imgRight")->isVisible());
    QCOMPARE(child("imgWrong")->accessibleName(), QStringLiteral("Try Again"));
    QCOMPARE(m_sound.played, QStringList{QStringLiteral("/opt/probe/wrong.wav")});
    QCOMPARE(m_screen->exercise(), qint16(1));
    QCOMPARE(exerciseCaption(), QStringLiteral("Exercise  2"));
    QCOMPARE(m_screen->initializeCalls, presented);
    QVERIFY(child("tbNext")->isEnabled());
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    m_screen->answerWrong();
    QVERIFY(child("imgWrong")->isVisible());
}

void TestExerciseFrame::wrongAnswerRunsProgramStepsBetweenPictureAndSound()
{
    // Stays -1 if no sound was ever asked for.
    int stepsAtSound = -1;
    m_sound.onPlay = [&] { stepsAtSound = m_screen->wrongSteps; };
    m_screen->answerWrong();
    // "Try Again" was up and no sound asked for when the program's steps ran...
    QCOMPARE(m_screen->wrongSteps, 1);
    QVERIFY(m_screen->wrongShownAtSteps);
    QCOMPARE(m_screen->soundsAtSteps, qsizetype(0));
    // ...and they were done when the wrong sound was asked for.
    QCOMPARE(stepsAtSound, 1);
    QCOMPARE(m_sound.played, QStringList{QStringLiteral("/opt/probe/wrong.wav")});
    // A right answer runs none of them.
    m_screen->answerRight();
    QCOMPARE(m_screen->wrongSteps, 1);
}

// The step clears the exercise, and with it Try Again.
void TestExerciseFrame::nextHidesTryAgain()
{
    m_screen->answerWrong();
    QTest::mouseClick(child("tbNext"), Qt::LeftButton);
    QVERIFY(!child("imgWrong")->isVisible());
}

// Leaving for the title screen stops the feedback ticks and puts the hourglass on the screen and
// on imgIcon, the control that asked for it.
void TestExerciseFrame::returnToMainDuringFeedbackStopsTicks()
{
    QSignalSpy back(m_screen.get(), &ProgramScreen::returnToMainRequested);
    m_screen->answerRight();
    QTest::mouseClick(child("imgIcon"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    QCOMPARE(m_screen->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(child("imgIcon")->cursor().shape(), Qt::WaitCursor);
}

void TestExerciseFrame::quitStopsTimersFirst()
{
    QSignalSpy quit(m_screen.get(), &ProgramScreen::quitRequested);
    auto *timer = child<QTimer>("Timer1");
    // The check runs inside the signal, so it sees the timer as it stood at the moment
    // quitRequested was emitted.
    connect(m_screen.get(), &ProgramScreen::quitRequested, this, [&] { QVERIFY(!timer->isActive()); });
    timer->start();
    QTest::mouseClick(child("cmdExit"), Qt::LeftButton);
    QCOMPARE(quit.count(), 1);
}

// The right answer has already moved the position to exercise index 1. Clicks and Return during
// feedback must leave it there, send no quit and let the ticks run on.
void TestExerciseFrame::clicksDuringFeedbackAreIgnored()
{
    QSignalSpy quit(m_screen.get(), &ProgramScreen::quitRequested);
    m_screen->answerRight();
    for (const char *name : {"tbNext", "tbPrev", "cmdExit"})
        QTest::mouseClick(child(name), Qt::LeftButton);
    QTest::keyClick(child("tbNext"), Qt::Key_Return);
    QCOMPARE(quit.count(), 0);
    QCOMPARE(m_screen->exercise(), qint16(1));
    QVERIFY(child<QTimer>("Timer1")->isActive());
}

// A screen of its own, with the real player and an empty folder, so that no sound file exists. It
// is never shown, so visibility is checked against the screen itself.
void TestExerciseFrame::missingSoundFilesStillGivePictureAndDefaultSound()
{
    QTemporaryDir emptyFolder;
    PulseSoundPlayer player;
    FrameConfig config;
    Services services;
    services.sound = &player;
    services.programFolder = [&] { return emptyFolder.path(); };
    ProbeScreen screen(config, services);
    screen.load();
    screen.answerWrong();
    QVERIFY(screen.findChild<QWidget *>(QStringLiteral("imgWrong"))->isVisibleTo(&screen));
    QCOMPARE(player.lastSource(), PulseSoundPlayer::defaultSoundUrl());
    screen.answerRight();
    QVERIFY(screen.findChild<QWidget *>(QStringLiteral("imgRight"))->isVisibleTo(&screen));
    QCOMPARE(player.lastSource(), PulseSoundPlayer::defaultSoundUrl());
    QCOMPARE(screen.exercise(), qint16(1));
    // The built-in sound is the one embedded in the program.
    QVERIFY(player.keptSound(PulseSoundPlayer::defaultSoundUrl()).isValid());
}

void TestExerciseFrame::everyControlHasAnAccessibleName()
{
    // Unnamed children and the "qt_" helpers Qt creates have no accessible name of their own, and
    // the probe gives the material label none.
    for (QWidget *control : m_screen->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (control->objectName() == QLatin1String("material"))
            continue;
        QVERIFY2(!control->accessibleName().trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

void TestExerciseFrame::clickableControlsShowTheProgramsPointer()
{
    // BitmapCursor means the program's own pictured pointer, not a standard shape. imgPrt carries
    // it even while no printer is known and the icon is hidden.
    QCOMPARE(m_screen->cursor().shape(), Qt::BitmapCursor);
    for (const char *name : {"imgIcon", "tbPrev", "tbNext", "cmdExit", "imgPrt"}) {
        QCOMPARE(child(name)->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!child(name)->cursor().pixmap().isNull());
    }
}

QTEST_MAIN(TestExerciseFrame)
void TestExerciseFrame::captionsCopyLargeGlyphsFromPictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("largeCaptions"); // drawn larger than the glyphs Qt keeps
    // Which captions count as large depends on the screen size. At 1188 x 860 only the level
    // caption's pixel size is above GlyphPictures::largestQtPicture.
    QTest::newRow("1188 x 860: the level alone") << QSize(1188, 860) << 1;
    QTest::newRow("3840 x 2160: all four") << QSize(3840, 2160) << 4;
}

void TestExerciseFrame::captionsCopyLargeGlyphsFromPictures()
{
    QFETCH(QSize, size);
    QFETCH(int, largeCaptions);
    m_screen->resize(size);
    GlyphPictures &pictures = GlyphPictures::shared();
    for (const char *name : {"lblLevel", "lblExercise", "lblInstruction(0)", "lblInstruction(1)"}) {
        auto *caption = child<QLabel>(name);
        // Point size to pixels: points × dpi / 72. For example, 36 pt at 96 dpi gives 48 pixels.
        const qreal pixels = caption->font().pointSizeF() * caption->logicalDpiY() / 72.0;
        const bool large = pixels > GlyphPictures::largestQtPicture;
        largeCaptions -= large ? 1 : 0;
        // The first grab fills the shared pictures, so the counts around the second grab measure
        // only copying.
        caption->grab();
        // Painted again: every glyph of a large caption is copied from a
        // picture, and no picture is drawn anew.
        const qint64 drawn = pictures.picturesDrawn();
        const qint64 copied = pictures.glyphsCopied();
        const QImage mine = caption->grab().toImage();
        QCOMPARE(pictures.picturesDrawn(), drawn);
        // One glyph is copied per character of a large caption, and none for a caption Qt draws
        // itself.
        QCOMPARE(pictures.glyphsCopied() - copied, large ? caption->text().size() : 0);
        // And it looks as a plain label of the same text does.
        QLabel plain(caption->text());
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(caption->font());
        plain.setPalette(caption->palette());
        plain.setAlignment(caption->alignment());
        plain.resize(caption->size());
        const QImage theirs = plain.grab().toImage();
        // Large captions may differ from Qt's drawing by up to glyphPictureTolerance; small
        // captions must match it exactly.
        const int difference = Testing::largestDifference(mine, theirs);
        QVERIFY2(difference <= (large ? Testing::glyphPictureTolerance : 0),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(difference)));
    }
    QCOMPARE(largeCaptions, 0);
}

#include "tst_exerciseframe.moc"
