// SPDX-License-Identifier: GPL-3.0-or-later
// The pathlo exercise screen driven as a child drives it: clicks on the
// shape buttons through the window, keys on Prev and Next, answers typed into
// the grey box; the trail's ticks called one by one.
#include "app/appwindow.h"
#include "dotshape.h"
#include "pathlocontent.h"
#include "pathloprogram.h"
#include "pathloscreen.h"
#include "shapebutton.h"
#include "sound/soundplayer.h"
#include "testing/controls.h"
#include "testing/recordingsound.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace Pathlo;

// Drives a real PathloScreen the way a child would. Clicks and keys are sent to the window handle,
// so they reach the widget under the point or the focused widget, and the trail and feedback
// timers are advanced by calling timer2Tick and timer1Tick directly so each step can be checked.
// init builds a new screen before every slot, with a RecordingSound and a program folder, and
// cleanup destroys it. RecordingSound holds the sounds played, and its observe callback lets a
// test sample pointers and selection at the moment a sound is recorded. Helpers read visible dots,
// shape buttons and pictures so each test can compare whole sets at once.
Q_DECLARE_METATYPE(Pathlo::Shape)

namespace {

// The paths expected in m_sound.played: the program folder that makeScreen hands to the screen,
// joined with the sound's file name.
const QString rightSound = QStringLiteral("/opt/pathlo/right.wav");
const QString wrongSound = QStringLiteral("/opt/pathlo/wrong.wav");

// Records the mouse events a widget receives.
class MouseRecorder : public QObject
{
public:
    QList<QEvent::Type> seen;
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            seen.append(event->type());
            break;
        default:
            break;
        }
        return false;
    }
};

// The objectName from the shapeButton table; child looks the widget up by this name, and the test
// data uses it as row names.
QString buttonName(Shape shape)
{
    return QString::fromLatin1(shapeButton(shape).objectName);
}

} // namespace

class TestPathloScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstExerciseShowsThreeDotsAndTwoButtons();
    void everyPositionShowsItsOwnMaterial();
    void kindOfLevelChangesLeaveNothingOfTheOther();
    void trailRunsRoundTheFigure_data();
    void trailRunsRoundTheFigure();
    void timer2TicksEvery350ms();
    void everyStopFreezesTheTrail_data();
    void everyStopFreezesTheTrail();
    void samePositionAgainRestartsTheTrail();
    void rightShapeShowsTheWholeFigureAndLocks_data();
    void rightShapeShowsTheWholeFigureAndLocks();
    void wrongShapeLeavesTheTrailRunning_data();
    void wrongShapeLeavesTheTrailRunning();
    void doubleClickOnAShapeIsOneClick();
    void nextDotPositionEnablesTheButtonsAgain();
    void typedAnswersAreJudged_data();
    void typedAnswersAreJudged();
    void pastedTextIsJudgedAsItStands();
    void lockedScreenIgnoresEveryAnswerAndQuit();
    void allTwentyExercisesPlayedThroughTheWidgets();
    void wildClicksOnShapesGiveOneRightAnswer();
    void keysMashedOnPrevAndNextKeepThreeDots();
    void enterHeldDownAndAMegabytePasted();
    void resizingWhileTheTrailRuns();
    void noTickAfterTheScreenIsGone();
    void everyControlHasAnAccessibleName();
    void instructionsClearTheDotsAndThePictures_data();
    void instructionsClearTheDotsAndThePictures();

private:
    void makeScreen();
    void goTo(qint16 level, qint16 exercise);
    void clickThroughWindow(QWidget *control);
    void typeKeys(const QString &text);
    void feedbackToTheEnd();
    QList<int> visibleDots(int array);
    QStringList visibleButtons();
    QStringList visiblePictures();
    // Looks up a named widget or timer under the current m_screen; the screen-based helpers below
    // rely on this lookup.
    template <typename T = QWidget> T *child(const QString &name)
    {
        return Testing::control<T>(m_screen.get(), name);
    }
    QLineEdit *box() { return child<QLineEdit>(QStringLiteral("tbEntry")); }
    QPushButton *enter() { return child<QPushButton>(QStringLiteral("cmdEnter")); }
    QTimer *timer2() { return child<QTimer>(QStringLiteral("Timer2")); }

    // Outlives every screen, since makeScreen stores its address in Services; init clears its
    // record before each slot.
    RecordingSound m_sound;
    std::unique_ptr<PathloScreen> m_screen;
};

// load runs before show, so the first presentation is in place when the window appears. The wait
// for activation matters because typeKeys and the window-level key clicks go to whichever widget
// has focus in the active window.
void TestPathloScreen::makeScreen()
{
    Services services;
    services.sound = &m_sound;
    services.programFolder = [] { return QStringLiteral("/opt/pathlo"); };
    m_screen = std::make_unique<PathloScreen>(services);
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    QApplication::setActiveWindow(m_screen.get());
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

// observe may hold a lambda that captures a finished test's locals by reference, if that test
// failed before resetting it, so it is cleared before any sound can call it.
void TestPathloScreen::init()
{
    m_sound.played.clear();
    m_sound.observe = nullptr;
    makeScreen();
}

void TestPathloScreen::cleanup()
{
    m_screen.reset();
}

// Presses Next until the screen stands at level and exercise. The cap of 20 matches the number of
// positions, which everyPositionShowsItsOwnMaterial walks once round, and the comparisons fail if
// the target was never reached.
void TestPathloScreen::goTo(qint16 level, qint16 exercise)
{
    for (int step = 0; step < 20 && (m_screen->level() != level || m_screen->exercise() != exercise); ++step)
        clickThroughWindow(child(QStringLiteral("tbNext")));
    QCOMPARE(m_screen->level(), level);
    QCOMPARE(m_screen->exercise(), exercise);
}

// The control's centre is mapped into screen coordinates, and the click goes to the window at that
// point. It reaches the control only if the control is visible there and nothing covers it.
void TestPathloScreen::clickThroughWindow(QWidget *control)
{
    QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(m_screen.get(), control->rect().center()));
}

