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
//
// The audio output cuts every sound off a tenth of a second early (it stops
// the stream once the last sample is handed over, not once it is heard). So
// an effect is not given the file itself but, read once into memory, the
// same sound followed by silence (WavePadding), as a data: URL: the programs
// write no files. Only a file too large to read at once is played as it is.
//
// Construction opens nothing: the audio system is reached on the first play.
class EffectSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    // Effects kept at most; the least recently played go first.
    static constexpr int MaxEffects = 8;
    // Larger files are played as they are, unlengthened: reading and
    // encoding them would hold up the screen.
    static constexpr qint64 MaxPaddedFileBytes = 2 * 1024 * 1024;

    explicit EffectSoundPlayer(QObject *parent = nullptr);
    ~EffectSoundPlayer() override;

    void play(const QString &filePath) override;

    // The built-in sound, embedded in the executable.
    static QUrl defaultSoundUrl();

    // The sound most recently started: the file's URL, or defaultSoundUrl();
    // empty before the first play().
    QUrl lastSource() const { return m_lastSource; }

    // The kept effect playing source (a file URL or defaultSoundUrl()), or
    // nullptr if there is none (never asked for, or evicted). Its own
    // source() is what it really plays: the sound with silence after it.
    QSoundEffect *effectFor(const QUrl &source) const;

    // The URL an effect is given for the sound at source: a data: URL of the
    // sound followed by silence, or source itself when it cannot be
    // lengthened (too large, or not integer PCM or float samples).
    static QUrl playableUrl(const QUrl &source);

private:
    // Whether filePath names a readable RIFF/WAVE file with a format chunk
    // and with all of its chunks, up to the sample data, complete.
    static bool isWaveFile(const QString &filePath);

    void start(const QUrl &source);
    QSoundEffect *takeOrCreate(const QUrl &source);
    void onStatusChanged(QSoundEffect *effect);

    struct Kept
    {
        QUrl source; // the file's URL or defaultSoundUrl()
        QSoundEffect *effect = nullptr;
    };
    // Most recently played first; the effects are children of this object.
    std::vector<Kept> m_effects;
    QPointer<QSoundEffect> m_current;
    QUrl m_lastSource;
};

} // namespace Tovik
