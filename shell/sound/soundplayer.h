// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tovik {

// Plays a WAV file without waiting for it. A new sound cuts off one still
// playing. A missing or unreadable file plays the built-in default sound.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &filePath) = 0;
};

} // namespace Tovik