// Each character is sent as a key click with Qt::Key_unknown and the character as its text, so
// only the text matters to the widget that receives it.
void TestPathloScreen::typeKeys(const QString &text)
{
    // Through the window, to whatever has the keyboard.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, m_screen->windowHandle(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

// Six Timer1 ticks; the tests rely on the next position being presented and unlocked after them,
// for example the square after the circle in nextDotPositionEnablesTheButtonsAgain.
void TestPathloScreen::feedbackToTheEnd()
{
    for (int tick = 0; tick < 6; ++tick)
        m_screen->timer1Tick();
}

// Returns the indices of the visible dot widgets in one array, in ascending order, so comparisons
// with lists such as {0, 18, 19} do not depend on trail order.
QList<int> TestPathloScreen::visibleDots(int array)
{
    QList<int> shown;
    for (qint16 i = 0; i < dotsInArray[std::size_t(array)]; ++i) {
        if (m_screen->dot(array, i)->isVisible())
            shown.append(i);
    }
    return shown;
}

// Checks the buttons in resetOrder, so the expected lists in the tests follow that order.
QStringList TestPathloScreen::visibleButtons()
{
    QStringList shown;
    for (const Shape shape : resetOrder) {
        if (child(buttonName(shape))->isVisible())
            shown.append(buttonName(shape));
    }
    return shown;
}

// Picture names carry the level and exercise counted from 0, so levels 3 to 5 are the indices 2 to
// 4.
QStringList TestPathloScreen::visiblePictures()
{
    QStringList shown;
    for (int level = 2; level < 5; ++level) {
        for (int exercise = 0; exercise < 5; ++exercise) {
            const QString name = QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise);
            if (child(name)->isVisible())
                shown.append(name);
        }
    }
    return shown;
}

// A fresh screen at level 1, exercise 1: the circle's first three dots, the two level-1 buttons
// enabled, no picture or answer box, and the trail timer running at 350 ms with its tail at dot 0.
void TestPathloScreen::firstExerciseShowsThreeDotsAndTwoButtons()
{
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(0)"))->text(),
             QStringLiteral("Follow the dots and click on"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(1)"))->text(),
             QStringLiteral("the shape they make."));
    QCOMPARE(visibleDots(0), (QList<int>{0, 1, 2}));
    QCOMPARE(visibleDots(1), QList<int>{});
    QCOMPARE(visibleButtons(), (QStringList{u"imgBCircle"_s, u"imgBSquare"_s}));
    QVERIFY(child(QStringLiteral("imgBCircle"))->isEnabled());
    QVERIFY(child(QStringLiteral("imgBSquare"))->isEnabled());
    QCOMPARE(visiblePictures(), QStringList{});
    QVERIFY(!box()->isVisible());
    QVERIFY(!enter()->isVisible());
    QVERIFY(timer2()->isActive());
    QCOMPARE(timer2()->interval(), 350);
    QCOMPARE(m_screen->trailPosition(), qint16(0));

    // Solid white circles, 375 twips across, where the figure puts them.
    const QImage shot = m_screen->grab().toImage();
    for (qint16 i = 0; i < 3; ++i) {
        DotShape *dot = m_screen->dot(0, i);
        // 375 twips square at the figure's coordinates, converted with the screen's own toPixels,
        // so the check holds at whatever scale the screen uses.
        QCOMPARE(dot->geometry(), m_screen->toPixels(QRect(dotPosition(0, i), QSize(375, 375))));
        QCOMPARE(QColor(shot.pixel(dot->geometry().center())), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(dot->geometry().topLeft() + QPoint(1, 1))), QColor(0, 0, 255));
    }
    // The buttons: their boxes, tool tip and the screen's pointer.
    for (const Shape shape : resetOrder) {
        QWidget *button = child(buttonName(shape));
        QCOMPARE(button->geometry(), m_screen->toPixels(shapeButton(shape).box));
        QCOMPARE(button->toolTip(), QStringLiteral("Click Mouse To Select"));
        QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
    }
    QCOMPARE(enter()->text(), QStringLiteral("Enter"));
    QCOMPARE(enter()->toolTip(), QStringLiteral("Process Entry"));
    QCOMPARE(box()->palette().color(QPalette::Base), QColor(224, 224, 224));
    QCOMPARE(box()->palette().color(QPalette::Text), QColor(255, 0, 255));
    QCOMPARE(box()->geometry(), m_screen->toPixels(QRect(4560, 6600, 3720, 480)));
    QCOMPARE(enter()->geometry(), m_screen->toPixels(QRect(5760, 7680, 1455, 735)));
}

// Walks all 20 positions by clicking Next, checking each against figureAt and expectedAnswer, and
// expects the last Next to wrap back to level 1, exercise 1.
void TestPathloScreen::everyPositionShowsItsOwnMaterial()
{
    for (int step = 0; step < 20; ++step) {
        const qint16 level = m_screen->level();
        const qint16 exercise = m_screen->exercise();
        const QString where = QStringLiteral("L%1 E%2").arg(level + 1).arg(exercise + 1);
        QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(),
                 QStringLiteral("Level  %1").arg(level + 1));
        QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(),
                 QStringLiteral("Exercise  %1").arg(exercise + 1));
        if (const std::optional<Figure> figure = figureAt(level, exercise)) {
            QCOMPARE(visibleDots(figure->array),
                     (QList<int>{figure->first, figure->first + 1, figure->first + 2}));
            QCOMPARE(visibleDots(1 - figure->array), QList<int>{});
            QStringList buttons;
            for (const Shape shape : resetOrder) {
                // The buttons expected are those whose table entry has this level, in resetOrder,
                // and each must be enabled.
                if (shapeButton(shape).level == level) {
                    buttons.append(buttonName(shape));
                    QVERIFY2(child(buttonName(shape))->isEnabled(), qPrintable(where));
                }
            }
            QCOMPARE(visibleButtons(), buttons);
            QCOMPARE(visiblePictures(), QStringList{});
            QVERIFY(!box()->isVisible() && !enter()->isVisible());
            QVERIFY(timer2()->isActive());
            // The first presentation, at load, chooses no input control.
            if (step > 0)
                QCOMPARE(QApplication::focusWidget(), child(QStringLiteral("tbPrev")));
        } else {
            // A matching position shows only its own picture, with an empty, enabled, focused box
            // and the Enter button; no dot, no shape button and no running trail.
            QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise)});
            QCOMPARE(visibleDots(0), QList<int>{});
            QCOMPARE(visibleDots(1), QList<int>{});
            QCOMPARE(visibleButtons(), QStringList{});
            QVERIFY(box()->isVisible() && box()->isEnabled() && box()->text().isEmpty());
            QVERIFY(box()->hasFocus());
            QVERIFY(enter()->isVisible() && enter()->isEnabled());
            QVERIFY(!timer2()->isActive());
            QCOMPARE(m_screen->expectedAnswer(), expectedAnswer(level, exercise));
            QCOMPARE(child(visiblePictures().first())->geometry(),
                     m_screen->toPixels(QRect(3960, 1080, 4860, 5190)));
        }
        clickThroughWindow(child(QStringLiteral("tbNext")));
    }
    QCOMPARE(m_screen->level(), qint16(0));
    QCOMPARE(m_screen->exercise(), qint16(0));
}

