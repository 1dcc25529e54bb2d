// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse, finger and keyboard as a child gives them, on the real screens of
// every program: a double click is one click, a tap is a click and a double
// tap one click, a click or tap that changes the screen never lands on the
// new one, keys that type nothing are no key press, and whichever of Prev
// and Next holds the keyboard shows a caret.
#include "app/appwindow.h"
#include "passage/passagescreen.h"
#include "printing/printerservices.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/stepfield.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"
#include "testing/finger.h"
#include "testing/pointer.h"
#include "testing/recordingsound.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {

// A machine with one printer; every sheet is handed over at once, so that a
// second click finds no job under way.
class OnePrinter : public PrinterDiscovery, public WorksheetPrinter
{
public:
    // The answer is ready at once, so a screen never waits on the printer search.
    QFuture<PrinterPresence> discover() override
    {
        PrinterPresence presence;
        presence.detailedCount = 1;
        presence.briefCount = 1;
        presence.printerFlag = QStringLiteral("1");
        return QtFuture::makeReadyFuture(presence);
    }
    // Each print is counted and reported as done at once, so the count shows how many clicks
    // reached the icon.
    QFuture<bool> print(const Worksheet &) override
    {
        ++sheets;
        return QtFuture::makeReadyFuture(true);
    }
    // Set back to zero in cleanup, so each test counts only its own sheets.
    int sheets = 0;
};

// A nested loop that quits on a zero-delay timer, so posted events and zero-delay timers queued
// before it get to run, as they would in the running program.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The size each screen shown alone is given.
const QSize windowSize(1200, 868);

// A window's frame: any of its screens' timers named Timer1, Timer2, ...
QList<QTimer *> exerciseTimers(const QWidget *screen)
{
    // Collects every timer whose name starts with "Timer", so a program with more than one
    // feedback or animation timer has all of them checked.
    QList<QTimer *> timers;
    for (QTimer *timer : screen->findChildren<QTimer *>())
        if (timer->objectName().startsWith(QLatin1String("Timer")))
            timers.append(timer);
    return timers;
}

QString position(const ExerciseScreen *screen)
{
    // One-based "level.exercise": level 0, exercise 2 gives "1.3".
    return QStringLiteral("%1.%2").arg(screen->level() + 1).arg(screen->exercise() + 1);
}

QString stepped(const ExerciseScreen *screen, qint16 level, qint16 exercise, bool forward)
{
    // Asks the screen's own position table for the neighbour, so expectations follow each
    // program's order of exercises instead of a fixed count.
    if (forward)
        screen->config().positions.next(level, exercise);
    else
        screen->config().positions.prev(level, exercise);
    // Formatted like position, so the result can be compared directly with where a click leads.
    return QStringLiteral("%1.%2").arg(level + 1).arg(exercise + 1);
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void titleControlsTakeADoubleClickAsOneClick_data();
    void titleControlsTakeADoubleClickAsOneClick();
    void exerciseControlsTakeADoubleClickAsOneClick_data();
    void exerciseControlsTakeADoubleClickAsOneClick();
    void clickThatChangesTheScreenNeverReachesTheNewOne_data();
    void clickThatChangesTheScreenNeverReachesTheNewOne();
    void enterButtonTakesADoubleClickAsOneClick();
    void fragmentTakesADoubleClickAsOneClick_data() { addProgramRows(); }
    void fragmentTakesADoubleClickAsOneClick();
    void quickClicksOnNeighbouringFragmentsAreTwoClicks();
    void tapsAreClicks_data();
    void tapsAreClicks();
    void tapsGiveOneAnswer_data();
    void tapsGiveOneAnswer();
    void keysThatTypeNothingAreNoKeyPress_data();
    void keysThatTypeNothingAreNoKeyPress();
    void stepFieldHoldingTheKeyboardShowsACaret_data() { addProgramRows(); }
    void stepFieldHoldingTheKeyboardShowsACaret();

private:
    Services services()
    {
        Services s;
        // The recording sound keeps the path of each sound played; with the program folder fixed,
        // a wrong answer is expected to play "/opt/tovik/wrong.wav".
        s.sound = &m_sound;
        // One object serves as both the printer search and the printer, so the icon appears and
        // every sheet is counted in one place.
        s.printers = &m_printer;
        s.worksheetPrinter = &m_printer;
        s.programFolder = [] { return QStringLiteral("/opt/tovik"); };
        return s;
    }
    template <typename Screen> Screen *showAlone(Screen *screen)
    {
        // Taking ownership of the new screen deletes the one shown before, so only one
        // stands-alone screen exists at a time.
        m_alone.reset(screen);
        screen->resize(windowSize);
        screen->show();
        // Nothing can be clicked on a window that never appeared, so the run stops.
        if (!QTest::qWaitForWindowExposed(screen))
            qFatal("the screen never appeared");
        return screen;
    }
    ExerciseScreen *exerciseAlone(const QString &name)
    {
        ExerciseScreen *screen = programNamed(name).createExerciseScreen(services(), nullptr);
        // Loaded before it is shown, so the first exercise is already there when the screen
        // appears.
        screen->load();
        return showAlone(screen);
    }

    RecordingSound m_sound;
    OnePrinter m_printer;
    std::unique_ptr<QWidget> m_alone;
};

