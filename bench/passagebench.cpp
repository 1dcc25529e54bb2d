// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_passage_bench: what the passage engine costs on the screens of the
// passage programs (spotrel: 645 fragments; mirrix: 466, its targets drawn
// mirrored), each measurement with the repaint it causes. One display frame
// at 60 Hz is 16.7 ms. Every test runs once per program (the global data).
//
//   QT_QPA_PLATFORM=offscreen tovik_passage_bench [Qt Test options, e.g. -iterations 200]
//   QT_QPA_PLATFORM=offscreen tovik_passage_bench judgeClick:mirrix   (one program)
#include "mirrixscreen.h"
#include "spotrelscreen.h"

#include "framewait.h"
#include "judgeclick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

using namespace Tovik;

class PassageBench : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanupTestCase();
    void buildAndLoadScreen();
    void presentExercise_data();
    void presentExercise();
    void judgeClick_data();
    void judgeClick();
    void relayoutAfterResize_data();
    void relayoutAfterResize();
    void repaintWholeScreen();
    void repaintBareWindow();
    void resizeBareWindow();

private:
    // Lets the screen paint what the last step made dirty and, on a real X
    // server, waits until the server has taken the frame: what a user sees.
    static void repaint() { TovikBench::paintAndWaitForServer(); }
    // After a resize, the window manager and the server have their say too:
    // everything is let through until the server has answered.
    static void settle()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    // What a row of relayoutAfterResize reports.
    enum class Figure { Screen, Bare, Difference };
    static PassageScreen *makeScreen(const QString &program)
    {
        if (program == QLatin1String("mirrix"))
            return new Mirrix::MirrixScreen(Services{});
        return new Spotrel::SpotrelScreen(Services{});
    }
    std::map<QString, std::unique_ptr<PassageScreen>> m_screens;
    PassageScreen *m_screen = nullptr; // the one of the program being measured
};

void PassageBench::initTestCase_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("spotrel") << QStringLiteral("spotrel");
    QTest::newRow("mirrix") << QStringLiteral("mirrix");
}

void PassageBench::initTestCase()
{
    for (const QString &program : {QStringLiteral("spotrel"), QStringLiteral("mirrix")}) {
        auto &screen = m_screens[program];
        screen.reset(makeScreen(program));
        screen->resize(1920, 1080);
        screen->load();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        settle();
        qInfo("%s: %d fragments on the screen", qPrintable(program), screen->fragmentCount());
        screen->hide();
    }
}

void PassageBench::init()
{
    QFETCH_GLOBAL(QString, program);
    for (auto &[name, screen] : m_screens) {
        if (name != program)
            screen->hide();
    }
    m_screen = m_screens.at(program).get();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen));
    settle();
}

void PassageBench::cleanupTestCase()
{
    m_screen = nullptr;
    m_screens.clear();
}

void PassageBench::buildAndLoadScreen()
{
    // For scale: the one-off cost of making all fragments, hidden.
    QFETCH_GLOBAL(QString, program);
    QBENCHMARK
    {
        std::unique_ptr<PassageScreen> screen(makeScreen(program));
        screen->resize(1920, 1080);
        screen->load();
    }
}

void PassageBench::presentExercise_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("paint");
    QTest::newRow("LoadScreen") << QSize(1920, 1080) << false;
    QTest::newRow("LoadScreen and repaint, 1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("LoadScreen and repaint, 3840x2160") << QSize(3840, 2160) << true;
}