// Crossing between a dot level and a matching level must swap every kind of control. Return on the
// focused Next button moves forward just as a click does, and from level 1, exercise 1, Prev wraps
// round to level 5.
void TestPathloScreen::kindOfLevelChangesLeaveNothingOfTheOther()
{
    auto *instruction = child<QLabel>(QStringLiteral("lblInstruction(0)"));
    goTo(1, 2);
    QCOMPARE(instruction->text(), QStringLiteral("Follow the dots and click on"));
    // From level 2, exercise 3, the last dot exercise, Next leads to level 3, exercise 1, the
    // first matching one.
    QTest::keyClick(child(QStringLiteral("tbNext")), Qt::Key_Return);
    QCOMPARE(instruction->text(), QStringLiteral("Type the LETTER-NUMBER matches in"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(1)"))->text(),
             QStringLiteral("the gray box below and click ENTER."));
    QCOMPARE(visibleDots(1), QList<int>{});
    QCOMPARE(visibleButtons(), QStringList{});
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx2(0)")});
    QCOMPARE(m_screen->expectedAnswer(), QStringLiteral("A3 B2 C4 D1"));
    clickThroughWindow(child(QStringLiteral("tbPrev")));
    QCOMPARE(instruction->text(), QStringLiteral("Follow the dots and click on"));
    QCOMPARE(visiblePictures(), QStringList{});
    QVERIFY(!box()->isVisible() && !enter()->isVisible());
    // Coming back to the diamond, the trail restarts at index 0 of the second array, not at the
    // diamond's own dots. The second array starts with the triangle, and that is the dot the test
    // expects to see.
    QCOMPARE(visibleDots(1), (QList<int>{0, 1, 2}));
    // Level 1 back to Level 5, and on again to Level 1.
    goTo(0, 0);
    clickThroughWindow(child(QStringLiteral("tbPrev")));
    QCOMPARE(m_screen->level(), qint16(4));
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx4(0)")});
    QCOMPARE(visibleDots(0), QList<int>{});
    // Enter on the keypad, sent to Prev, also moves the position.
    QTest::keyClick(child(QStringLiteral("tbPrev")), Qt::Key_Enter);
    QCOMPARE(m_screen->level(), qint16(3));
}

// Each row expects the dots after a number of ticks, wrapping at the figure's end. Circle after 18
// ticks: the tail is at 18, so 18, 19 and 0 are lit. Diamond after 41 ticks: 41 % 20 = 1, so the
// tail is at 46 and 46 to 48 are lit.
void TestPathloScreen::trailRunsRoundTheFigure_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("dots");
    QTest::newRow("circle 17") << 0 << 0 << 17 << QList<int>{17, 18, 19};
    QTest::newRow("circle 18") << 0 << 0 << 18 << QList<int>{0, 18, 19};
    QTest::newRow("circle 19") << 0 << 0 << 19 << QList<int>{0, 1, 19};
    QTest::newRow("circle 20") << 0 << 0 << 20 << QList<int>{0, 1, 2};
    QTest::newRow("square 1") << 0 << 1 << 1 << QList<int>{21, 22, 23};
    QTest::newRow("square 27") << 0 << 1 << 27 << QList<int>{20, 21, 47};
    QTest::newRow("square 28") << 0 << 1 << 28 << QList<int>{20, 21, 22};
    QTest::newRow("triangle 25") << 1 << 0 << 25 << QList<int>{0, 1, 2};
    QTest::newRow("triangle 23") << 1 << 0 << 23 << QList<int>{0, 23, 24};
    QTest::newRow("rectangle start") << 1 << 1 << 0 << QList<int>{25, 26, 27};
    QTest::newRow("rectangle 19") << 1 << 1 << 19 << QList<int>{25, 26, 44};
    QTest::newRow("rectangle 20") << 1 << 1 << 20 << QList<int>{25, 26, 27};
    QTest::newRow("diamond start") << 1 << 2 << 0 << QList<int>{45, 46, 47};
    QTest::newRow("diamond 20") << 1 << 2 << 20 << QList<int>{45, 46, 47};
    QTest::newRow("diamond 41") << 1 << 2 << 41 << QList<int>{46, 47, 48};
}

void TestPathloScreen::trailRunsRoundTheFigure()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(int, ticks);
    goTo(qint16(level), qint16(exercise));
    const Figure figure = *figureAt(qint16(level), qint16(exercise));
    for (int tick = 0; tick < ticks; ++tick) {
        m_screen->timer2Tick();
        // Three dots after every tick, all of the figure.
        const QList<int> shown = visibleDots(figure.array);
        QCOMPARE(shown.size(), 3);
        for (const int dot : shown)
            QVERIFY(figure.contains(qint16(dot)));
    }
    QTEST(visibleDots(figure.array), "dots");
    QCOMPARE(visibleDots(1 - figure.array), QList<int>{});
}