void TestInput::initTestCase()
{
    qRegisterMetaType<QWidget *>();
    // A steady caret: what a test sees must not depend on the blink phase.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void TestInput::cleanup()
{
    // The screen goes first, so nothing it queued can count against the next test's sound or
    // sheets.
    m_alone.reset();
    m_sound.played.clear();
    m_printer.sheets = 0;
    // Events left queued by the test just ended run now, not during the next test.
    settle();
}

void TestInput::titleControlsTakeADoubleClickAsOneClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("signal"); // empty: the print icon, counted in sheets
    QTest::addColumn<Qt::MouseButton>("button");
    for (const QString &name : programNames) {
        // The Start button, the Quit button and the last figure frame with either mouse button
        // must each do their action once per click.
        QTest::addRow("%s Start", qPrintable(name))
            << name << u"cmdEnter"_s << QByteArray(SIGNAL(startRequested())) << Qt::LeftButton;
        QTest::addRow("%s Quit", qPrintable(name))
            << name << u"cmdExit"_s << QByteArray(SIGNAL(quitRequested())) << Qt::LeftButton;
        QTest::addRow("%s figure", qPrintable(name))
            << name << u"imgBoy(7)"_s << QByteArray(SIGNAL(startRequested())) << Qt::LeftButton;
        QTest::addRow("%s figure, right button", qPrintable(name))
            << name << u"imgBoy(7)"_s << QByteArray(SIGNAL(startRequested())) << Qt::RightButton;
        QTest::addRow("%s print icon", qPrintable(name))
            << name << u"imgPrt"_s << QByteArray() << Qt::LeftButton;
    }
}

void TestInput::titleControlsTakeADoubleClickAsOneClick()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QByteArray, signal);
    QFETCH(Qt::MouseButton, button);
    // Eight ticks bring the title to its end, with every control shown.
    auto *title = showAlone(new TitleScreen(programNamed(name), services()));
    for (int tick = 0; tick < 8; ++tick)
        title->timer1Tick();
    QWidget *target = Testing::control(title, control);
    QTRY_VERIFY(target->isVisible()); // the print icon waits for the printers' answer
    // With no signal to watch, the spy still needs a valid one; the count then reads the sheet
    // total and ignores the spy.
    QSignalSpy spy(title, signal.isEmpty() ? SIGNAL(quitRequested()) : signal.constData());
    auto count = [&] { return signal.isEmpty() ? m_printer.sheets : int(spy.size()); };

    // The double click must act only once.
    Pointer::doubleClick(target, button);
    settle();
    QCOMPARE(count(), 1);
    // The next click is a click again.
    Pointer::click(target, button);
    settle();
    QCOMPARE(count(), 2);
}

