// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundplayer.h"

#include <QStringList>

// Remembers every sound asked for, in order.
class RecordingSound : public Tovik::SoundPlayer
{
public:
    void play(const QString &filePath) override { played.append(filePath); }
    QStringList played;
};