// Uses the real timer: one 350 ms interval is enough to move the tail to dot 1, and the 3000 ms
// limit only bounds the wait. Timer1, the feedback timer, must be idle before any answer.
void TestPathloScreen::timer2TicksEvery350ms()
{
    QCOMPARE(timer2()->interval(), 350);
    QVERIFY(timer2()->isActive());
    QVERIFY(!child<QTimer>(QStringLiteral("Timer1"))->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(visibleDots(0) == (QList<int>{1, 2, 3}), 3000);
    QCOMPARE(m_screen->trailPosition(), qint16(1));
}

// key 0 means a mouse click instead of a key. Enter, keypad Enter and a click move the position;
// the other keys on Prev or Next stop the trail where it stands.
void TestPathloScreen::everyStopFreezesTheTrail_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<bool>("moves");
    QTest::newRow("letter key on Prev") << u"tbPrev"_s << int(Qt::Key_A) << false;
    QTest::newRow("digit key on Next") << u"tbNext"_s << int(Qt::Key_7) << false;
    QTest::newRow("space on Next") << u"tbNext"_s << int(Qt::Key_Space) << false;
    QTest::newRow("Enter on Prev") << u"tbPrev"_s << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Next") << u"tbNext"_s << int(Qt::Key_Enter) << true;
    QTest::newRow("click on Next") << u"tbNext"_s << 0 << true;
}

void TestPathloScreen::everyStopFreezesTheTrail()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, moves);
    // Five ticks first, so a trail that had only restarted would show 0, 1 and 2 instead of 5, 6
    // and 7.
    for (int tick = 0; tick < 5; ++tick)
        m_screen->timer2Tick();
    QWidget *field = child(control);
    if (key) {
        field->setFocus();
        // Keypad Enter is marked with KeypadModifier, as a real keypad sends it.
        QTest::keyClick(m_screen->windowHandle(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    } else {
        clickThroughWindow(field);
    }
    if (!moves) {
        // Frozen where it stood, with its three dots; the position stays.
        QVERIFY(!timer2()->isActive());
        QCOMPARE(visibleDots(0), (QList<int>{5, 6, 7}));
        QCOMPARE(m_screen->level(), qint16(0));
        QCOMPARE(m_screen->exercise(), qint16(0));
    } else {
        // Another position, whose own trail starts afresh.
        QVERIFY(m_screen->exercise() != 0 || m_screen->level() != 0);
        const std::optional<Figure> figure = figureAt(m_screen->level(), m_screen->exercise());
        QCOMPARE(timer2()->isActive(), figure.has_value());
        // A dot position has a new trail of three lit dots; a matching position has no dots and no
        // running timer.
        QCOMPARE(visibleDots(0).size() + visibleDots(1).size(), figure ? 3 : 0);
    }
}

void TestPathloScreen::samePositionAgainRestartsTheTrail()
{
    for (int tick = 0; tick < 7; ++tick)
        m_screen->timer2Tick();
    QCOMPARE(visibleDots(0), (QList<int>{7, 8, 9}));
    // Calling showPosition again for the position already shown puts the trail back at its first
    // three dots.
    m_screen->showPosition(m_screen->level(), m_screen->exercise());
    QCOMPARE(visibleDots(0), (QList<int>{0, 1, 2}));
    QVERIFY(timer2()->isActive());
    // Round the levels and back to the same figure.
    for (int tick = 0; tick < 3; ++tick)
        m_screen->timer2Tick();
    clickThroughWindow(child(QStringLiteral("tbNext")));
    clickThroughWindow(child(QStringLiteral("tbPrev")));
    QCOMPARE(m_screen->level(), qint16(0));
    QCOMPARE(m_screen->exercise(), qint16(0));
    QCOMPARE(visibleDots(0), (QList<int>{0, 1, 2}));
}

// One row per shape, named after its button.
void TestPathloScreen::rightShapeShowsTheWholeFigureAndLocks_data()
{
    QTest::addColumn<Shape>("shape");
    for (const Shape shape : resetOrder)
        QTest::newRow(qPrintable(buttonName(shape))) << shape;
}

void TestPathloScreen::rightShapeShowsTheWholeFigureAndLocks()
{
    QFETCH(Shape, shape);
    const Figure &figure = figureOf(shape);
    goTo(figure.level, figure.exercise);
    // Nine ticks first, so the whole figure that follows cannot be mistaken for the trail's start.
    for (int tick = 0; tick < 9; ++tick)
        m_screen->timer2Tick();
    QWidget *button = child(buttonName(shape));
    // The shape's own gray, a quarter down the button, as the screen shows it.
    const auto shapeColour = [this, button] {
        const QImage shown = m_screen->grab().toImage();
        const QPoint at = button->mapTo(m_screen.get(), QPoint(button->width() / 2, button->height() / 4));
        return shown.pixelColor(at * shown.devicePixelRatio());
    };
    QCOMPARE(shapeColour(), shapeGray);
    Qt::CursorShape screenPointer = Qt::ArrowCursor;
    Qt::CursorShape buttonPointer = Qt::ArrowCursor;
    // The test expects observe to run when the sound is recorded. It stores the screen's and the
    // button's pointers at that moment, which must be the wait cursor while the sound plays and
    // the bitmap cursor again after the click returns.
    m_sound.observe = [&] {
        screenPointer = m_screen->cursor().shape();
        buttonPointer = button->cursor().shape();
    };
    clickThroughWindow(button);
    m_sound.observe = nullptr;
    QCOMPARE(m_sound.played, QStringList{rightSound});
    QCOMPARE(screenPointer, Qt::WaitCursor);
    QCOMPARE(buttonPointer, Qt::WaitCursor);
    QCOMPARE(m_screen->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);

    QList<int> whole;
    for (qint16 i = figure.first; i <= figure.last; ++i)
        whole.append(i);
    QCOMPARE(visibleDots(figure.array), whole);
    QCOMPARE(visibleDots(1 - figure.array), QList<int>{});
    QVERIFY(!timer2()->isActive());
    QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    // Every button of the solved figure's level, and Prev, Next and Exit, must be disabled while
    // the right answer's feedback runs.
    for (const Shape other : resetOrder) {
        if (shapeButton(other).level == figure.level)
            QVERIFY(!child(buttonName(other))->isEnabled());
    }
    for (const char *name : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY2(!child(QLatin1String(name))->isEnabled(), name);
    // Locked, the button looks it: its gray fades into the screen's blue.
    const QColor locked = shapeColour();
    // Thresholds only: blue must clearly exceed red, and red must fall at least 40 below the shape
    // gray's red; no exact colour is required.
    QVERIFY2(locked.blue() > locked.red() + 60 && locked.red() < shapeGray.red() - 40,
             qPrintable(locked.name()));
    QVERIFY(child(QStringLiteral("imgRight"))->isVisible());
    QVERIFY(!child(QStringLiteral("imgWrong"))->isVisible());
    // The position moved on; the solved figure stays through the feedback.
    QVERIFY(m_screen->exercise() != figure.exercise || m_screen->level() != figure.level);
    for (int tick = 0; tick < 5; ++tick) {
        m_screen->timer1Tick();
        QCOMPARE(visibleDots(figure.array), whole);
    }
}

void TestPathloScreen::wrongShapeLeavesTheTrailRunning_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Shape>("shape");
    QTest::newRow("circle on the square") << 0 << 1 << Shape::Circle;
    QTest::newRow("square on the circle") << 0 << 0 << Shape::Square;
    QTest::newRow("triangle on the diamond") << 1 << 2 << Shape::Triangle;
    QTest::newRow("diamond on the rectangle") << 1 << 1 << Shape::Diamond;
    QTest::newRow("rectangle on the triangle") << 1 << 0 << Shape::Rectangle;
}

// A wrong shape plays the wrong sound and changes nothing else. One tick then moves the trail from
// first to first+1, first+2 and first+3, so it was neither stopped nor restarted, and the right
// shape is still accepted afterwards.
void TestPathloScreen::wrongShapeLeavesTheTrailRunning()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(Shape, shape);
    goTo(qint16(level), qint16(exercise));
    const Figure figure = *figureAt(qint16(level), qint16(exercise));
    clickThroughWindow(child(buttonName(shape)));
    QCOMPARE(m_sound.played, QStringList{wrongSound});
    QVERIFY(child(QStringLiteral("imgWrong"))->isVisible());
    QVERIFY(!child(QStringLiteral("imgRight"))->isVisible());
    QVERIFY(timer2()->isActive());
    QVERIFY(child(buttonName(shape))->isEnabled());
    QVERIFY(child(QStringLiteral("tbNext"))->isEnabled());
    m_screen->timer2Tick();
    QCOMPARE(visibleDots(figure.array), (QList<int>{figure.first + 1, figure.first + 2, figure.first + 3}));
    QCOMPARE(m_screen->level(), qint16(level));
    QCOMPARE(m_screen->exercise(), qint16(exercise));
    // The right one after a wrong one is still taken.
    clickThroughWindow(child(buttonName(figure.shape)));
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
    QVERIFY(!child(QStringLiteral("imgWrong"))->isVisible());
}