void TestInput::exerciseControlsTakeADoubleClickAsOneClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    for (const QString &name : programNames)
        for (const char *control : {"tbNext", "tbPrev", "imgIcon", "cmdExit", "imgPrt"})
            QTest::addRow("%s %s", qPrintable(name), control) << name << control;
}

void TestInput::exerciseControlsTakeADoubleClickAsOneClick()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    ExerciseScreen *screen = exerciseAlone(name);
    QWidget *target = Testing::control(screen, control);
    QTRY_VERIFY(target->isVisible());
    QSignalSpy returns(screen, &ProgramScreen::returnToMainRequested);
    QSignalSpy quits(screen, &ProgramScreen::quitRequested);
    // Prev and Next are judged by the position they reach; the other controls by the signal or
    // sheet each one gives.
    const bool step = control == QLatin1String("tbNext") || control == QLatin1String("tbPrev");
    const bool forward = control == QLatin1String("tbNext");
    auto count = [&] {
        if (control == QLatin1String("imgIcon"))
            return int(returns.size());
        if (control == QLatin1String("cmdExit"))
            return int(quits.size());
        return m_printer.sheets;
    };

    // Worked out before the click: the position one step from 1.1 in the control's direction.
    const QString once = stepped(screen, 0, 0, forward);
    Pointer::doubleClick(target);
    settle();
    // Where the keyboard ended up after the double click, compared later with where a single click
    // leaves it.
    QWidget *keyboardAfterDoubleClick = screen->focusWidget();
    if (step) {
        QCOMPARE(position(screen), once);
    } else {
        QCOMPARE(count(), 1);
        // The other controls must not move the exercise.
        QCOMPARE(position(screen), QStringLiteral("1.1"));
    }
    // No sound at all: a double click on a control is never taken as an answer.
    QVERIFY(m_sound.played.isEmpty());

    // The next click is a click again.
    const QString twice = stepped(screen, screen->level(), screen->exercise(), forward);
    Pointer::click(target);
    settle();
    // The keyboard is where one click leaves it (Prev, or the answer box),
    // not back on the control double-clicked.
    QCOMPARE(screen->focusWidget(), keyboardAfterDoubleClick);
    if (step)
        QCOMPARE(position(screen), twice);
    else
        QCOMPARE(count(), 2);
}

void TestInput::clickThatChangesTheScreenNeverReachesTheNewOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from"); // title: after this many ticks; exercise
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("finger"); // a double tap instead of a double click
    for (const QString &name : programNames) {
        for (const bool finger : {false, true}) {
            const char *how = finger ? "double tap" : "double click";
            // Start after the animation has ended, then a figure frame clicked during the
            // animation, then the exercise's return icon.
            QTest::addRow("%s Start, %s", qPrintable(name), how)
                << name << u"title"_s << 8 << u"cmdEnter"_s << Qt::LeftButton << finger;
            QTest::addRow("%s figure during the animation, %s", qPrintable(name), how)
                << name << u"title"_s << 2 << u"imgBoy(2)"_s << Qt::LeftButton << finger;
            QTest::addRow("%s Return to Main, %s", qPrintable(name), how)
                << name << u"exercise"_s << 0 << u"imgIcon"_s << Qt::LeftButton << finger;
        }
        // The right button only as a mouse click, since a finger has no right button.
        QTest::addRow("%s figure, right button", qPrintable(name))
            << name << u"title"_s << 8 << u"imgBoy(7)"_s << Qt::RightButton << false;
    }
}

