// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wavepadding.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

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

void putLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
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
    // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
    if (tag == 0xFFFE && chunks.format.size >= 40)
        tag = le16(bytes, fmt + 24);
    if (channels == 0 || sampleRate == 0 || blockAlign == 0 || blockAlign % channels != 0)
        return {};
    // What a sample takes in the file; the bits said to be valid only ever
    // fill it from the top.
    const int width = blockAlign / channels;
    const bool pcm = tag == 1 && width >= 1 && width <= 4;
    const bool floating = tag == 3 && (width == 4 || width == 8);
    if (!pcm && !floating)
        return {};

    // Qt plays 8- and 16-bit integer samples only: wider and floating-point
    // ones become 16-bit.
    const int outWidth = pcm && width == 1 ? 1 : 2;
    const qsizetype frames = chunks.data.size / blockAlign;
    const qsizetype silentFrames = qsizetype(sampleRate) * silenceMs / 1000;
    const qsizetype outBytes = (frames + silentFrames) * channels * outWidth;
    if (outBytes > qsizetype(0xFFFFFFFFu) - 36)
        return {};

    QByteArray out;
    out.reserve(44 + outBytes);
    out.append("RIFF");
    putLe32(out, quint32(36 + outBytes));
    out.append("WAVE");
    out.append("fmt ");
    putLe32(out, 16);
    putLe16(out, 1); // integer PCM
    putLe16(out, channels);
    putLe32(out, sampleRate);
    putLe32(out, sampleRate * channels * outWidth);
    putLe16(out, quint16(channels * outWidth));
    putLe16(out, quint16(8 * outWidth));
    out.append("data");
    putLe32(out, quint32(outBytes));

    const char *in = bytes.constData() + chunks.data.body;
    const qsizetype samples = frames * channels;
    if (width == outWidth) {
        out.append(in, samples * width);
    } else {
        for (qsizetype i = 0; i < samples; ++i, in += width) {
            qint16 value = 0;
            if (floating) {
                const double v =
                    width == 4 ? double(qFromLittleEndian<float>(in)) : qFromLittleEndian<double>(in);
                // NaN and beyond full scale are clipped, not wrapped.
                value = qint16(std::lround(std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0) * 32767.0));
            } else {
                value = qFromLittleEndian<qint16>(in + width - 2); // the top 16 bits
            }
            putLe16(out, quint16(value));
        }
    }
    // Unsigned 8-bit samples are silent at their midpoint, all others at zero.
    out.append(QByteArray(silentFrames * channels * outWidth, outWidth == 1 ? char(0x80) : char(0)));
    return out;
}

} // namespace Tovik::WavePadding