// At level 1, exercise 2 (the square), the circle is wrong, so one wrong sound proves that the
// double click counted once.
void TestPathloScreen::doubleClickOnAShapeIsOneClick()
{
    // What the installed Qt delivers for a double click through the window:
    // press, release, double-click press, release. Only the first pair clicks.
    goTo(0, 1);
    QWidget *circle = child(QStringLiteral("imgBCircle"));
    MouseRecorder recorder;
    circle->installEventFilter(&recorder);
    QTest::mouseDClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       circle->mapTo(m_screen.get(), circle->rect().center()));
    circle->removeEventFilter(&recorder);
    QCOMPARE(recorder.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
    QCOMPARE(m_sound.played, QStringList{wrongSound});

    // A double click on the right button: one right answer, and the frame
    // stays locked.
    QWidget *square = child(QStringLiteral("imgBSquare"));
    QTest::mouseDClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       square->mapTo(m_screen.get(), square->rect().center()));
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
    // The right answer moves the position at once, here from level 1, exercise 2 to level 2; the
    // second press and release of the double click are not judged.
    QCOMPARE(m_screen->level(), qint16(1));

    // A press on the button, released elsewhere, is no click.
    feedbackToTheEnd();
    QWidget *triangle = child(QStringLiteral("imgBTriangle"));
    const QPoint at = triangle->mapTo(m_screen.get(), triangle->rect().center());
    QTest::mousePress(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // The release lands 300 pixels above the press point. No sound is added, so a click counts
    // only when press and release fall on the same button.
    QTest::mouseRelease(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, -300));
    QCOMPARE(m_sound.played.size(), 2);
}

// After the circle's right answer and its feedback, the square's exercise starts with both buttons
// enabled again, its trail at 20 to 22, and focus on Prev. Solving the square enables every
// level-2 button the same way.
void TestPathloScreen::nextDotPositionEnablesTheButtonsAgain()
{
    clickThroughWindow(child(QStringLiteral("imgBCircle")));
    QVERIFY(!child(QStringLiteral("imgBCircle"))->isEnabled());
    feedbackToTheEnd();
    QCOMPARE(m_screen->exercise(), qint16(1));
    QVERIFY(child(QStringLiteral("imgBCircle"))->isEnabled());
    QVERIFY(child(QStringLiteral("imgBSquare"))->isEnabled());
    QCOMPARE(visibleDots(0), (QList<int>{20, 21, 22}));
    QVERIFY(timer2()->isActive());
    QVERIFY(!child(QStringLiteral("imgRight"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), child(QStringLiteral("tbPrev")));
    clickThroughWindow(child(QStringLiteral("imgBSquare")));
    feedbackToTheEnd();
    QCOMPARE(m_screen->level(), qint16(1));
    for (const char *name : {"imgBTriangle", "imgBRectangle", "imgBDiamond"})
        QVERIFY2(child(QLatin1String(name))->isEnabled(), name);
}

void TestPathloScreen::typedAnswersAreJudged_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("lower case typed") << u"a3 b2 c4 d1"_s << u"A3 B2 C4 D1"_s << true;
    QTest::newRow("outer spaces") << u"  A3 B2 C4 D1   "_s << u"A3 B2 C4 D1"_s << true;
    QTest::newRow("two inner spaces") << u"a3  b2 c4 d1"_s << u"A3  B2 C4 D1"_s << false;
    QTest::newRow("no spaces") << u"a3b2c4d1"_s << u"A3B2C4D1"_s << false;
    QTest::newRow("commas") << u"a3,b2,c4,d1"_s << u"A3,B2,C4,D1"_s << false;
    QTest::newRow("wrong order") << u"d1 c4 b2 a3"_s << u"D1 C4 B2 A3"_s << false;
    QTest::newRow("empty") << u""_s << u""_s << false;
}

