// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundplayer.h"
#include "sound/wavedata.h"

#include <QElapsedTimer>
#include <QUrl>

#include <cstddef>

#include <list>
#include <memory>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace Tovik {

// The sound player of the programs, a client of the desktop's sound server
// (PulseAudio, or PipeWire through its PulseAudio service): each sound is
// one playback stream of its own, fed the whole sound at once and released
// once the server has played it. Nothing is reused from one sound to the
// next but the connection, so no sound depends on how many came before.
//
// It never waits for the server: the connection and the streams are looked
// after by libpulse's own thread, and play() only hands the sound over. A
// new sound ends the stream of one still playing. Without a server the
// programs stay silent and work; a connection that has failed (the server
// went away) or that the server leaves unanswered is made anew by the next
// play(), so a restarted server is used again from the next sound on.
//
// A file that is missing, unreadable, cut off or not a WAV of integer or
// floating-point samples plays the built-in default sound. Sounds are read
// into memory on first use and kept, at most MaxSounds of them; a file is
// read again once it changes. Construction opens nothing: the server is
// reached on the first play.
class PulseSoundPlayer : public SoundPlayer
{
public:
    // Sounds kept in memory at most; the least recently played go first.
    static constexpr int MaxSounds = 8;
    // Larger files are no feedback sound: the built-in sound plays instead
    // of holding up the screen while they are read.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    // A connection or stream still not ready after this long is given up
    // for a new one by the next play().
    static constexpr int ConnectTimeoutMs = 2000;

    PulseSoundPlayer();
    ~PulseSoundPlayer() override;

    PulseSoundPlayer(const PulseSoundPlayer &) = delete;
    PulseSoundPlayer &operator=(const PulseSoundPlayer &) = delete;

    void play(const QString &filePath) override;

    // The built-in sound, embedded in the executable.
    static QUrl defaultSoundUrl();

    // The sound most recently asked for: the file's URL, or
    // defaultSoundUrl(); empty before the first play().
    QUrl lastSource() const { return m_lastSource; }

    // The samples played for the sound at source (a file URL or
    // defaultSoundUrl()); invalid if it is not kept.
    WaveData::Pcm keptSound(const QUrl &source) const;

    // What the server has done with the sounds so far, for tests: how many
    // streams it accepted and how many of them it played to their end.
    struct Counts
    {
        int connections = 0; // connections that became ready
        int started = 0;
        int finished = 0;
    };
    Counts counts() const;

private:
    struct Sound
    {
        QUrl source;
        qint64 size = -1;
        qint64 modified = 0;
        std::shared_ptr<const WaveData::Pcm> pcm;
    };

    std::shared_ptr<const WaveData::Pcm> soundFor(const QString &filePath, QUrl *source);
    std::shared_ptr<const WaveData::Pcm> keep(Sound sound);

    // With the main loop locked.
    void connectAnew();
    void startPending();
    void endStream();
    void releaseContext();

    static void onContextState(pa_context *context, void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onWritable(pa_stream *stream, size_t bytes, void *self);
    static void onDrained(pa_stream *stream, int success, void *self);

    std::list<Sound> m_sounds; // most recently played first
    QUrl m_lastSource;

    pa_threaded_mainloop *m_mainLoop = nullptr;
    // Shared with the main loop's thread: only with it locked.
    pa_context *m_context = nullptr;
    QElapsedTimer m_connecting;
    pa_stream *m_stream = nullptr;
    QElapsedTimer m_streamCreated;
    pa_operation *m_drain = nullptr;
    std::shared_ptr<const WaveData::Pcm> m_pending; // waiting for the connection
    std::shared_ptr<const WaveData::Pcm> m_playing; // m_stream's sound
    qsizetype m_written = 0;                        // of m_playing, handed to the server
    Counts m_counts;
};

} // namespace Tovik
