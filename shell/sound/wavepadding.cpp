// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wavepadding.h"

#include <QtEndian>

namespace Tovik::WavePadding {

namespace {

constexpr int MaxChunks = 64;

struct Chunk
{
    qsizetype body = -1; // offset of the chunk's contents
    qsizetype size = 0;
};

struct WaveChunks
{
    Chunk format;
    Chunk data;
};

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The format chunk and the data chunk, both complete, the format before the
// data (the decoder reads them in that order); nothing when not so.
bool findChunks(const QByteArray &bytes, WaveChunks *found)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    WaveChunks chunks;
    qsizetype at = 12;
    for (int i = 0; i < MaxChunks && at + 8 <= bytes.size(); ++i) {
        const qsizetype size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (size > bytes.size() - body)
            return false;
        const QByteArrayView id(bytes.constData() + at, 4);
        if (id == "fmt ") {
            if (size < 16)
                return false;
            chunks.format = {body, size};
        } else if (id == "data") {
            if (chunks.format.body < 0)
                return false;
            chunks.data = {body, size};
            *found = chunks;
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

void putLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray withSilence(const QByteArray &bytes, int silenceMs)
{
    WaveChunks chunks;
    if (!findChunks(bytes, &chunks))
        return {};
    const qsizetype fmt = chunks.format.body;
    quint16 tag = le16(bytes, fmt);
    const quint16 channels = le16(bytes, fmt + 2);
    const quint32 sampleRate = le32(bytes, fmt + 4);
    const quint16 blockAlign = le16(bytes, fmt + 12);
    const quint16 bits = le16(bytes, fmt + 14);
    // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
    if (tag == 0xFFFE && chunks.format.size >= 40)
        tag = le16(bytes, fmt + 24);
    if ((tag != 1 && tag != 3) || channels == 0 || sampleRate == 0 || blockAlign == 0 || bits == 0 ||
        blockAlign < channels * ((bits + 7) / 8))
        return {};

    const qsizetype samples = chunks.data.size - chunks.data.size % blockAlign;
    const qsizetype silence = qsizetype(sampleRate) * silenceMs / 1000 * blockAlign;
    // Unsigned 8-bit samples are silent at their midpoint, all others at zero.
    const char quiet = tag == 1 && bits == 8 ? char(0x80) : char(0);

    const qsizetype formatSize = chunks.format.size + (chunks.format.size & 1);
    if (4 + 8 + formatSize + 8 + samples + silence > qsizetype(0xFFFFFFFFu))
        return {};

    QByteArray out;
    out.reserve(12 + 8 + formatSize + 8 + samples + silence);
    out.append("RIFF");
    putLe32(out, quint32(4 + 8 + formatSize + 8 + samples + silence));
    out.append("WAVE");
    out.append("fmt ");
    putLe32(out, quint32(chunks.format.size));
    out.append(bytes.constData() + fmt, chunks.format.size);
    if (chunks.format.size & 1)
        out.append('\0');
    out.append("data");
    putLe32(out, quint32(samples + silence));
    out.append(bytes.constData() + chunks.data.body, samples);
    out.append(QByteArray(silence, quiet));
    return out;
}

} // namespace Tovik::WavePadding
