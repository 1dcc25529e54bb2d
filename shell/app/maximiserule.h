// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <Qt>

namespace Tovik {

// When the program's window asks the window system to maximise it again.
// The window is not to be moved or made smaller than the screen: whenever it
// leaves the maximised state other than by being minimised or made full
// screen, it asks to be maximised. A window system may decline: a tiling
// compositor places its windows itself and answers the request with the
// same state at the same size, and a window that asked again would ask for
// ever. So the window asks once for each size it is given.
class MaximiseRule
{
public:
    // The window's states and size after a change of state: whether to ask.
    bool shouldAsk(Qt::WindowStates states, QSize size);
    // The window system gave the window a size.
    void resized(QSize size);

private:
    QSize m_askedAt;
};

} // namespace Tovik
