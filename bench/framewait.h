// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <algorithm>

namespace TovikBench {

// Lets the window paint what the last step made dirty and hand it to the
// window system (the posted events, no timers and no window-system events),
// then, on an X server, waits until the server has processed
// everything sent so far: the moment a user sees the frame. The wait is one
// round trip on the connection and runs none of the program's own events or
// timers, so idle-time work the step queued is not counted as part of it
// (QGuiApplication::sync() would run it). On Wayland, where a window paints
// when the compositor asks for its next frame, events run until the repaint
// has been done and its frame committed. Elsewhere the paint alone.
void paintAndWaitForServer();

// On Wayland, lets the compositor's answer to the last frame come back, as
// it has long before a child's next click; nothing elsewhere. Not timed.
void letLastFrameGo();

// The same wait for a frame painted already (QWidget::repaint()).
void waitForServer();

// The CPU time the calling thread has used so far, in milliseconds.
double threadCpuMs();
// The page faults the calling thread has taken so far that needed no disk:
// memory touched for the first time. On some virtual machines each costs
// ten microseconds or more.
long threadPageFaults();

// The median time in milliseconds of `rounds` runs of `step` (which
// repaints), each after `before`, which is not timed; both are given the
// round's number.
template <typename Before, typename Step> double medianOfSteps(int rounds, Before before, Step step)
{
    QList<qint64> times;
    for (int round = 0; round < rounds; ++round) {
        before(round);
        letLastFrameGo();
        QElapsedTimer clock;
        clock.start();
        step(round);
        times.append(clock.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2) / 1e6;
}

} // namespace TovikBench
