// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Tovik {

// Plays a WAV file without waiting for it. A new sound cuts off one still
// playing. A missing or unreadable file plays the built-in default sound.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &filePath) = 0;
};

// What the sound module gives: its plugin's root object makes the real
// player, owned by the caller.
class SoundPlayerFactory
{
public:
    virtual ~SoundPlayerFactory() = default;
    virtual std::unique_ptr<SoundPlayer> createPlayer() = 0;
};

} // namespace Tovik

#define TovikSoundPlayerFactory_iid "org.tovik.kvr.SoundPlayerFactory/1"
Q_DECLARE_INTERFACE(Tovik::SoundPlayerFactory, TovikSoundPlayerFactory_iid)