void TestInput::clickThatChangesTheScreenNeverReachesTheNewOne()
{
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(int, ticks);
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, finger);
    // The real window, so the click really replaces one screen with another.
    AppWindow window(programNamed(name), services());
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (from == QLatin1String("exercise")) {
        // Goes straight to the exercise, without a click that could itself be counted.
        window.showExercise();
        settle();
    } else {
        for (int tick = 0; tick < ticks; ++tick)
            qobject_cast<TitleScreen *>(window.currentScreen())->timer1Tick();
    }
    // The guarded pointer goes null once the old screen is deleted, which the check after settling
    // relies on.
    QPointer<ProgramScreen> old = window.currentScreen();
    // Every mouse button event that reaches the screen shown after the click,
    // or anything on it.
    Pointer::ButtonEventCounter landed([&](const QWidget *w) {
        ProgramScreen *now = window.currentScreen();
        return now && now != old && (w == now || now->isAncestorOf(w));
    });

    if (finger)
        Finger::touch(Testing::control(old, control), Finger::Gesture::DoubleTap);
    else
        Pointer::doubleClick(Testing::control(old, control), button);
    settle();
    // The old screen has been deleted, not just hidden.
    QVERIFY(old.isNull());
    QCOMPARE(landed.total(), 0);
    // Only one screen is left in the window: the new one and nothing stacked behind it.
    QCOMPARE(window.findChildren<ProgramScreen *>().size(), 1);
    QVERIFY(m_sound.played.isEmpty());

    // The first fresh click belongs to the new screen.
    if (auto *exercise = qobject_cast<ExerciseScreen *>(window.currentScreen())) {
        // The fresh exercise screen starts at 1.1 with no wrong mark showing, so no press reached
        // it as an answer.
        QCOMPARE(position(exercise), QStringLiteral("1.1"));
        QVERIFY(!Testing::control(exercise, "imgWrong")->isVisible());
        const QString next = stepped(exercise, 0, 0, true);
        Pointer::click(Testing::control(exercise, "tbNext"));
        QCOMPARE(position(exercise), next);
        // The fresh click is the only press that ever reached the new screen.
        QCOMPARE(landed.presses, 1);
    } else {
        auto *title = qobject_cast<TitleScreen *>(window.currentScreen());
        QVERIFY(title);
        // The title comes back at frame 0, its animation started over.
        QCOMPARE(title->figureFrame(), qint16(0));
        title->timer1Tick();
        // After one tick, a single click on the figure still starts the exercises.
        Pointer::click(Testing::control(title, "imgBoy(1)"));
        settle();
        QVERIFY(qobject_cast<ExerciseScreen *>(window.currentScreen()));
    }
}

void TestInput::enterButtonTakesADoubleClickAsOneClick()
{
    // gapwise: a wrong answer submitted by a double click on Enter is judged
    // once, and the box keeps the keyboard with the answer selected, so the
    // next key typed replaces it.
    ExerciseScreen *screen = exerciseAlone(QStringLiteral("gapwise"));
    // The window must be active so the typed keys reach the answer box.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto *box = Testing::control<QLineEdit>(screen, "tbEntry");
    box->setFocus(Qt::OtherFocusReason);
    // Sent through the window, so the keys go to whatever holds the keyboard, as real typing
    // would.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(screen->windowHandle(), Qt::Key_Z);
    QCOMPARE(box->text().toLower(), QStringLiteral("zz")); // the box may change the case
    Pointer::doubleClick(Testing::control(screen, "cmdEnter"));
    // Exactly one wrong sound: the double click on Enter judged the answer once.
    QCOMPARE(m_sound.played, QStringList{QStringLiteral("/opt/tovik/wrong.wav")});
    QCOMPARE(screen->focusWidget(), box);
    // The whole answer is selected, so the next key typed replaces it.
    QCOMPARE(box->selectedText(), box->text());
    QVERIFY(!box->text().isEmpty());
    // A wrong answer leaves the screen on the first exercise.
    QCOMPARE(position(screen), QStringLiteral("1.1"));
}

