// SPDX-License-Identifier: GPL-3.0-or-later
// The program window and the flow between its two screens.
#include "app/appwindow.h"
#include "printing/fakeprinting.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"
#include "testing/recordingsound.h"

#include <QAccessible>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;

// Qt Test class that starts each program's window and drives clicks and title-animation ticks by
// hand, checking which screen is current, what it shows and what is left after each switch.
class TestProgramFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowOpensMaximisedWithCaption_data();
    void windowOpensMaximisedWithCaption();
    void firstPaintShowsTheTitleScreenAtTheWindowsSize();
    // The rows come from addProgramRows, and the test reads a "name" column from them, so those
    // rows must supply one.
    void startShowsFirstExerciseAndDestroysTitle_data() { addProgramRows(); }
    void startShowsFirstExerciseAndDestroysTitle();
    void titleAnimationTicksByItself();
    void onlyNameEyeAndFigureDuringTheAnimation_data() { addProgramRows(); }
    void onlyNameEyeAndFigureDuringTheAnimation();
    void figureClickDuringAnimationOpensExercises();
    void twoQuickFigureClicksOpenOneExerciseScreen();
    void returnToMainReplaysTheAnimation();
    void everyVisitStartsAtTheFirstExercise();
    void returnDuringFeedbackLeavesNoStrayTick();
    void quitEndsTheProgramFromEitherScreen_data();
    void quitEndsTheProgramFromEitherScreen();
    void closingTheWindowEndsLikeQuit();
    void windowGoesBackToMaximised();

private:
    // C++ destroys members in reverse order of declaration, which is why the window is declared
    // last.
    struct Run
    {
        // The window goes first, before the services it uses.
        ControlledDiscovery printers;
        RecordingSound sound;
        std::unique_ptr<AppWindow> window;
    };
    // The Run lives on the heap so that handing it back by unique_ptr never moves the sound and
    // printer objects whose addresses the window was given.
    std::unique_ptr<Run> startProgram(const QString &name)
    {
        auto run = std::make_unique<Run>();
        Services services;
        services.sound = &run->sound;
        services.printers = &run->printers;
        run->window = std::make_unique<AppWindow>(programNamed(name), services);
        run->window->start();
        // QVERIFY cannot be used here because it returns from the function on failure and this
        // function returns a value, so a window that never shows aborts the whole run instead.
        if (!QTest::qWaitForWindowExposed(run->window.get()))
            qFatal("the window never appeared");
        return run;
    }
    // Lets the event loop run once, so that screens left behind are deleted.
    static void settle()
    {
        // The zero-timeout timer quits the loop on its first pass, after the events already
        // queued, such as deferred deletions, have been handled.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    template <typename T> static T *current(const Run &run)
    {
        // Yields null when there is no current screen or it is of another type, so tests can check
        // which screen is current with QVERIFY.
        return qobject_cast<T *>(run.window->currentScreen());
    }
    static void finishTitle(TitleScreen *title)
    {
        // Eight ticks take the animation to its end state; onlyNameEyeAndFigureDuringTheAnimation
        // shows that the end-only controls, cmdEnter among them, appear on the eighth.
        for (int tick = 0; tick < 8; ++tick)
            title->timer1Tick();
    }
    static QWidget *child(QWidget *screen, const char *name) { return Testing::control(screen, name); }
};

void TestProgramFlow::windowOpensMaximisedWithCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Every caption follows the same pattern, for example "gapwise" gives "Tovik KVR   -
    // Gapwise?".
    QTest::newRow("gapwise") << u"gapwise"_s << u"Tovik KVR   -   Gapwise?"_s;
    QTest::newRow("pathlo") << u"pathlo"_s << u"Tovik KVR   -   Pathlo?"_s;
    QTest::newRow("spotrel") << u"spotrel"_s << u"Tovik KVR   -   Spotrel?"_s;
    QTest::newRow("mirrix") << u"mirrix"_s << u"Tovik KVR   -   Mirrix?"_s;
    QTest::newRow("truvex") << u"truvex"_s << u"Tovik KVR   -   Truvex?"_s;
}

