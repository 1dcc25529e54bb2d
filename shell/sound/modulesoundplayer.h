// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundplayer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <thread>

class QPluginLoader;

namespace Tovik {

// The sound player the programs run with. The real player (PulseSoundPlayer,
// over libpulse) lives in a module of its own beside the program, because
// the audio library and the many libraries under it (sound file codecs,
// D-Bus and more) would be loaded before every program's first frame if the
// program were linked against them, and the first sound is needed only
// later.
//
// prepare() loads the module on a worker thread, so that the user-interface
// thread does not wait for it; the first play() makes the real player, after
// loading the module itself if nobody prepared it. A module that is missing
// or unusable (no plugin, or a plugin of another kind) leaves the program
// silent, with one warning, and otherwise working.
class ModuleSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit ModuleSoundPlayer(const QString &modulePath = besideProgram(), QObject *parent = nullptr);
    ~ModuleSoundPlayer() override;

    // The module in the program's own folder (its modules/ folder).
    static QString besideProgram();

    // Starts loading the module off the user-interface thread; once only.
    void prepare();

    void play(const QString &filePath) override;

    // The real player, once the first play() has made it; null before and
    // when the module could not be used.
    SoundPlayer *player() const { return m_player.get(); }
    // Why the module could not be used; empty while nothing has failed.
    QString errorString() const { return m_error; }

private:
    bool makePlayer();

    QString m_path;
    std::unique_ptr<QPluginLoader> m_module; // never unloaded: the player's code lives there
    std::thread m_loader;
    bool m_loaded = false; // written by the loader, read after it is joined
    bool m_tried = false;  // makePlayer() has run
    std::unique_ptr<SoundPlayer> m_player;
    QString m_error;
};

} // namespace Tovik
