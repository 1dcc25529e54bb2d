// SPDX-License-Identifier: GPL-3.0-or-later
#include "settledwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace Tovik {

void pumpEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    } while (t.elapsed() < ms);
}

bool waitForSettledWindow(QWidget &window, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    QRect last;
    int steady = 0;
    while (t.elapsed() < timeoutMs) {
        pumpEvents(40);
        const QWindow *handle = window.windowHandle();
        const QRect now(window.mapToGlobal(QPoint(0, 0)), window.size());
        // Maximised by a window manager, or tiled over the whole screen by a
        // compositor that places its windows itself (and declines to
        // maximise them).
        const QScreen *screen = window.screen();
        const bool fills =
            window.isMaximized() || (screen && window.size() == screen->availableGeometry().size());
        const bool ready = handle && handle->isExposed() && fills;
        steady = ready && now == last ? steady + 1 : 0;
        last = now;
        if (steady >= 4)
            return true;
    }
    return false;
}

} // namespace Tovik
