// SPDX-License-Identifier: GPL-3.0-or-later
#include "framewait.h"

#include <ctime>

#include <sys/resource.h>

#include <QCoreApplication>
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

void paintAndWaitForServer()
{
    // The posted update request: the paint and the flush of the backing store.
    QCoreApplication::sendPostedEvents();
    waitForServer();
}

} // namespace TovikBench