void TestInput::fragmentTakesADoubleClickAsOneClick()
{
    QFETCH(QString, name);
    auto *screen = qobject_cast<PassageScreen *>(exerciseAlone(name));
    // Only programs whose exercise screen is a passage are checked here.
    if (!screen)
        QSKIP("this program's exercises are not clicked in a passage");
    const PassageExercise *row = screen->presented();
    // At least two targets, so finding the first does not finish the exercise.
    QVERIFY(row && row->count >= 2);
    const PassageView *view = screen->passageView();
    // The fragment's box is in screen coordinates; subtracting the view's position gives a point
    // inside the view.
    const QPoint first = screen->fragment(row->level, row->answers[0])->box.center() - view->pos();
    // Read again on each call, so the colour after the clicks is what gets compared.
    const auto colour = [&] { return screen->fragment(row->level, row->answers[0])->colour; };

    // The first target, double-clicked: found once, and nothing is wrong.
    Pointer::doubleClick(view, Qt::LeftButton, first);
    QCOMPARE(screen->foundCount(), qint16(1));
    QCOMPARE(colour(), PassageScreen::foundColour());
    QVERIFY(!Testing::control(screen, "imgWrong")->isVisible());
    QVERIFY(m_sound.played.isEmpty());

    // A found target double-clicked: one wrong click, one sound.
    Pointer::doubleClick(view, Qt::LeftButton, first);
    QCOMPARE(screen->foundCount(), qint16(1));
    QVERIFY(Testing::control(screen, "imgWrong")->isVisible());
    QCOMPARE(m_sound.played.size(), 1);

    // Two clicks on it apart are two wrong clicks.
    Pointer::click(view, Qt::LeftButton, first);
    QCOMPARE(m_sound.played.size(), 2);
}

void TestInput::quickClicksOnNeighbouringFragmentsAreTwoClicks()
{
    auto *screen = qobject_cast<PassageScreen *>(exerciseAlone(QStringLiteral("spotrel")));
    QVERIFY(screen);
    const PassageExercise *row = screen->presented();
    const Passage *passage = screen->passage(row->level, row->exercise);
    // The first target with a piece of its word before it that is no target,
    // as "c" before the a of "cat".
    auto pieceAt = [&](qint16 index) -> const Fragment * {
        for (const Fragment &f : passage->fragments)
            if (f.index == index)
                return &f;
        return nullptr;
    };
    int k = 0;
    const Fragment *before = nullptr;
    // Looks for the first target whose left neighbour is a non-target piece of the same word on
    // the same line, for example the c of "cat".
    for (; k < row->count; ++k) {
        const Fragment *target = pieceAt(row->answers[k]);
        const Fragment *left = pieceAt(qint16(row->answers[k] - 1));
        // Same word and same line, so the two boxes are expected to touch.
        if (target && left && !left->target && left->word == target->word && left->line == target->line) {
            before = left;
            break;
        }
    }
    QVERIFY(before);
    PassageView *view = screen->passageView();
    const auto boxOf = [&](qint16 index) {
        return screen->fragment(row->level, index)->box.translated(-view->pos());
    };
    // Finds every target before it, so this target is the next one to find.
    for (int i = 0; i < k; ++i)
        Pointer::click(view, Qt::LeftButton, boxOf(row->answers[i]).center());
    QCOMPARE(screen->foundCount(), qint16(k));
    const QRect left = boxOf(before->index);
    const QRect target = boxOf(row->answers[k]);
    // The two pieces touch, so the two quick clicks land on neighbouring pixels and read as a
    // double click.
    QCOMPARE(left.right() + 1, target.left()); // the pieces touch

    Pointer::ButtonEventCounter atView(view);
    // The first click goes on the last pixel of the piece before and the second on the first pixel
    // of the target, just one pixel apart.
    Pointer::twoQuickClicks(view, QPoint(left.right(), left.center().y()), view,
                            QPoint(target.left(), target.center().y()));
    QCOMPARE(atView.doubleClicks, 1); // the second press came as a double-click press
    // The piece before: a wrong click. The target: found.
    QCOMPARE(m_sound.played.size(), 1);
    // The double-click press still counts as its own click: one wrong click on the piece, and then
    // the target found.
    QCOMPARE(screen->foundCount(), qint16(k + 1));
    QCOMPARE(screen->fragment(row->level, row->answers[k])->colour, PassageScreen::foundColour());
    QVERIFY(!Testing::control(screen, "imgWrong")->isVisible());
}

