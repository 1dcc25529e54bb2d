// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulsesoundplayer.h"

#include "sound/audiokey.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>

namespace Tovik {

// Which sound each play() starts, for whoever wants to follow it
// (QT_LOGGING_RULES="tovik.sound.debug=true"); silent by default.
Q_LOGGING_CATEGORY(lcSound, "tovik.sound", QtInfoMsg)

namespace {

// Locks libpulse's main loop for the scope: its thread holds the lock only
// while it handles what the server sent, never while it waits for it.
class Locked
{
public:
    explicit Locked(pa_threaded_mainloop *loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

pa_sample_spec sampleSpec(const WaveData::Pcm &pcm)
{
    pa_sample_spec spec;
    spec.format = pcm.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = pcm.sampleRate;
    spec.channels = quint8(std::min<quint16>(pcm.channels, 255));
    return spec;
}

} // namespace

// Only looks at a few paths: the server is reached on the first play.
PulseSoundPlayer::PulseSoundPlayer()
{
    AudioKey::keepOutOfHome();
}

PulseSoundPlayer::~PulseSoundPlayer()
{
    if (!m_mainLoop)
        return;
    {
        Locked locked(m_mainLoop);
        releaseContext();
    }
    pa_threaded_mainloop_stop(m_mainLoop);
    pa_threaded_mainloop_free(m_mainLoop);
}

QUrl PulseSoundPlayer::defaultSoundUrl()
{
    return QUrl(QStringLiteral("qrc:/tovik/sounds/default.wav"));
}

WaveData::Pcm PulseSoundPlayer::keptSound(const QUrl &source) const
{
    const auto it = std::find_if(m_sounds.begin(), m_sounds.end(),
                                 [&source](const Sound &sound) { return sound.source == source; });
    return it == m_sounds.end() ? WaveData::Pcm() : *it->pcm;
}

PulseSoundPlayer::Counts PulseSoundPlayer::counts() const
{
    if (!m_mainLoop)
        return m_counts;
    Locked locked(m_mainLoop);
    return m_counts;
}

void PulseSoundPlayer::play(const QString &filePath)
{
    QUrl source;
    std::shared_ptr<const WaveData::Pcm> pcm = soundFor(filePath, &source);
    m_lastSource = source;
    qCDebug(lcSound, "playing %s", qUtf8Printable(source.toDisplayString()));

    if (!m_mainLoop) {
        m_mainLoop = pa_threaded_mainloop_new();
        if (!m_mainLoop)
            return;
        if (pa_threaded_mainloop_start(m_mainLoop) < 0) {
            pa_threaded_mainloop_free(m_mainLoop);
            m_mainLoop = nullptr;
            return;
        }
    }
    Locked locked(m_mainLoop);
    m_pending = pcm && !pcm->samples.isEmpty() ? pcm : nullptr;
    // A stream the server is still setting up starts the newest sound once
    // it is ready, in a stream of its own: one stream is set up at a time,
    // however fast the sounds come.
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_CREATING &&
        !m_streamCreated.hasExpired(ConnectTimeoutMs))
        return;
    endStream();
    const pa_context_state_t state = m_context ? pa_context_get_state(m_context) : PA_CONTEXT_UNCONNECTED;
    if (state == PA_CONTEXT_READY)
        startPending();
    else if (!m_context || !PA_CONTEXT_IS_GOOD(state) || m_connecting.hasExpired(ConnectTimeoutMs))
        connectAnew();
    // Otherwise the connection under way starts the sound once it is ready.
}

// The sound of filePath, or the built-in one; source says which it is.
std::shared_ptr<const WaveData::Pcm> PulseSoundPlayer::soundFor(const QString &filePath, QUrl *source)
{
    const QFileInfo info(filePath);
    if (!filePath.isEmpty() && info.isFile() && info.size() <= MaxFileBytes) {
        *source = QUrl::fromLocalFile(info.absoluteFilePath());
        const qint64 modified = info.lastModified().toMSecsSinceEpoch();
        for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
            if (it->source == *source && it->size == info.size() && it->modified == modified) {
                m_sounds.splice(m_sounds.begin(), m_sounds, it);
                return it->pcm;
            }
        }
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly)) {
            WaveData::Pcm pcm = WaveData::decode(file.readAll());
            if (pcm.isValid())
                return keep(
                    {*source, info.size(), modified, std::make_shared<WaveData::Pcm>(std::move(pcm))});
        }
    }

    *source = defaultSoundUrl();
    for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
        if (it->source == *source) {
            m_sounds.splice(m_sounds.begin(), m_sounds, it);
            return it->pcm;
        }
    }
    QFile builtIn(QStringLiteral(":/tovik/sounds/default.wav"));
    if (!builtIn.open(QIODevice::ReadOnly))
        return nullptr;
    return keep({*source, -1, 0, std::make_shared<WaveData::Pcm>(WaveData::decode(builtIn.readAll()))});
}

