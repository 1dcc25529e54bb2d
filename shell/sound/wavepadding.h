// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Tovik {

// The audio output cuts a sound off some tenths of a second before its last
// sample (measured on PulseAudio: 90 to 120 ms, whatever the file), so a
// sound is handed over with silence after it: what is lost then is silence.
namespace WavePadding {

// Silence added after every sound; the loss measured is well below it.
constexpr int SilenceMs = 250;

// The same sound as a plain WAV file of 8- or 16-bit integer samples (the
// only ones QSoundEffect plays: 24- and 32-bit and floating-point samples,
// plain or "extensible", are brought to 16 bits), followed by silenceMs of
// silence. Channels and rate stay; chunks other than the format and the
// samples are dropped, and so is a trailing partial frame. Empty when bytes
// are not a complete WAV (all chunks up to the sample data there; the RIFF
// size, often left 0 or -1, is not trusted) of integer or floating-point
// samples.
QByteArray withSilence(const QByteArray &bytes, int silenceMs = SilenceMs);

} // namespace WavePadding

} // namespace Tovik