void TestInput::tapsAreClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Finger::Gesture>("gesture");
    for (const QString &name : programNames) {
        // Every gesture against every control; clicksOf gives the number of clicks each gesture
        // should count as.
        for (const Finger::Gesture gesture : Finger::allGestures) {
            for (const char *control : {"cmdEnter", "cmdExit", "imgBoy(7)", "imgPrt"})
                QTest::addRow("%s title %s, %s", qPrintable(name), control, Finger::nameOf(gesture))
                    << name << u"title"_s << QString::fromLatin1(control) << gesture;
            for (const char *control : {"tbNext", "tbPrev", "imgIcon", "cmdExit", "imgPrt"})
                QTest::addRow("%s exercise %s, %s", qPrintable(name), control, Finger::nameOf(gesture))
                    << name << u"exercise"_s << QString::fromLatin1(control) << gesture;
        }
    }
}

void TestInput::tapsAreClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(Finger::Gesture, gesture);
    ProgramScreen *shown = nullptr;
    ExerciseScreen *exercise = nullptr;
    // The title is first brought to the end of its animation, as it is when it is left alone.
    if (screen == QLatin1String("title")) {
        auto *title = showAlone(new TitleScreen(programNamed(name), services()));
        for (int tick = 0; tick < 8; ++tick)
            title->timer1Tick();
        shown = title;
    } else {
        exercise = exerciseAlone(name);
        shown = exercise;
    }
    QWidget *target = Testing::control(shown, control);
    QTRY_VERIFY(target->isVisible()); // the print icon waits for the printers' answer
    QSignalSpy starts(shown, &ProgramScreen::startRequested);
    QSignalSpy returns(shown, &ProgramScreen::returnToMainRequested);
    QSignalSpy quits(shown, &ProgramScreen::quitRequested);
    const bool step = control == QLatin1String("tbNext") || control == QLatin1String("tbPrev");
    // The position before the gesture and the one a step would reach, used only on the exercise
    // screen.
    const QString before = exercise ? position(exercise) : QString();
    const QString after = exercise ? stepped(exercise, 0, 0, control == QLatin1String("tbNext")) : QString();

    Finger::touch(target, gesture);
    settle();
    const int clicks = Finger::clicksOf(gesture);
    // A gesture that counts as no click must leave the position unchanged.
    if (step)
        QCOMPARE(position(exercise), clicks ? after : before);
    else if (control == QLatin1String("imgPrt"))
        QCOMPARE(m_printer.sheets, clicks);
    else if (control == QLatin1String("cmdExit"))
        QCOMPARE(quits.size(), clicks);
    else if (control == QLatin1String("imgIcon"))
        QCOMPARE(returns.size(), clicks);
    else
        QCOMPARE(starts.size(), clicks);
    // A tap on a control is never taken as an answer, so nothing sounds.
    QVERIFY(m_sound.played.isEmpty());
}

void TestInput::tapsGiveOneAnswer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Finger::Gesture>("gesture");
    for (const QString &name : programNames)
        for (const Finger::Gesture gesture : Finger::allGestures)
            QTest::addRow("%s, %s", qPrintable(name), Finger::nameOf(gesture)) << name << gesture;
}

