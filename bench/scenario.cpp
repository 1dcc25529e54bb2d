// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include "app/appwindow.h"
#include "gapwiseprogram.h"
#include "mirrixprogram.h"
#include "pathloprogram.h"
#include "screens/programscreen.h"
#include "spotrelprogram.h"
#include "truvexprogram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace Tovik::Bench {

const QList<Scenario> &allScenarios()
{
    static const QList<Scenario> scenarios = [] {
        const struct
        {
            const char *name;
            Program (*program)();
        } programs[] = {
            {"gapwise", &Gapwise::program}, {"pathlo", &Pathlo::program}, {"spotrel", &Spotrel::program},
            {"mirrix", &Mirrix::program},   {"truvex", &Truvex::program},
        };
        QList<Scenario> list{{QStringLiteral("bare"), Scenario::Screen::Bare, {}}};
        for (const auto &p : programs) {
            const QString name = QString::fromLatin1(p.name);
            list.append({name + QStringLiteral("/title"), Scenario::Screen::Title, p.program});
            list.append({name + QStringLiteral("/exercise"), Scenario::Screen::Exercise, p.program});
        }
        return list;
    }();
    return scenarios;
}

const Scenario *scenarioNamed(const QString &name)
{
    for (const Scenario &scenario : allScenarios()) {
        if (scenario.name == name)
            return &scenario;
    }
    return nullptr;
}

// Notes that the watched widget has received a paint event. The paint itself
// runs right after the filter returns, inside the same backing-store sync, so
// the frame is complete once the processEvents() call that delivered it
// returns.
class Showing::PaintSpy : public QObject
{
public:
    bool painted = false;
    QSize windowSize;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            if (watched->isWidgetType())
                windowSize = static_cast<QWidget *>(watched)->window()->size();
        }
        return false;
    }
};

namespace {
QElapsedTimer &clock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace

Showing::Showing(const Scenario &scenario) : m_spy(std::make_unique<PaintSpy>())
{
    // The program table row is the program's own input, ready before its
    // window is built; only the window and what it shows are timed.
    const Program program = scenario.program ? scenario.program() : Program{};
    m_startCpuNs = processCpuNs();
    m_startNs = clock().nsecsElapsed();

    switch (scenario.screen) {
    case Scenario::Screen::Bare:
        m_window = std::make_unique<QWidget>();
        watch(m_window.get());
        m_window->showMaximized();
        break;
    case Scenario::Screen::Title:
    case Scenario::Screen::Exercise: {
        auto window = std::make_unique<AppWindow>(program, m_services);
        // The screen is made and shown inside start()/showExercise(); it is
        // announced before the window is on screen, so no paint is missed.
        QObject::connect(window.get(), &AppWindow::screenChanged, m_spy.get(),
                         [this](ProgramScreen *screen) { watch(screen); });
        if (scenario.screen == Scenario::Screen::Title) {
            window->start();
        } else {
            // As start() does, but straight onto the exercise screen, so that
            // the title screen is not built and charged to it.
            window->showExercise();
            window->setWindowState(Qt::WindowMaximized);
            window->showMaximized();
        }
        m_window = std::move(window);
        break;
    }
    }
}

Showing::~Showing()
{
    m_spy.reset();
    m_window.reset();
}

void Showing::watch(QWidget *widget)
{
    if (m_watched)
        m_watched->removeEventFilter(m_spy.get());
    m_spy->painted = false;
    m_watched = widget;
    if (widget)
        widget->installEventFilter(m_spy.get());
}

QSize Showing::paintedWindowSize() const
{
    return m_spy && m_spy->painted ? m_spy->windowSize : QSize();
}

bool Showing::waitForFirstPaint(int timeoutMs)
{
    bool expired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&expired] { expired = true; });
    guard.start(timeoutMs);
    while (!m_spy->painted && !expired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!m_spy->painted)
        return false;
    if (m_elapsedNs < 0) {
        m_elapsedNs = clock().nsecsElapsed() - m_startNs;
        m_cpuNs = processCpuNs() - m_startCpuNs;
    }
    return true;
}

void settleEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window system answers the destruction of a window a little later
    // (unmap, focus change); let that arrive now rather than in the next timing.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Tovik::Bench
