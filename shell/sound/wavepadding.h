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

// The same sound as a plain WAV file (format and sample data; other chunks
// dropped) whose samples are followed by silenceMs of silence. Empty when
// bytes are not a complete WAV (all chunks up to the sample data there; the
// RIFF size, often left 0 or -1, is not trusted) of integer PCM or float samples: those are
// the formats that can be lengthened without decoding them, and the only
// ones Qt plays. A trailing partial frame is dropped, so that the silence
// starts on a frame.
QByteArray withSilence(const QByteArray &bytes, int silenceMs = SilenceMs);

} // namespace WavePadding

} // namespace Tovik
