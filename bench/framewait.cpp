// SPDX-License-Identifier: GPL-3.0-or-later
#include "framewait.h"

#include <ctime>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>

#ifdef TOVIK_BENCH_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace TovikBench {

void waitForServer()
{
#ifdef TOVIK_BENCH_XCB
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *connection = x11->connection()) {
            // A reply comes only after every earlier request, the image of
            // the frame included, has been carried out.
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            return;
        }
    }
#endif
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long threadPageFaults()
{
#ifdef RUSAGE_THREAD
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

namespace {

bool framesPaced()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Counts the update requests delivered to any window or widget: each starts
// a repaint and ends with the frame handed to the window system.
class UpdateWatch : public QObject
{
public:
    UpdateWatch() { QCoreApplication::instance()->installEventFilter(this); }
    int delivered() const { return m_delivered; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++m_delivered;
        return false;
    }

private:
    int m_delivered = 0;
};

UpdateWatch &updateWatch()
{
    static auto *watch = new UpdateWatch;
    return *watch;
}

} // namespace

void paintAndWaitForServer()
{
    if (!framesPaced()) {
        // The posted update request: the paint and the flush of the backing store.
        QCoreApplication::sendPostedEvents();
        waitForServer();
        return;
    }
    // A Wayland window repaints when the compositor's frame callback for
    // its last frame has come back: the repaint is waited for, a tenth of a
    // second at most (a step that changed nothing paints nothing).
    const int before = updateWatch().delivered();
    QCoreApplication::sendPostedEvents();
    QElapsedTimer waited;
    waited.start();
    while (updateWatch().delivered() == before && waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void letLastFrameGo()
{
    if (!framesPaced())
        return;
    // The watch's filter goes in now, outside any timed step: installing it
    // is not part of what a step measures.
    updateWatch();
    // Long enough for the frame callback of a 60 Hz output.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace TovikBench
