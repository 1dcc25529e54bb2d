// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/effectsoundplayer.h"

#include "sound/audiokey.h"
#include "sound/wavepadding.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSoundEffect>
#include <QtEndian>

#include <algorithm>

namespace Tovik {

// Which sound each play() starts, for whoever wants to follow it
// (QT_LOGGING_RULES="tovik.sound.debug=true"); silent by default.
Q_LOGGING_CATEGORY(lcSound, "tovik.sound", QtInfoMsg)

// Only looks at a few paths: the audio system is reached on the first play.
EffectSoundPlayer::EffectSoundPlayer(QObject *parent) : QObject(parent)
{
    AudioKey::keepOutOfHome();
}

// The effects are children and die with QObject; disconnecting first keeps a
// late status change from reaching a half-destroyed player.
EffectSoundPlayer::~EffectSoundPlayer()
{
    for (const Kept &kept : m_effects)
        kept.effect->disconnect(this);
}

QUrl EffectSoundPlayer::defaultSoundUrl()
{
    return QUrl(QStringLiteral("qrc:/tovik/sounds/default.wav"));
}

// Reads only the chunk headers up to the sample data: cheap enough to do on
// every play. It turns away the usual faults (no file, a folder, an empty or
// foreign file) before QSoundEffect fails on them, and above all a cut-off
// file: QSoundEffect waits for the missing bytes forever, never plays, never
// reports an error, and Qt 6.4 then even blocks in ~QSoundEffect.
bool EffectSoundPlayer::isWaveFile(const QString &filePath)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() != 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;

    // The RIFF size itself is not trusted (some writers leave it 0 or -1);
    // what counts is whether every chunk the decoder reads is all there.
    constexpr int MaxChunks = 64;
    bool haveFormat = false;
    qint64 at = 12;
    for (int i = 0; i < MaxChunks && file.seek(at); ++i) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() != 8)
            return false;
        const qint64 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (at + 8 + size > file.size())
            return false;
        if (chunk.startsWith("fmt "))
            haveFormat = size >= 16;
        else if (chunk.startsWith("data"))
            return haveFormat;
        at += 8 + size + (size & 1);
    }
    return false;
}

QSoundEffect *EffectSoundPlayer::effectFor(const QUrl &source) const
{
    const auto it = std::find_if(m_effects.begin(), m_effects.end(),
                                 [&source](const Kept &kept) { return kept.source == source; });
    return it == m_effects.end() ? nullptr : it->effect;
}

QUrl EffectSoundPlayer::playableUrl(const QUrl &source)
{
    QFile file(source.isLocalFile() ? source.toLocalFile() : QLatin1Char(':') + source.path());
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPaddedFileBytes)
        return source;
    const QByteArray padded = WavePadding::withSilence(file.readAll());
    if (padded.isEmpty())
        return source;
    return QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(padded.toBase64()));
}

void EffectSoundPlayer::play(const QString &filePath)
{
    // An absolute path, because a relative file URL would be resolved against
    // nothing in particular.
    start(isWaveFile(filePath) ? QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath())
                               : defaultSoundUrl());
}

void EffectSoundPlayer::start(const QUrl &source)
{
    QSoundEffect *effect = takeOrCreate(source);

    // Stopping the chosen effect too makes a repeated sound start over:
    // QSoundEffect::play() on an effect that is already playing does not
    // start it over (Qt 6.4 even leaves it silent). A play still waiting for its sample to load counts as
    // playing, so a slow sound cannot start late over a newer one.
    for (const Kept &other : m_effects) {
        if (other.effect->isPlaying())
            other.effect->stop();
    }

    m_current = effect;
    m_lastSource = source;
    qCDebug(lcSound, "playing %s", qUtf8Printable(source.toDisplayString()));
    if (effect->status() == QSoundEffect::Error) {
        // play() on a failed effect does nothing at all.
        if (source != defaultSoundUrl())
            start(defaultSoundUrl());
        return;
    }
    effect->play();
}

// Moves the effect for source to the front of the list, creating it if
// needed and evicting the least recently played beyond MaxEffects.
QSoundEffect *EffectSoundPlayer::takeOrCreate(const QUrl &source)
{
    const auto it = std::find_if(m_effects.begin(), m_effects.end(),
                                 [&source](const Kept &kept) { return kept.source == source; });
    if (it != m_effects.end()) {
        std::rotate(m_effects.begin(), it, it + 1);
        return m_effects.front().effect;
    }

    auto *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { onStatusChanged(effect); });
    effect->setSource(playableUrl(source));
    m_effects.insert(m_effects.begin(), Kept{source, effect});

    while (static_cast<int>(m_effects.size()) > MaxEffects) {
        QSoundEffect *oldest = m_effects.back().effect;
        m_effects.pop_back();
        oldest->disconnect(this);
        oldest->stop();
        // Later, not now: the caller may be inside one of its signals.
        oldest->deleteLater();
    }
    return effect;
}

// Falls back to the default sound when the sound last asked for turns out to
// be undecodable. Only the current sound counts (an older one was cut off
// anyway), and never the default sound itself, so this cannot loop.
void EffectSoundPlayer::onStatusChanged(QSoundEffect *effect)
{
    if (effect->status() != QSoundEffect::Error || effect != m_current)
        return;
    if (effect == effectFor(defaultSoundUrl()))
        return;
    start(defaultSoundUrl());
}

} // namespace Tovik