void TestInput::tapsGiveOneAnswer()
{
    // Where the first exercise takes a click for its answer: the first
    // target of a passage, the right shape, or Enter with a wrong answer
    // typed.
    QFETCH(QString, name);
    QFETCH(Finger::Gesture, gesture);
    ExerciseScreen *screen = exerciseAlone(name);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // The number of answers the gesture must give: one per click it counts as.
    const int clicks = Finger::clicksOf(gesture);
    if (auto *passage = qobject_cast<PassageScreen *>(screen)) {
        const PassageExercise *row = passage->presented();
        // A passage screen with no exercise shown means the first exercise is typed, so there is
        // nothing to tap.
        if (!row)
            QSKIP("this program's first exercise is typed");
        const PassageView *view = passage->passageView();
        const QRect box = passage->fragment(row->level, row->answers[0])->box.translated(-view->pos());
        Pointer::ButtonEventCounter atView(const_cast<PassageView *>(view));
        // A narrow piece: the finger drifts along it rather than off it.
        Finger::touch(view, gesture == Finger::Gesture::Drift ? Finger::Gesture::Tap : gesture, box.center());
        // Each click the gesture counts as finds one target, no more.
        QCOMPARE(passage->foundCount(), qint16(clicks));
        // The second tap of a double tap came as a double-click press.
        QCOMPARE(atView.doubleClicks, gesture == Finger::Gesture::DoubleTap ? 1 : 0);
        QVERIFY(m_sound.played.isEmpty());
        return;
    }
    // A program that shows shapes is answered by touching the right one; each click sounds once.
    if (QWidget *shape = screen->findChild<QWidget *>(QStringLiteral("imgBCircle"));
        shape && shape->isVisible()) {
        Finger::touch(shape, gesture);
        QCOMPARE(m_sound.played.size(), clicks);
        return;
    }
    // Otherwise the answer is typed: a wrong answer, then a tap on Enter.
    auto *box = Testing::control<QLineEdit>(screen, "tbEntry");
    box->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(screen->windowHandle(), Qt::Key_Z);
    Finger::touch(Testing::control(screen, "cmdEnter"), gesture);
    QCOMPARE(m_sound.played.size(), clicks);
    // The sound played is the wrong answer's sound, with its path under the fixed program folder.
    if (clicks)
        QCOMPARE(m_sound.played.first(), QStringLiteral("/opt/tovik/wrong.wav"));
}

void TestInput::keysThatTypeNothingAreNoKeyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("kind"); // none, character, enter
    // Modifiers, locks, arrows, function and editing keys are "none"; a letter, Space and Escape
    // count as a key press; both Enter keys take a step.
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *kind;
    } rows[] = {
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "none"},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, "none"},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, "none"},
        {"Meta", Qt::Key_Meta, Qt::MetaModifier, "none"},
        {"Caps Lock", Qt::Key_CapsLock, {}, "none"},
        {"Num Lock", Qt::Key_NumLock, {}, "none"},
        {"left arrow", Qt::Key_Left, {}, "none"},
        {"right arrow", Qt::Key_Right, {}, "none"},
        {"up arrow", Qt::Key_Up, {}, "none"},
        {"down arrow", Qt::Key_Down, {}, "none"},
        {"F1", Qt::Key_F1, {}, "none"},
        {"F5", Qt::Key_F5, {}, "none"},
        {"F12", Qt::Key_F12, {}, "none"},
        {"Home", Qt::Key_Home, {}, "none"},
        {"End", Qt::Key_End, {}, "none"},
        {"Page Up", Qt::Key_PageUp, {}, "none"},
        {"Page Down", Qt::Key_PageDown, {}, "none"},
        {"Insert", Qt::Key_Insert, {}, "none"},
        {"Delete", Qt::Key_Delete, {}, "none"},
        {"letter", Qt::Key_A, {}, "character"},
        {"Space", Qt::Key_Space, {}, "character"},
        {"Escape", Qt::Key_Escape, {}, "character"},
        {"Enter", Qt::Key_Return, {}, "enter"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "enter"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.key) << row.modifiers << QString::fromLatin1(row.kind);
}