// Each row runs twice, once with Return in the box and once with a click on Enter. makeScreen
// replaces m_screen, destroying the previous screen, so both runs start clean.
void TestPathloScreen::typedAnswersAreJudged()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    for (const bool byButton : {false, true}) {
        makeScreen();
        m_sound.played.clear();
        goTo(2, 0);
        typeKeys(keys);
        // Capitals as typed.
        QCOMPARE(box()->text(), keys.toUpper());
        QWidget *source = byButton ? static_cast<QWidget *>(enter()) : box();
        Qt::CursorShape screenPointer = Qt::ArrowCursor;
        Qt::CursorShape sourcePointer = Qt::ArrowCursor;
        QString selectedAtSound;
        // Sampled when the sound is recorded: both pointers, and the box's selection at that
        // moment, so the test can tell the selection was made before the sound.
        m_sound.observe = [&] {
            screenPointer = m_screen->cursor().shape();
            sourcePointer = source->cursor().shape();
            selectedAtSound = box()->selectedText();
        };
        if (byButton)
            clickThroughWindow(enter());
        else
            QTest::keyClick(m_screen->windowHandle(), Qt::Key_Return);
        m_sound.observe = nullptr;
        QCOMPARE(box()->text(), shown);
        QCOMPARE(screenPointer, Qt::WaitCursor);
        QCOMPARE(sourcePointer, Qt::WaitCursor);
        QCOMPARE(m_screen->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(source->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(m_sound.played, QStringList{right ? rightSound : wrongSound});
        QCOMPARE(child(QStringLiteral("imgRight"))->isVisible(), right);
        QCOMPARE(child(QStringLiteral("imgWrong"))->isVisible(), !right);
        // A right answer disables the box, Prev, Next, Enter and Exit, and advances to exercise 2
        // while the solved picture stays in view.
        if (right) {
            for (const char *name : {"tbEntry", "tbPrev", "tbNext", "cmdEnter", "cmdExit"})
                QVERIFY2(!child(QLatin1String(name))->isEnabled(), name);
            QCOMPARE(m_screen->exercise(), qint16(1));
            QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx2(0)")});
        } else {
            QVERIFY(box()->hasFocus());
            QCOMPARE(box()->selectedText(), shown);
            // Selected for retyping before the sound, not after it.
            QCOMPARE(selectedAtSound, shown);
            QCOMPARE(m_screen->exercise(), qint16(0));
            // The next typing replaces the wrong answer.
            typeKeys(QStringLiteral("a3 b2 c4 d1"));
            QTest::keyClick(m_screen->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(m_sound.played.last(), rightSound);
        }
    }
}

// Pasted text is not turned into capitals as typed letters are, so lower case is judged wrong; a
// capitalised paste with outer spaces is trimmed and accepted.
void TestPathloScreen::pastedTextIsJudgedAsItStands()
{
    goTo(2, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("a3 b2 c4 d1"));
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box()->text(), QStringLiteral("a3 b2 c4 d1"));
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played, QStringList{wrongSound});
    QGuiApplication::clipboard()->setText(QStringLiteral(" A3 B2 C4 D1 "));
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
}

// After a right answer, clicks on the buttons, on Exit and on Next, and direct calls to
// shapeClicked and submitAnswer, change nothing: no sound, no quitRequested, and the position and
// box text stay as they are. Exit emits quitRequested once the feedback has run, and the trail
// stops.
void TestPathloScreen::lockedScreenIgnoresEveryAnswerAndQuit()
{
    QSignalSpy quit(m_screen.get(), &ProgramScreen::quitRequested);
    // A shape answer locks the screen...
    clickThroughWindow(child(QStringLiteral("imgBCircle")));
    for (const char *name : {"imgBCircle", "imgBSquare", "cmdExit", "tbNext"})
        clickThroughWindow(child(QLatin1String(name)));
    m_screen->shapeClicked(Shape::Circle);
    QCOMPARE(m_sound.played, QStringList{rightSound});
    QCOMPARE(quit.count(), 0);
    QCOMPARE(m_screen->exercise(), qint16(1));
    // ...and so does a typed one.
    feedbackToTheEnd();
    goTo(2, 0);
    m_sound.played.clear();
    typeKeys(QStringLiteral("a3 b2 c4 d1"));
    QTest::keyClick(box(), Qt::Key_Return);
    typeKeys(QStringLiteral("xyz"));
    QTest::keyClick(box(), Qt::Key_Return);
    for (const char *name : {"cmdEnter", "cmdExit", "tbPrev"})
        clickThroughWindow(child(QLatin1String(name)));
    m_screen->submitAnswer(enter());
    m_screen->submitAnswer(box());
    QCOMPARE(box()->text(), QStringLiteral("A3 B2 C4 D1"));
    QCOMPARE(m_sound.played, QStringList{rightSound});
    QCOMPARE(quit.count(), 0);
    QCOMPARE(m_screen->exercise(), qint16(1));
    // Once the next exercise is presented, Quit works again.
    feedbackToTheEnd();
    clickThroughWindow(child(QStringLiteral("cmdExit")));
    QCOMPARE(quit.count(), 1);
    QVERIFY(!timer2()->isActive());
}

