// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keypress.h"

#include <Qt>

namespace Tovik {

KeyPress keyPressOf(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: // the keypad's
        return KeyPress::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // They move the keyboard to the next control and type nothing there.
        return KeyPress::None;
    case Qt::Key_Delete:
        // Some platforms give it the DEL control character as its text.
        return KeyPress::None;
    default:
        break;
    }
    return text.isEmpty() ? KeyPress::None : KeyPress::Character;
}

} // namespace Tovik