void TestInput::keysThatTypeNothingAreNoKeyPress()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, kind);
    // Each key is tried on every program, in both Prev and Next.
    for (const QString &name : programNames) {
        ExerciseScreen *screen = exerciseAlone(name);
        for (const char *fieldName : {"tbNext", "tbPrev"}) {
            const QString where = name + QLatin1Char(' ') + QLatin1String(fieldName);
            // Starts each field at the first exercise, whatever the last key did.
            screen->showPosition(0, 0);
            auto *field = Testing::control<QLineEdit>(screen, fieldName);
            field->setFocus(Qt::OtherFocusReason);
            const QList<QTimer *> timers = exerciseTimers(screen);
            QVERIFY(!timers.isEmpty());
            // Every timer is started so a key that counts as a key press shows by stopping them.
            for (QTimer *timer : timers)
                timer->start();
            // Only Enter moves, one step in the field's direction; every other key leaves the
            // screen at 1.1.
            const QString expected =
                kind == QLatin1String("enter")
                    ? stepped(screen, 0, 0, field->objectName() == QLatin1String("tbNext"))
                    : QStringLiteral("1.1");

            // Through the window, to whatever holds the keyboard.
            QTest::keyClick(screen->windowHandle(), Qt::Key(key), modifiers);
            QVERIFY2(position(screen) == expected, qPrintable(where));
            for (QTimer *timer : timers) {
                // A step presents the next exercise, which may start a timer
                // of its own afresh (pathlo's trail); the feedback timer
                // stays stopped.
                if (kind == QLatin1String("enter") && timer->objectName() != QLatin1String("Timer1"))
                    continue;
                // Timers keep running only for keys that type nothing; a letter, Space, Escape or
                // Enter stop them.
                QVERIFY2(timer->isActive() == (kind == QLatin1String("none")), qPrintable(where));
            }
            // The fields are labels the keyboard cannot change: two spaces between each arrow and
            // its word.
            QCOMPARE(field->text(), fieldName == QByteArrayView("tbNext") ? u"Next  >"_s : u"<  Prev"_s);
            QVERIFY(!field->hasSelectedText());
            if (kind != QLatin1String("enter"))
                QVERIFY2(field->cursorPosition() == 0, qPrintable(where));
            // Stopped before the next field, so timers left running do not carry over.
            screen->stopTimers();
        }
    }
}

void TestInput::stepFieldHoldingTheKeyboardShowsACaret()
{
    QFETCH(QString, name);
    ExerciseScreen *screen = exerciseAlone(name);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto *prev = Testing::control<StepField>(screen, "tbPrev");
    auto *next = Testing::control<StepField>(screen, "tbNext");
    // A caret that is shown paints yellow; otherwise the field's blue shows at the same spot.
    const QColor yellow(255, 255, 0);
    const QColor blue(0, 0, 255);
    auto caretPixel = [](StepField *field) {
        const QImage shot = field->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        // The caret's middle is scaled by the grab's device pixel ratio, so the right pixel is
        // read on high-density screens.
        return shot.pixelColor((QPointF(field->caretBox().center()) * dpr).toPoint());
    };

    // A presentation: the caret is where the keyboard is, if on Prev or Next.
    Pointer::click(next);
    for (StepField *field : {prev, next}) {
        const bool holds = screen->focusWidget() == field;
        QCOMPARE(field->caretShown(), holds);
        QCOMPARE(caretPixel(field), holds ? yellow : blue);
    }

    // Taken by Tab, as a child moves on from an answer box: no selection,
    // the caret at the start, and only one caret.
    prev->setFocus(Qt::TabFocusReason);
    QVERIFY(prev->caretShown());
    QVERIFY(!next->caretShown());
    // Tab moves the keyboard from Prev to Next, and the caret goes with it.
    QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
    QCOMPARE(screen->focusWidget(), next);
    QVERIFY(next->caretShown());
    QVERIFY(!prev->caretShown());
    QCOMPARE(caretPixel(next), yellow);
    QCOMPARE(caretPixel(prev), blue);
    for (StepField *field : {prev, next}) {
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->isReadOnly());
        // The caret stands before the text and covers none of it.
        QVERIFY(field->caretBox().right() < field->width() / 2);
    }
    QCOMPARE(prev->text(), QStringLiteral("<  Prev"));
    QCOMPARE(next->text(), QStringLiteral("Next  >"));
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
