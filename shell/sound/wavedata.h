// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Tovik {

// The samples of a WAV file, in a form every sound server takes.
namespace WaveData {

struct Pcm
{
    quint16 channels = 0;
    quint32 sampleRate = 0;
    int bits = 0;       // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray samples; // whole frames, interleaved

    bool isValid() const { return channels > 0 && sampleRate > 0 && (bits == 8 || bits == 16); }
};

// The sound of a WAV file as 8- or 16-bit integer samples: 8- and 16-bit
// files as they are, 24- and 32-bit integer and floating-point samples,
// plain or "extensible", brought to 16 bits. Channels and rate stay; a
// trailing partial frame is dropped. Invalid when bytes are not a complete
// WAV (all chunks up to the sample data there; the RIFF size, often left 0
// or -1, is not trusted) of integer or floating-point samples.
Pcm decode(const QByteArray &bytes);

} // namespace WaveData

} // namespace Tovik