// Plays the five dot exercises with the right buttons in order, then the fifteen matching
// exercises with lower-case answers equal to expectedAnswers. Twenty right sounds follow, and the
// screen wraps to level 1, exercise 1 at the start of its trail.
void TestPathloScreen::allTwentyExercisesPlayedThroughTheWidgets()
{
    const char *typed[] = {"a3 b2 c4 d1", "a4 b1 c2 d3", "a1 b4 c3 d2", "a2 b3 c1 d4", "a2 b4 c1 d3",
                           "a3 b1 c4 d2", "a2 b4 c1 d3", "a4 b2 c3 d1", "a1 b3 c2 d4", "a2 b3 c4 d1",
                           "a4 b3 c2 d1", "a2 b1 c4 d3", "a3 b4 c1 d2", "a1 b3 c4 d2", "a4 b2 c3 d1"};
    const Shape shapes[] = {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Rectangle, Shape::Diamond};
    for (int i = 0; i < 20; ++i) {
        if (i < 5) {
            QVERIFY(timer2()->isActive());
            m_screen->timer2Tick();
            clickThroughWindow(child(buttonName(shapes[i])));
        } else {
            QVERIFY(box()->hasFocus());
            typeKeys(QString::fromLatin1(typed[i - 5]));
            QTest::keyClick(m_screen->windowHandle(), Qt::Key_Return);
        }
        QCOMPARE(m_sound.played.size(), i + 1);
        QVERIFY2(m_sound.played.last() == rightSound, qPrintable(QString::number(i)));
        feedbackToTheEnd();
    }
    QCOMPARE(m_sound.played.count(rightSound), 20);
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(visibleDots(0), (QList<int>{0, 1, 2}));
}

// Fixed seeds make the random clicks the same on every run.
void TestPathloScreen::wildClicksOnShapesGiveOneRightAnswer()
{
    // Clicks and double clicks on the level's buttons as fast as they come,
    // during and after the right answer, with trail ticks between them.
    QRandomGenerator random(20261213);
    for (int exercise = 0; exercise < 5; ++exercise) {
        const qint16 level = m_screen->level();
        const qint16 position = m_screen->exercise();
        QList<Shape> buttons;
        for (const Shape shape : resetOrder) {
            if (shapeButton(shape).level == level)
                buttons.append(shape);
        }
        const qsizetype soundsBefore = m_sound.played.size();
        for (int click = 0; click < 60; ++click) {
            // A random button of the current level, clicked or double-clicked at random; the trail
            // is ticked only while it runs, and three dots must stay lit.
            QWidget *button = child(buttonName(buttons.at(random.bounded(int(buttons.size())))));
            const QPoint at = button->mapTo(m_screen.get(), button->rect().center());
            if (random.bounded(2))
                QTest::mouseDClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            if (timer2()->isActive()) {
                m_screen->timer2Tick();
                const Figure figure = *figureAt(level, position);
                QCOMPARE(visibleDots(figure.array).size(), 3);
            }
        }
        const QStringList sounds = m_sound.played.mid(soundsBefore);
        // Only one right sound per exercise, and it is the last sound, since nothing is judged
        // after the lock; five exercises pass the two dot levels and leave the screen at level 3.
        QCOMPARE(sounds.count(rightSound), 1);
        // Nothing after the right answer was judged.
        QCOMPARE(sounds.last(), rightSound);
        feedbackToTheEnd();
    }
    QCOMPARE(m_screen->level(), qint16(2));
}

// 400 random keys on Prev or Next. Return may move the position, other keys may stop the trail,
// and Tab may move focus away, which is why focus is set again each round. The position must stay
// valid, with three lit dots on a figure or none elsewhere, and no sound may play.
void TestPathloScreen::keysMashedOnPrevAndNextKeepThreeDots()
{
    QRandomGenerator random(4242);
    const int keys[] = {Qt::Key_A,         Qt::Key_Z,       Qt::Key_5,      Qt::Key_Space,
                        Qt::Key_Shift,     Qt::Key_Control, Qt::Key_Left,   Qt::Key_F5,
                        Qt::Key_Backspace, Qt::Key_Escape,  Qt::Key_Return, Qt::Key_Tab};
    for (int i = 0; i < 400; ++i) {
        // Tab can carry the keyboard away: bring it back to Prev or Next.
        QWidget *field = child(random.bounded(2) ? QStringLiteral("tbPrev") : QStringLiteral("tbNext"));
        if (!field->hasFocus())
            field->setFocus();
        const int key = keys[random.bounded(int(std::size(keys)))];
        QTest::keyClick(m_screen->windowHandle(), Qt::Key(key));
        if (timer2()->isActive() && random.bounded(2))
            m_screen->timer2Tick();
        const std::optional<Figure> figure = figureAt(m_screen->level(), m_screen->exercise());
        QVERIFY(isPosition(m_screen->level(), m_screen->exercise()));
        if (figure) {
            QCOMPARE(visibleDots(figure->array).size(), 3);
            QCOMPARE(visibleDots(1 - figure->array).size(), 0);
        } else {
            QVERIFY(!timer2()->isActive());
            QCOMPARE(visibleDots(0).size() + visibleDots(1).size(), 0);
        }
    }
    QVERIFY(m_sound.played.isEmpty());
}