void TestProgramFlow::windowOpensMaximisedWithCaption()
{
    QFETCH(QString, name);
    auto run = startProgram(name);
    // QTEST compares against the "caption" column of the current data row.
    QTEST(run->window->windowTitle(), "caption");
    // What a screen reader announces for the window.
    QTEST(run->window->accessibleName(), "caption");
    // The interface pointer is checked before use, because the lookup can give null.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(run->window.get());
    QVERIFY(accessible);
    QTEST(accessible->text(QAccessible::Name), "caption");
    // Checked with a bitwise test, since the window state is a set of flags that may include
    // others besides maximised.
    QVERIFY(run->window->windowState() & Qt::WindowMaximized);
    QVERIFY(run->window->isVisible());
    // Set once the first frame is out.
    QTRY_VERIFY(!run->window->windowIcon().isNull());
    QVERIFY(current<TitleScreen>(*run));
    // The title screen must cover the whole client area, at origin 0,0 and the window's size.
    QCOMPARE(current<TitleScreen>(*run)->geometry(), run->window->rect());
}

void TestProgramFlow::firstPaintShowsTheTitleScreenAtTheWindowsSize()
{
    // The window goes to the window system empty, and the title screen is
    // built while it is mapped: still, nothing may be painted before the
    // title screen is there, and the title screen is laid out at the
    // window's size only.
    ControlledDiscovery printers;
    RecordingSound sound;
    Services services;
    services.sound = &sound;
    services.printers = &printers;
    AppWindow window(programNamed(QStringLiteral("spotrel")), services);
    // Watches the window and every child added to it, counting paints and child resizes for the
    // assertions below.
    struct Watcher : QObject
    {
        AppWindow *window = nullptr;
        QList<QSize> titleSizes;
        int otherSizes = 0;
        int paints = 0;
        int paintsWithoutTitle = 0;
        bool iconBeforeFirstPaint = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // From its construction on: whatever a screen gets before it
            // is handed over counts too.
            if (event->type() == QEvent::ChildAdded && watched == window)
                static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
            // Any watched object other than the window is a child screen, so each of its resizes
            // is recorded.
            if (event->type() == QEvent::Resize && watched != window) {
                // Only ever the window's own size: never first a default
                // size the screen would be laid out at for nothing.
                const QSize size = static_cast<QResizeEvent *>(event)->size();
                titleSizes.append(size);
                // Counts each child resize that differs from the window's current size; the test
                // requires zero.
                otherSizes += size != window->size() ? 1 : 0;
            }
            if (event->type() == QEvent::Paint) {
                // The icon state is sampled only on the very first paint.
                if (paints == 0)
                    iconBeforeFirstPaint = !window->windowIcon().isNull();
                ++paints;
                auto *title = qobject_cast<TitleScreen *>(window->currentScreen());
                // A paint counts as bad unless the current screen is a visible TitleScreen at the
                // window's exact size.
                if (!title || !title->isVisible() || title->size() != window->size())
                    ++paintsWithoutTitle;
            }
            // Returning false lets every event go on to its target unchanged.
            return false;
        }
    } watcher;
    watcher.window = &window;
    // Installed before showEmpty and start, so the ChildAdded event for the title screen is caught
    // and its first resize is seen.
    window.installEventFilter(&watcher);
    // The pointer is the program's own from the first moment the window
    // is on display.
    QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
    window.showEmpty();
    QVERIFY(window.isVisible());
    // showEmpty maps the window with no screen; start builds the title screen afterwards.
    QVERIFY(!window.currentScreen());
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(watcher.paints > 0);
    QCOMPARE(watcher.paintsWithoutTitle, 0);
    // The window manager may still take the frame off the size asked for
    // (the offscreen platform does), and the screen follows: once more.
    QVERIFY(!watcher.titleSizes.isEmpty());
    QVERIFY(watcher.titleSizes.size() <= 2);
    QCOMPARE(watcher.otherSizes, 0);
    // Whatever resizes happened, the last one must match the window's final size.
    QCOMPARE(watcher.titleSizes.last(), window.size());
    // The icon is drawn and handed over after the first frame, not before it.
    QVERIFY(!watcher.iconBeforeFirstPaint);
    QTRY_VERIFY(!window.windowIcon().isNull());
}

