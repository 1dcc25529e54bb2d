// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace Tovik {

// Runs the event loop for about ms milliseconds, a few milliseconds at a time.
void pumpEvents(int ms);

// Waits until the window is exposed and fills its screen (maximised, or
// tiled over the whole screen by a compositor that declines to maximise) at a
// size the window manager has stopped changing (openbox maps a window first,
// then maximises it). False when that has not happened within timeoutMs.
bool waitForSettledWindow(QWidget &window, int timeoutMs);

} // namespace Tovik
