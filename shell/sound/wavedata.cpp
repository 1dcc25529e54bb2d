// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wavedata.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace Tovik::WaveData {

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

} // namespace

Pcm decode(const QByteArray &bytes)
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

    Pcm out;
    out.channels = channels;
    out.sampleRate = sampleRate;
    out.bits = pcm && width == 1 ? 8 : 16;
    const int outWidth = out.bits / 8;
    const qsizetype frames = chunks.data.size / blockAlign;
    const qsizetype samples = frames * channels;
    const char *in = bytes.constData() + chunks.data.body;
    if (width == outWidth) {
        out.samples = QByteArray(in, samples * width);
        return out;
    }
    out.samples.resize(samples * outWidth);
    char *to = out.samples.data();
    for (qsizetype i = 0; i < samples; ++i, in += width, to += 2) {
        qint16 value = 0;
        if (floating) {
            const double v =
                width == 4 ? double(qFromLittleEndian<float>(in)) : qFromLittleEndian<double>(in);
            // NaN and beyond full scale are clipped, not wrapped.
            value = qint16(std::lround(std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0) * 32767.0));
        } else {
            value = qFromLittleEndian<qint16>(in + width - 2); // the top 16 bits
        }
        qToLittleEndian(value, to);
    }
    return out;
}

} // namespace Tovik::WaveData