// Level 5, exercise 1. A hundred presses of Return without a release imitate key repeat, and each
// is judged, giving a hundred wrong sounds, since wrong answers do not lock the screen.
void TestPathloScreen::enterHeldDownAndAMegabytePasted()
{
    goTo(4, 0);
    typeKeys(QStringLiteral("a4 b3"));
    // Enter held down: the keyboard repeats it.
    for (int i = 0; i < 100; ++i)
        QTest::sendKeyEvent(QTest::Press, box(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    QCOMPARE(m_sound.played.count(wrongSound), 100);
    QCOMPARE(box()->text(), QStringLiteral("A4 B3"));

    QString megabyte;
    // A text of at least 1 MiB, mixing answer tokens with a control character, a tab and a
    // character outside the Basic Multilingual Plane; the box must cut it to its maxLength, judge
    // it wrong and select it all.
    while (megabyte.size() < 1024 * 1024)
        megabyte += QStringLiteral("A4 B3 C2 D1 \x01\t\U0001F600 ");
    QGuiApplication::clipboard()->setText(megabyte);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(box()->text().size() <= box()->maxLength());
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played.last(), wrongSound);
    QCOMPARE(box()->selectedText(), box()->text());

    typeKeys(QStringLiteral("a4 b3 c2 d1"));
    // The typed answer replaces the selected text; of a hundred repeated presses only the first is
    // judged, because the right answer locks the screen.
    for (int i = 0; i < 100; ++i)
        QTest::sendKeyEvent(QTest::Press, box(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    QCOMPARE(m_sound.played.count(rightSound), 1);
    QCOMPARE(m_screen->exercise(), qint16(1));
}

// Random sizes between 200 by 150 and 1999 by 1149 pixels. Next every twentieth tick moves to the
// square, the triangle and then the rectangle, so figureAt always has a figure here.
void TestPathloScreen::resizingWhileTheTrailRuns()
{
    QRandomGenerator random(77);
    for (int i = 0; i < 60; ++i) {
        m_screen->resize(200 + random.bounded(1800), 150 + random.bounded(1000));
        m_screen->timer2Tick();
        if (i % 20 == 19)
            clickThroughWindow(child(QStringLiteral("tbNext")));
        const Figure figure = *figureAt(m_screen->level(), m_screen->exercise());
        const QList<int> dots = visibleDots(figure.array);
        QCOMPARE(dots.size(), 3);
        const qint16 dot = qint16(dots.first());
        // The first lit dot must sit where toPixels maps its twip rectangle at the current size,
        // so resizing moves the dots along with the scale.
        QCOMPARE(m_screen->dot(figure.array, dot)->geometry(),
                 m_screen->toPixels(QRect(dotPosition(figure.array, dot), QSize(375, 375))));
    }
    QVERIFY(timer2()->isActive());
}

// Runs the whole program in an AppWindow instead of a lone screen. QPointers to the trail timer
// and the screen become null when those objects are deleted, and both must be gone once the title
// icon has been clicked and deferred deletes have run, leaving no timer that could tick after its
// screen.
void TestPathloScreen::noTickAfterTheScreenIsGone()
{
    m_screen.reset();
    Services services;
    services.sound = &m_sound;
    AppWindow window(Pathlo::program(), services);
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showExercise();
    // Runs pending deferred deletes before the timer is looked up, so findChild sees the exercise
    // screen's timer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<QTimer> trail = window.findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(trail);
    QVERIFY(trail->isActive());
    // Let the trail run for real, then go back to the title screen.
    QPointer<PathloScreen> screen = window.findChild<PathloScreen *>();
    QTRY_VERIFY_WITH_TIMEOUT(screen->trailPosition() > 0, 3000);
    QWidget *icon = screen->findChild<QWidget *>(QStringLiteral("imgIcon"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      icon->mapTo(&window, icon->rect().center()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!screen);
    // The trail's timer went with the screen: nothing is left to tick.
    QVERIFY(!trail);
    QCoreApplication::processEvents();
    QVERIFY(!window.findChild<PathloScreen *>());
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("Timer2")));
}

void TestPathloScreen::everyControlHasAnAccessibleName()
{
    // Children without a name, or named with the qt_ prefix, are skipped, and every other one
    // needs a non-blank accessible name.
    for (QWidget *control : m_screen->findChildren<QWidget *>()) {
        const QString id = control->objectName();
        if (id.isEmpty() || id.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!control->accessibleName().trimmed().isEmpty(), qPrintable(id));
    }
    QCOMPARE(child(QStringLiteral("imgBTriangle"))->accessibleName(), QStringLiteral("Triangle"));
}

void TestPathloScreen::instructionsClearTheDotsAndThePictures_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("tall 900x1600") << QSize(900, 1600);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestPathloScreen::instructionsClearTheDotsAndThePictures()
{
    QFETCH(QSize, window);
    m_screen->resize(window);
    QCOMPARE(m_screen->size(), window);
    // The ink of the instructions' second line, centred in its box.
    auto *second = child<QLabel>(QStringLiteral("lblInstruction(1)"));
    // The bottom of the ink on the second instruction line: the label's vertical centre plus half
    // the font's ascent and descent, rounded up.
    const auto inkBottom = [second] {
        const QFontMetrics metrics(second->font());
        const QRect geometry = second->geometry();
        return geometry.center().y() + (metrics.ascent() + metrics.descent() + 1) / 2;
    };
    // Every dot of every figure, the diamond's top dot the highest of them.
    for (const Figure &figure : figures) {
        goTo(figure.level, figure.exercise);
        QVERIFY(!second->text().isEmpty());
        // The smallest y of all the figure's dot widgets, found by these names, starting from the
        // screen height.
        int top = m_screen->height();
        for (int index = figure.first; index <= figure.last; ++index)
            top = std::min(top, child(QStringLiteral("imgEx%1(%2)").arg(figure.array).arg(index))->y());
        QVERIFY2(inkBottom() < top, qPrintable(QStringLiteral("line ends at %1, the dots of %2 start at %3")
                                                   .arg(inkBottom())
                                                   .arg(QLatin1String(shapeButton(figure.shape).objectName))
                                                   .arg(top)));
    }
    // The letter-number pictures.
    for (qint16 level = firstMatchingLevel; level < levelCount; ++level) {
        goTo(level, 0);
        const QStringList pictures = visiblePictures();
        QCOMPARE(pictures.size(), 1);
        QVERIFY2(inkBottom() < child(pictures.first())->y(),
                 qPrintable(QStringLiteral("line ends at %1, picture starts at %2")
                                .arg(inkBottom())
                                .arg(child(pictures.first())->y())));
    }
}

QTEST_MAIN(TestPathloScreen)
#include "tst_pathloscreen.moc"
