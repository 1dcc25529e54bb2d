// SPDX-License-Identifier: GPL-3.0-or-later
// A child at the keyboard: wild clicks, mashed keys, resizes and timer ticks
// in random order on every program. Nothing may crash, hang or leave the
// program in a state it cannot be in.
#include "app/appwindow.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/recordingsound.h"

#include <QRandomGenerator>
#include <QTimer>

using namespace Tovik;

// One data row per program from addProgramRows; each row drives its own AppWindow through 3000
// random steps and checks the screen state after every step.
class TestRobustness : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomInputKeepsAValidState_data() { addProgramRows(); }
    void randomInputKeepsAValidState();
};

namespace {

QWidget *randomTarget(QWidget *window, QRandomGenerator &random, QPoint *where)
{
    // qMax keeps each bound at least 1, so a window resized to 1x1 or smaller still yields a valid
    // point, at worst (0, 0).
    const QPoint at(random.bounded(qMax(1, window->width())), random.bounded(qMax(1, window->height())));
    // childAt returns null where no child covers the point, and the window itself then takes the
    // event.
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    *where = target->mapFrom(window, at);
    return target;
}

void tickTimers(ProgramScreen *screen)
{
    // A timer only ticks while it runs: tick exactly those.
    auto *timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    if (!timer || !timer->isActive())
        return;
    // Only title and exercise screens are ticked; on any other screen type the step does nothing.
    if (auto *title = qobject_cast<TitleScreen *>(screen))
        title->timer1Tick();
    else if (auto *exercise = qobject_cast<ExerciseScreen *>(screen))
        exercise->timer1Tick();
}

} // namespace

void TestRobustness::randomInputKeepsAValidState()
{
    QFETCH(QString, name);
    const Program program = programNamed(name);
    // A throwaway exercise screen is built only to read its FrameConfig, whose positions are later
    // the allowed (level, exercise) pairs.
    const FrameConfig frame = [&] {
        // The position set the program's exercise screen uses.
        Services silent;
        std::unique_ptr<ExerciseScreen> probe(program.createExerciseScreen(silent, nullptr));
        return probe->config();
    }();
    RecordingSound sound;
    Services services;
    services.sound = &sound;
    auto window = std::make_unique<AppWindow>(program, services);
    window->start();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A fixed seed mixed with the hash of the program name gives each row its own sequence, and
    // the same one on every run.
    QRandomGenerator random(20261212u + qHash(name));
    const QSize sizes[] = {{1, 1}, {120, 90}, {800, 600}, {1366, 768}, {1920, 1080}, {3840, 2160}};
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Tab,  Qt::Key_Space, Qt::Key_A,
                            Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_F1,    Qt::Key_Z};
    int restarts = 0;
    for (int step = 0; step < 3000; ++step) {
        // A null current screen means Quit ended the program; reassigning the unique_ptr destroys
        // the old window before a new one starts with the same services.
        if (!window->currentScreen()) {
            // Quit was hit: the program ended; start it again.
            ++restarts;
            window = std::make_unique<AppWindow>(program, services);
            window->start();
        }
        QPoint where;
        // bounded(8) yields 0 to 7: cases 0 to 2 click (3 in 8), 3 double-clicks, 4 presses a key,
        // 5 resizes (1 in 8 each), and 6 and 7 tick the timer (2 in 8).
        switch (random.bounded(8)) {
        case 0:
        case 1:
        case 2: {
            QWidget *target = randomTarget(window.get(), random, &where);
            // About one click in four uses the right button.
            const Qt::MouseButton button = random.bounded(4) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(target, button, Qt::NoModifier, where);
            break;
        }
        case 3: {
            QWidget *target = randomTarget(window.get(), random, &where);
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, where);
            break;
        }
        case 4: {
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window.get();
            QTest::keyClick(focus, keys[random.bounded(int(std::size(keys)))]);
            break;
        }
        case 5:
            window->resize(sizes[random.bounded(int(std::size(sizes)))]);
            break;
        default:
            tickTimers(window->currentScreen());
            break;
        }
        // About one step in five flushes deferred deletions, so screens removed with deleteLater
        // disappear at varying points.
        if (random.bounded(5) == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ProgramScreen *screen = window->currentScreen();
        if (!screen)
            continue;
        // Exactly one screen on display; a left one may only wait for deletion.
        int shown = 0;
        // Only direct children are counted, and exactly one of them may be visible.
        for (ProgramScreen *any :
             window->findChildren<ProgramScreen *>(QString(), Qt::FindDirectChildrenOnly))
            shown += any->isVisible();
        QCOMPARE(shown, 1);
        if (auto *exercise = qobject_cast<ExerciseScreen *>(screen))
            QVERIFY(frame.positions.contains(exercise->level(), exercise->exercise()));
        else if (auto *title = qobject_cast<TitleScreen *>(screen))
            QVERIFY(title->figureFrame() >= 0 && title->figureFrame() <= 7);
        QVERIFY(screen->isVisible());
    }
    qInfo("%s: %d restarts after Quit", qPrintable(name), restarts);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
