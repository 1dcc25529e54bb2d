// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundplayer.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <vector>

class QSoundEffect;

namespace Tovik {

// The sound player of the programs, built on QSoundEffect: it only hands the
// sound to the audio system and never waits for it, and it keeps working
// (silently) on machines without an audio device.
//
// Each distinct file gets its own QSoundEffect, loaded on first use and kept,
// so a sound heard again starts at once. Starting a sound stops every other
// one first. A file that is missing, unreadable or not a WAV file plays the
// built-in default sound; so does a file that QSoundEffect later fails to
// decode, unless another sound has been asked for meanwhile.
class EffectSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    // Effects kept at most; the least recently played go first.
    static constexpr int MaxEffects = 8;

    explicit EffectSoundPlayer(QObject *parent = nullptr);
    ~EffectSoundPlayer() override;

    void play(const QString &filePath) override;

    // The built-in sound, embedded in the executable.
    static QUrl defaultSoundUrl();

    // The source most recently handed to a QSoundEffect to play; empty
    // before the first play().
    QUrl lastSource() const { return m_lastSource; }

    // The kept effect for source, or nullptr if there is none (never asked
    // for, or evicted).
    QSoundEffect *effectFor(const QUrl &source) const;

private:
    // Whether filePath names a readable RIFF/WAVE file with a format chunk
    // and with all of its chunks, up to the sample data, complete.
    static bool isWaveFile(const QString &filePath);

    void start(const QUrl &source);
    QSoundEffect *takeOrCreate(const QUrl &source);
    void onStatusChanged(QSoundEffect *effect);

    // Most recently played first; owned as children of this object.
    std::vector<QSoundEffect *> m_effects;
    QPointer<QSoundEffect> m_current;
    QUrl m_lastSource;
};

} // namespace Tovik
