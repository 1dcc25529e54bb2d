// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundplayer.h"

#include <QStringList>

#include <functional>

// Remembers every sound asked for, in order, and lets a test look at the
// screen at the moment a sound is asked for.
class RecordingSound : public Tovik::SoundPlayer
{
public:
    void play(const QString &filePath) override
    {
        played.append(filePath);
        if (observe)
            observe();
    }
    QStringList played;
    std::function<void()> observe;
};
