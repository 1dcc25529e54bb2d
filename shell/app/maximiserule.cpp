// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/maximiserule.h"

namespace Tovik {

bool MaximiseRule::shouldAsk(Qt::WindowStates states, QSize size)
{
    if (states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return false;
    // An unchanged size means the last request was answered without a change, so asking again
    // would only repeat the same exchange.
    if (size == m_askedAt)
        return false;
    m_askedAt = size;
    return true;
}

void MaximiseRule::resized(QSize size)
{
    // Only a different size clears the record. Being given the very size last asked at keeps
    // further requests suppressed.
    if (size != m_askedAt)
        m_askedAt = QSize();
}

} // namespace Tovik
