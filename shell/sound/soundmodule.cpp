// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's one entry point (ModuleSoundPlayer::EntryPoint): the
// real player, made on the caller's thread and owned by the caller.
#include "sound/pulsesoundplayer.h"

extern "C" Q_DECL_EXPORT Tovik::SoundPlayer *tovikSoundPlayerV1()
{
    return new Tovik::PulseSoundPlayer;
}
