// SPDX-License-Identifier: GPL-3.0-or-later
#include "effectsoundplayer.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QSoundEffect>

#include <algorithm>

namespace Tovik {

EffectSoundPlayer::EffectSoundPlayer(QObject *parent) : QObject(parent) {}

// The effects are children and die with QObject; disconnecting first keeps a
// late status change from reaching a half-destroyed player.
EffectSoundPlayer::~EffectSoundPlayer()
{
    for (QSoundEffect *effect : m_effects)
        effect->disconnect(this);
}

QUrl EffectSoundPlayer::defaultSoundUrl()
{
    return QUrl(QStringLiteral("qrc:/tovik/sounds/default.wav"));
}

// Only the 12-byte RIFF header is read: cheap enough to do on every play, and
// it catches the usual faults (no file, a folder, an empty or foreign file)
// before QSoundEffect would fail on them asynchronously. A file shorter than
// its header claims matters most: QSoundEffect waits for the missing bytes
// forever and neither plays nor reports an error.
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
    const qint64 riffSize = qFromLittleEndian<quint32>(header.constData() + 4);
    return riffSize + 8 <= file.size();
}

QSoundEffect *EffectSoundPlayer::effectFor(const QUrl &source) const
{
    const auto it = std::find_if(m_effects.begin(), m_effects.end(),
                                 [&source](const QSoundEffect *effect) { return effect->source() == source; });
    return it == m_effects.end() ? nullptr : *it;
}

void EffectSoundPlayer::play(const QString &filePath)
{
    // An absolute path, because a relative file URL would be resolved against
    // nothing in particular.
    start(isWaveFile(filePath) ? QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()) : defaultSoundUrl());
}

void EffectSoundPlayer::start(const QUrl &source)
{
    QSoundEffect *effect = takeOrCreate(source);

    // Stopping the chosen effect too makes a repeated sound start over:
    // QSoundEffect::play() on an effect that is already playing does not
    // restart it. A play still waiting for its sample to load counts as
    // playing, so a slow sound cannot start late over a newer one.
    for (QSoundEffect *other : m_effects) {
        if (other->isPlaying())
            other->stop();
    }

    m_current = effect;
    m_lastSource = source;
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
    auto it = std::find_if(m_effects.begin(), m_effects.end(),
                           [&source](const QSoundEffect *effect) { return effect->source() == source; });
    if (it != m_effects.end()) {
        std::rotate(m_effects.begin(), it, it + 1);
        return m_effects.front();
    }

    auto *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { onStatusChanged(effect); });
    effect->setSource(source);
    m_effects.insert(m_effects.begin(), effect);

    while (static_cast<int>(m_effects.size()) > MaxEffects) {
        QSoundEffect *oldest = m_effects.back();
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
    if (effect->source() == defaultSoundUrl())
        return;
    start(defaultSoundUrl());
}

} // namespace Tovik