void TestProgramFlow::startShowsFirstExerciseAndDestroysTitle()
{
    QFETCH(QString, name);
    auto run = startProgram(name);
    QPointer<TitleScreen> title = current<TitleScreen>(*run);
    finishTitle(title);
    // Clicked only after finishTitle, since cmdEnter stays hidden until the eighth tick.
    QTest::mouseClick(child(title, "cmdEnter"), Qt::LeftButton);
    settle();
    // The QPointer becomes null only once the title screen is really deleted, which needs the
    // settle above.
    QVERIFY(title.isNull());
    auto *exercise = current<ExerciseScreen>(*run);
    QVERIFY(exercise);
    QVERIFY(exercise->isVisible());
    QCOMPARE(qobject_cast<QLabel *>(child(exercise, "lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(qobject_cast<QLabel *>(child(exercise, "lblExercise"))->text(), QStringLiteral("Exercise  1"));
    // The object name is built from the program name, for example "gapwise" gives "frmGapwise1".
    QCOMPARE(exercise->objectName(),
             QStringLiteral("frm%1%2").arg(name.left(1).toUpper(), name.mid(1)) + QLatin1Char('1'));
    QCOMPARE(exercise->cursor().shape(), Qt::BitmapCursor);
    // Entering the exercises leaves the caption at the program's own.
    QCOMPARE(run->window->windowTitle(), programNamed(name).identity.caption);
}

void TestProgramFlow::titleAnimationTicksByItself()
{
    // No tick handler called here: the clock itself must show the first frame.
    auto run = startProgram(QStringLiteral("gapwise"));
    auto *title = current<TitleScreen>(*run);
    auto *timer = title->findChild<QTimer *>(QStringLiteral("Timer1"));
    // With a 1000 ms interval, the 10000 ms wait below allows for ten periods before giving up.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    QVERIFY(!child(title, "imgBoy(1)")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(child(title, "imgBoy(1)")->isVisible(), 10000);
    // After the first real tick, frame 1 of the figure shows with imgEyeR visible and imgEyeC
    // hidden.
    QCOMPARE(title->figureFrame(), qint16(1));
    QVERIFY(child(title, "imgEyeR")->isVisible());
    QVERIFY(!child(title, "imgEyeC")->isVisible());
}

void TestProgramFlow::onlyNameEyeAndFigureDuringTheAnimation()
{
    QFETCH(QString, name);
    auto run = startProgram(name);
    auto *title = current<TitleScreen>(*run);
    // A printer is known from the start: its icon still waits for the end.
    run->printers.answer(onePrinter());
    // Polled because the printer answer is taken up through the event loop.
    QTRY_COMPARE(title->printerPresence().printerFlag, QStringLiteral("1"));
    // The ticks are given by hand from here.
    title->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QCOMPARE(title->figureFrame(), qint16(0));
    // These controls must stay hidden until the animation ends.
    QList<QWidget *> endOnly{child(title, "cmdEnter"), child(title, "cmdExit"), child(title, "imgPrt"),
                             child(title, "lblGapwise")};
    for (QWidget *part : title->findChildren<QWidget *>()) {
        if (part->objectName().startsWith(QLatin1String("lblSample(")) ||
            part->objectName() == QLatin1String("imgSample"))
            endOnly.append(part);
    }
    // More than the four named controls means at least one sample part was found.
    QVERIFY(endOnly.size() > 4); // every program has a sample
    // Visibility is checked after 0 to 7 ticks, then one tick is given each pass, so the loop ends
    // after eight.
    for (int tick = 0; tick <= 7; ++tick) {
        for (QWidget *part : std::as_const(endOnly))
            QVERIFY2(!part->isVisible(),
                     qPrintable(QStringLiteral("%1 after %2 ticks").arg(part->objectName()).arg(tick)));
        // lblT stays shown throughout the animation and is hidden once it ends.
        QVERIFY(child(title, "lblT")->isVisible());
        title->timer1Tick();
    }
    // The eighth tick: all of them at once.
    for (QWidget *part : std::as_const(endOnly))
        QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
    QVERIFY(!child(title, "lblT")->isVisible());
}

void TestProgramFlow::figureClickDuringAnimationOpensExercises()
{
    auto run = startProgram(QStringLiteral("mirrix"));
    auto *title = current<TitleScreen>(*run);
    title->timer1Tick();
    title->timer1Tick();
    // After two ticks the second figure frame is the one to click, and a right click opens the
    // exercises as well.
    QTest::mouseClick(child(title, "imgBoy(2)"), Qt::RightButton);
    settle();
    QVERIFY(current<ExerciseScreen>(*run));
}

void TestProgramFlow::twoQuickFigureClicksOpenOneExerciseScreen()
{
    auto run = startProgram(QStringLiteral("spotrel"));
    auto *title = current<TitleScreen>(*run);
    title->timer1Tick();
    QWidget *frame = child(title, "imgBoy(1)");
    QTest::mouseClick(frame, Qt::LeftButton);
    // This second click, and the double click after it, reach the old title screen while its
    // deletion is still pending.
    QTest::mouseClick(frame, Qt::LeftButton); // the old screen is still waiting to be deleted
    QTest::mouseDClick(frame, Qt::LeftButton);
    settle();
    // However many clicks arrive, exactly one exercise screen may exist and no title screen.
    QCOMPARE(run->window->findChildren<ExerciseScreen *>().size(), 1);
    QCOMPARE(run->window->findChildren<TitleScreen *>().size(), 0);
}

void TestProgramFlow::returnToMainReplaysTheAnimation()
{
    auto run = startProgram(QStringLiteral("gapwise"));
    finishTitle(current<TitleScreen>(*run));
    QTest::mouseClick(child(current<TitleScreen>(*run), "cmdEnter"), Qt::LeftButton);
    settle();
    QPointer<ExerciseScreen> exercise = current<ExerciseScreen>(*run);
    // imgIcon leads from the exercise screen back to the title screen.
    QTest::mouseClick(child(exercise, "imgIcon"), Qt::LeftButton);
    settle();
    QVERIFY(exercise.isNull());
    auto *title = current<TitleScreen>(*run);
    QVERIFY(title);
    // The animation starts over from frame 0 with its clock running and cmdEnter hidden again.
    QCOMPARE(title->figureFrame(), qint16(0));
    QVERIFY(title->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(child(title, "lblT")->isVisible());
    QVERIFY(!child(title, "cmdEnter")->isVisible());
}

void TestProgramFlow::everyVisitStartsAtTheFirstExercise()
{
    auto run = startProgram(QStringLiteral("truvex"));
    for (int visit = 0; visit < 3; ++visit) {
        auto *title = current<TitleScreen>(*run);
        finishTitle(title);
        QTest::mouseClick(child(title, "cmdEnter"), Qt::LeftButton);
        settle();
        auto *exercise = current<ExerciseScreen>(*run);
        // level() and exercise() count from 0, while the labels count from 1, for example "Level
        // 1".
        QCOMPARE(exercise->level(), qint16(0));
        QCOMPARE(exercise->exercise(), qint16(0));
        // Seven tbNext clicks from the first exercise reach the second level, as the next check
        // confirms.
        for (int step = 0; step < 7; ++step)
            QTest::mouseClick(child(exercise, "tbNext"), Qt::LeftButton);
        QCOMPARE(qobject_cast<QLabel *>(child(exercise, "lblLevel"))->text(), QStringLiteral("Level  2"));
        QTest::mouseClick(child(exercise, "imgIcon"), Qt::LeftButton);
        settle();
    }
}

void TestProgramFlow::returnDuringFeedbackLeavesNoStrayTick()
{
    auto run = startProgram(QStringLiteral("spotrel"));
    // Opens the exercises directly, without clicking through the animation.
    run->window->showExercise();
    settle();
    QPointer<ExerciseScreen> exercise = current<ExerciseScreen>(*run);
    QPointer<QTimer> timer = exercise->findChild<QTimer *>(QStringLiteral("Timer1"));
    // Feedback as a right answer starts it.
    QMetaObject::invokeMethod(exercise, [&] { timer->start(); });
    QVERIFY(timer->isActive());
    QTest::mouseClick(child(exercise, "imgIcon"), Qt::LeftButton);
    // Right at the click, before any deletion is processed, the timer must already be gone or
    // stopped.
    QVERIFY(timer.isNull() || !timer->isActive());
    settle();
    QVERIFY(exercise.isNull());
    QVERIFY(timer.isNull());
    QVERIFY(current<TitleScreen>(*run));
}

void TestProgramFlow::quitEndsTheProgramFromEitherScreen_data()
{
    QTest::addColumn<bool>("fromExercise");
    QTest::newRow("title screen") << false;
    QTest::newRow("exercise screen") << true;
}

void TestProgramFlow::quitEndsTheProgramFromEitherScreen()
{
    QFETCH(bool, fromExercise);
    auto run = startProgram(QStringLiteral("pathlo"));
    finishTitle(current<TitleScreen>(*run));
    if (fromExercise) {
        QTest::mouseClick(child(current<TitleScreen>(*run), "cmdEnter"), Qt::LeftButton);
        settle();
    }
    // ProgramScreen covers both screens, so the same checks apply to whichever one is current.
    QPointer<ProgramScreen> screen = run->window->currentScreen();
    QPointer<QTimer> timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    // Nothing of the screen ticks when Quit shows; a tick still due then (as
    // pathlo's dots are) must never run after Quit.
    QVERIFY(!timer->isActive());
    QVERIFY(child(screen, "cmdExit")->isEnabled());
    // Starts the timer by hand so that a tick is due at the moment Quit is clicked.
    timer->start();
    QTest::mouseClick(child(screen, "cmdExit"), Qt::LeftButton);
    // Already true straight after the click, before settle lets deferred deletions run.
    QVERIFY(timer.isNull() || !timer->isActive());
    QVERIFY(!run->window->isVisible());
    settle();
    QVERIFY(screen.isNull());
    // After Quit, the window is left with no current screen at all.
    QVERIFY(!run->window->currentScreen());
}

void TestProgramFlow::closingTheWindowEndsLikeQuit()
{
    auto run = startProgram(QStringLiteral("spotrel"));
    QPointer<TitleScreen> title = current<TitleScreen>(*run);
    title->timer1Tick();
    QPointer<QTimer> timer = title->findChild<QTimer *>(QStringLiteral("Timer1"));
    // close() returns true when the close is accepted, and the window then hides as it does for
    // Quit.
    QVERIFY(run->window->close());
    QVERIFY(!run->window->isVisible());
    QVERIFY(timer.isNull() || !timer->isActive());
    settle();
    QVERIFY(title.isNull());
}

void TestProgramFlow::windowGoesBackToMaximised()
{
    auto run = startProgram(QStringLiteral("spotrel"));
    run->window->showNormal();
    // Polled because the return to maximised comes through window-state events rather than at
    // once.
    QTRY_VERIFY(run->window->windowState() & Qt::WindowMaximized);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestProgramFlow)
#include "tst_programflow.moc"
