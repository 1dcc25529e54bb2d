// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace TovikBench {

// Lets the window paint what the last step made dirty and hand it to the
// window system (the posted events, no timers and no window-system events),
// then, on an X server, waits until the server has processed
// everything sent so far: the moment a user sees the frame. The wait is one
// round trip on the connection and runs none of the program's own events or
// timers, so idle-time work the step queued is not counted as part of it
// (QGuiApplication::sync() would run it). Elsewhere the paint alone.
void paintAndWaitForServer();

// The same wait for a frame painted already (QWidget::repaint()).
void waitForServer();

} // namespace TovikBench
