// SPDX-License-Identifier: GPL-3.0-or-later
// bench_pathlo: what the pathlo screen costs per step a child sees, each
// with the repaint it causes, at 1920 x 1080 and 3840 x 2160. One display
// frame at 60 Hz is 16.7 ms.
//
//   QT_QPA_PLATFORM=offscreen bench_pathlo [Qt Test options, e.g. -iterations 200]
#include "pathlocontent.h"
#include "pathloscreen.h"

#include "framewait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

using namespace Tovik;
using namespace Pathlo;

class PathloBench : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void trailTick_data();
    void trailTick();
    void presentDotPosition_data();
    void presentDotPosition();
    void rightShapeAnswer_data();
    void rightShapeAnswer();
    void presentMatchingPosition_data();
    void presentMatchingPosition();
    void repaintWholeScreen_data();
    void repaintWholeScreen();

private:
    static void addSizes();
    // Lets the screen paint what the last step made dirty and, on a real X
    // server, waits until the server has the frame: what a user sees.
    static void repaint() { TovikBench::paintAndWaitForServer(); }
    // After showing or resizing, the window manager and the server have
    // their say too: everything is let through until the server has answered.
    static void settle()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    void present(qint16 level, qint16 exercise);
    std::unique_ptr<PathloScreen> m_screen;
};

void PathloBench::addSizes()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void PathloBench::initTestCase()
{
    m_screen = std::make_unique<PathloScreen>(Services{});
    m_screen->resize(1920, 1080);
    m_screen->load();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    settle();
}

void PathloBench::cleanupTestCase()
{
    m_screen.reset();
}

void PathloBench::present(qint16 level, qint16 exercise)
{
    m_screen->stopTimers();
    m_screen->showPosition(level, exercise);
    // The trail is moved by hand here, not by the clock.
    m_screen->stopTimers();
    settle();
}

void PathloBench::trailTick_data()
{
    addSizes();
}

void PathloBench::trailTick()
{
    QFETCH(QSize, window);
    m_screen->resize(window);
    present(0, 1);
    const double median = TovikBench::medianOfSteps(
        25, [](int) {},
        [this](int) {
            m_screen->timer2Tick();
            repaint();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
}

void PathloBench::presentDotPosition_data()
{
    addSizes();
}

void PathloBench::presentDotPosition()
{
    QFETCH(QSize, window);
    m_screen->resize(window);
    QBENCHMARK
    {
        present(0, 1);
    }
}

void PathloBench::rightShapeAnswer_data()
{
    addSizes();
}

void PathloBench::rightShapeAnswer()
{
    // The square, the figure of most dots: its 28 dots stand at once.
    QFETCH(QSize, window);
    m_screen->resize(window);
    // Each round first presents the square afresh (with its repaint, not
    // timed), so that the answer has a trail to stop; the median of 16.
    const double median = TovikBench::medianOfSteps(
        16, [this](int) { present(0, 1); },
        [this](int) {
            m_screen->shapeClicked(Shape::Square);
            repaint();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    m_screen->stopTimers();
}

void PathloBench::presentMatchingPosition_data()
{
    addSizes();
}

void PathloBench::presentMatchingPosition()
{
    // Level 5: the curves with most crossings; each round presents the next
    // picture of the level, with its repaint. The median of 20, as for the
    // answer: a mean of the few rounds a 100 ms run holds is one slow frame
    // of the server away from another figure.
    QFETCH(QSize, window);
    m_screen->resize(window);
    present(4, 0);
    settle();
    const double median = TovikBench::medianOfSteps(
        20, [this](int) { m_screen->stopTimers(); },
        [this](int round) {
            m_screen->showPosition(4, qint16((round + 1) % 5));
            repaint();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    m_screen->stopTimers();
}

void PathloBench::repaintWholeScreen_data()
{
    addSizes();
}

void PathloBench::repaintWholeScreen()
{
    // For comparison: painting every pixel of the screen with a level-5
    // picture on it, without any change.
    QFETCH(QSize, window);
    m_screen->resize(window);
    present(4, 2);
    QBENCHMARK
    {
        m_screen->repaint();
        TovikBench::waitForServer();
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PathloBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_pathlo.moc"
