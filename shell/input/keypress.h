// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tovik {

// What a key counts as for controls that react to key presses (Prev, Next).
enum class KeyPress {
    None,      // types no character: Shift, Ctrl, Alt, Meta, Caps Lock, arrows,
               // function keys, Home, End, Page Up/Down, Insert, Delete, Tab
    Enter,     // Enter on the main block or on the keypad
    Character, // any other key that types a character (Space, Backspace and
               // Escape included)
};

// key is the Qt key code, text what the key types (empty for keys that type
// nothing).
KeyPress keyPressOf(int key, const QString &text);

} // namespace Tovik