void PassageBench::presentExercise()
{
    QFETCH(QSize, window);
    QFETCH(bool, paint);
    m_screen->resize(window);
    settle();
    // The median over all 25 exercises, each reached as Next does.
    const double median = TovikBench::medianOfSteps(
        25, [](int) {},
        [this, paint](int) {
            qint16 level = m_screen->level();
            qint16 exercise = m_screen->exercise();
            m_screen->config().positions.next(level, exercise);
            m_screen->showPosition(level, exercise);
            if (paint)
                repaint();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    m_screen->resize(1920, 1080);
    settle();
}

void PassageBench::judgeClick_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QSize>("window");
    for (const QSize window : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const QByteArray size =
            QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
        QTest::newRow("right click: target turns red, " + size) << true << window;
        QTest::newRow("wrong click: Try Again shown, " + size) << false << window;
    }
}

void PassageBench::judgeClick()
{
    QFETCH(bool, right);
    QFETCH(QSize, window);
    m_screen->resize(window);
    m_screen->showPosition(4, 1);
    settle();
    QWidget *tryAgain = m_screen->findChild<QWidget *>(QStringLiteral("imgWrong"));
    const double median = TovikBench::medianJudgeClick(m_screen, right);
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    QCOMPARE(tryAgain->isVisible(), !right);
    m_screen->resize(1920, 1080);
    settle();
}

void PassageBench::relayoutAfterResize_data()
{
    QTest::addColumn<bool>("paint");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<bool>("newSizes");
    QTest::addColumn<int>("figure"); // a Figure
    QTest::newRow("relayout") << false << QSize() << false << int(Figure::Screen);
    // A window resized on a 3840 x 2160 screen (restored from a little
    // smaller, an edge dragged) keeps the memory of its frame: Qt uses the
    // same shared memory while the frame is more than half of it.
    const QSize nearly(3600, 2025);
    QTest::newRow("relayout and repaint at 3840x2160") << true << nearly << false << int(Figure::Screen);
    QTest::newRow("bare window: resize and repaint at 3840x2160")
        << true << nearly << false << int(Figure::Bare);
    QTest::newRow("relayout and repaint at 3840x2160 beyond the bare window's")
        << true << nearly << false << int(Figure::Difference);
    // As when the window is given a size it has not had before: no picture
    // of any drawing is kept for the new size, in either of Qt Test's runs
    // of the row. The text keeps its size in whole pixels over
    // most of these few-pixel steps, so the glyph pictures drawn anew are
    // those at new places across (a quarter pixel each).
    QTest::newRow("relayout and repaint at 3840x2160 to a size not seen before beyond the bare window's")
        << true << nearly << true << int(Figure::Difference);
    // From a quarter of the size every window needs a new frame of 33 MB.
    // The bare window's page faults on it take 100 to 200 ms, some 10 ms more
    // or less from one resize to the next; the screen, as the program's
    // window, has that memory provided in one call before its paint.
    QTest::newRow("relayout and repaint from 1920x1080 to 3840x2160 beyond the bare window's (a new frame)")
        << true << QSize(1920, 1080) << false << int(Figure::Difference);
}

void PassageBench::relayoutAfterResize()
{
    QFETCH(bool, paint);
    QFETCH(QSize, from);
    QFETCH(bool, newSizes);
    QFETCH(int, figure);
    m_screen->showPosition(4, 0);
    settle();
    if (paint) {
        // Each of 21 rounds resizes the screen from `from` to 3840 x 2160
        // (for new sizes a few pixels smaller each round), and a bare window
        // the same way, in turn first, each made small again and settled
        // before, untimed. Whatever else the machine does weighs on both
        // alike. The figure is the median of the screen's times, of the bare
        // window's, or of the rounds' differences. Each resize is
        // timed until its frame is on the server, as every reaction here.
        constexpr int rounds = 21;
        QWidget bare;
        bare.resize(from);
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        };
        // The window manager answers each resize in its own time, and an
        // answer to an earlier one can still set a window back to an older
        // size: a window is settled once it has kept its size a while.
        const auto settleAt = [](QWidget *window, const QSize &size) {
            for (int steady = 0, tries = 0; steady < 3 && tries < 200; ++tries) {
                if (window->size() != size)
                    window->resize(size);
                QTest::qWait(10);
                settle();
                steady = window->size() == size ? steady + 1 : 0;
            }
        };
        QList<double> ours;
        QList<double> bares;
        QList<double> ourCpu;
        QList<double> bareCpu;
        QList<double> ourFaults;
        QList<double> bareFaults;
        QList<double> differences;
        int unpainted = 0;
        // Qt Test runs a row twice, and each program has the row: every run
        // of it shrinks by a step of its own, so that no size comes back.
        static int newSizeRuns = 0;
        const int ownStep = newSizes ? newSizeRuns++ % 4 : 0;
        // Round 0 is a warm-up: both sizes seen, their pictures drawn.
        for (int round = 0; round <= rounds; ++round) {
            const int shrink = newSizes ? 4 * round + ownStep : 0;
            const auto timedResize = [&](QWidget *window, QWidget *other, QList<double> &cpu,
                                         QList<double> &faults) {
                other->hide();
                window->show();
                if (!QTest::qWaitForWindowExposed(window))
                    qWarning("the window was not shown in time");
                settleAt(window, from);
                PaintCounter counter;
                window->installEventFilter(&counter);
                QElapsedTimer clock;
                const long faultsBefore = TovikBench::threadPageFaults();
                const double cpuBefore = TovikBench::threadCpuMs();
                clock.start();
                const QSize target(3840 - shrink, 2160 - shrink);
                window->resize(target);
                TovikBench::paintAndWaitForServer();
                const double ms = clock.nsecsElapsed() / 1e6;
                const double cpuMs = TovikBench::threadCpuMs() - cpuBefore;
                const long faulted = TovikBench::threadPageFaults() - faultsBefore;
                window->removeEventFilter(&counter);
                settleAt(window, target);
                if (round > 0) {
                    cpu.append(cpuMs);
                    faults.append(double(faulted));
                    unpainted += counter.paints == 0 ? 1 : 0;
                }
                return ms;
            };
            // Turn about, so that neither gains from going second.
            double mine = 0;
            double theirs = 0;
            if (round % 2 == 0) {
                mine = timedResize(m_screen, &bare, ourCpu, ourFaults);
                theirs = timedResize(&bare, m_screen, bareCpu, bareFaults);
            } else {
                theirs = timedResize(&bare, m_screen, bareCpu, bareFaults);
                mine = timedResize(m_screen, &bare, ourCpu, ourFaults);
            }
            if (round == 0)
                continue;
            ours.append(mine);
            bares.append(theirs);
            differences.append(mine - theirs);
        }
        // A step that painted nothing would have timed nothing.
        QCOMPARE(unpainted, 0);
        const auto median = [](QList<double> values) {
            std::sort(values.begin(), values.end());
            return values.at(values.size() / 2);
        };
        qInfo("medians: the screen %.2f ms (this thread's CPU %.2f ms, %.0f page faults), "
              "the bare window %.2f ms (CPU %.2f ms, %.0f page faults), the difference %.2f ms",
              median(ours), median(ourCpu), median(ourFaults), median(bares), median(bareCpu),
              median(bareFaults), median(differences));
        const QList<double> &reported = Figure(figure) == Figure::Screen ? ours
                                        : Figure(figure) == Figure::Bare ? bares
                                                                         : differences;
        QTest::setBenchmarkResult(median(reported), QTest::WalltimeMilliseconds);
        bare.hide();
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen));
        m_screen->resize(1920, 1080);
        settle();
        return;
    }
    // Every round is a resize, alternately to 3840 x 2160 and back to 1920 x
    // 1080; the resize event, and with it the relayout, is sent at once.
    bool big = false;
    QBENCHMARK
    {
        big = !big;
        m_screen->resize(big ? QSize(3840, 2160) : QSize(1920, 1080));
    }
    m_screen->resize(1920, 1080);
    settle();
}

void PassageBench::repaintWholeScreen()
{
    // For comparison: painting every pixel of the screen, frame included,
    // without any change to lay out.
    m_screen->resize(3840, 2160);
    settle();
    QBENCHMARK
    {
        m_screen->repaint();
        TovikBench::waitForServer();
    }
    m_screen->resize(1920, 1080);
    settle();
}

void PassageBench::repaintBareWindow()
{
    // The yardstick for every figure above: all pixels of an empty window of
    // the same size painted and handed to the window system.
    m_screen->hide();
    QWidget bare;
    bare.resize(3840, 2160);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    settle();
    QBENCHMARK
    {
        bare.repaint();
        TovikBench::waitForServer();
    }
}

void PassageBench::resizeBareWindow()
{
    // The yardstick for relayout: an empty window resized the same way, its
    // new backing store painted and handed to the window system.
    m_screen->hide();
    QWidget bare;
    bare.resize(1920, 1080);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    settle();
    const double median = TovikBench::medianOfSteps(
        11,
        [&bare](int) {
            bare.resize(1920, 1080);
            settle();
        },
        [&bare](int) {
            bare.resize(3840, 2160);
            settle();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PassageBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "passagebench.moc"