std::shared_ptr<const WaveData::Pcm> PulseSoundPlayer::keep(Sound sound)
{
    // A changed file replaces what was kept of it.
    m_sounds.remove_if([&sound](const Sound &kept) { return kept.source == sound.source; });
    m_sounds.push_front(std::move(sound));
    while (m_sounds.size() > MaxSounds)
        m_sounds.pop_back();
    return m_sounds.front().pcm;
}

// No autospawn: a sound server started on the programs' behalf would write
// its files into the user's home folder.
void PulseSoundPlayer::connectAnew()
{
    releaseContext();
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME,
                     qUtf8Printable(QCoreApplication::applicationName()));
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainLoop), nullptr, properties);
    pa_proplist_free(properties);
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &PulseSoundPlayer::onContextState, this);
    m_connecting.start();
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        releaseContext();
}

// A stream of its own for every sound: its format is the file's, so the
// server converts what needs converting, and no state of an earlier
// sound's stream can hold up this one.
void PulseSoundPlayer::startPending()
{
    const std::shared_ptr<const WaveData::Pcm> pcm = std::move(m_pending);
    m_pending.reset();
    if (!pcm || !m_context)
        return;
    const pa_sample_spec spec = sampleSpec(*pcm);
    if (!pa_sample_spec_valid(&spec))
        return;
    pa_proplist *properties = pa_proplist_new();
    // The desktop's volume for event sounds applies, as for other feedback.
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    m_stream = pa_stream_new_with_proplist(m_context, "feedback", &spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream)
        return;
    m_playing = pcm;
    m_written = 0;
    m_streamCreated.start();
    pa_stream_set_state_callback(m_stream, &PulseSoundPlayer::onStreamState, this);
    pa_stream_set_write_callback(m_stream, &PulseSoundPlayer::onWritable, this);
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        endStream();
}

// Disconnecting drops what the server still had to play of the sound.
void PulseSoundPlayer::endStream()
{
    if (m_drain) {
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_playing.reset();
    m_written = 0;
}

void PulseSoundPlayer::releaseContext()
{
    endStream();
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseSoundPlayer::onContextState(pa_context *context, void *self)
{
    auto *player = static_cast<PulseSoundPlayer *>(self);
    if (context != player->m_context)
        return;
    if (pa_context_get_state(context) == PA_CONTEXT_READY) {
        ++player->m_counts.connections;
        player->startPending();
    }
    // A failed connection is replaced by the next play(), outside this
    // callback: libpulse is still using it here.
}

void PulseSoundPlayer::onStreamState(pa_stream *stream, void *self)
{
    auto *player = static_cast<PulseSoundPlayer *>(self);
    if (stream != player->m_stream)
        return;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_CREATING)
        return;
    if (player->m_pending) {
        // A newer sound came while the server set this one up.
        player->endStream();
        player->startPending();
        return;
    }
    if (state == PA_STREAM_READY)
        ++player->m_counts.started;
}

// Hands the server as much of the sound as it asks for (all of a short
// one at once), then asks it to play the rest out, which also starts a
// sound shorter than the server's start-up buffer.
void PulseSoundPlayer::onWritable(pa_stream *stream, size_t bytes, void *self)
{
    auto *player = static_cast<PulseSoundPlayer *>(self);
    if (stream != player->m_stream || !player->m_playing)
        return;
    const QByteArray &samples = player->m_playing->samples;
    const size_t left = size_t(samples.size() - player->m_written);
    const size_t now = std::min(bytes, left);
    if (now > 0 && pa_stream_write(stream, samples.constData() + player->m_written, now, nullptr, 0,
                                   PA_SEEK_RELATIVE) == 0)
        player->m_written += qsizetype(now);
    if (player->m_written == samples.size() && !player->m_drain)
        player->m_drain = pa_stream_drain(stream, &PulseSoundPlayer::onDrained, self);
}

// Played to its end: the stream is released, so that the server can let
// the output rest until the next sound.
void PulseSoundPlayer::onDrained(pa_stream *stream, int success, void *self)
{
    auto *player = static_cast<PulseSoundPlayer *>(self);
    if (stream != player->m_stream || !success)
        return;
    ++player->m_counts.finished;
    pa_operation_unref(player->m_drain);
    player->m_drain = nullptr;
    player->endStream();
}

} // namespace Tovik
