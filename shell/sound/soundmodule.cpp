// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: a Qt plugin whose root object makes the real player.
#include "sound/pulsesoundplayer.h"
#include "sound/soundplayer.h"

#include <QObject>
#include <QtPlugin>

namespace {

class SoundModule : public QObject, public Tovik::SoundPlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TovikSoundPlayerFactory_iid)
    Q_INTERFACES(Tovik::SoundPlayerFactory)

public:
    std::unique_ptr<Tovik::SoundPlayer> createPlayer() override
    {
        return std::make_unique<Tovik::PulseSoundPlayer>();
    }
};

} // namespace

#include "soundmodule.moc"
