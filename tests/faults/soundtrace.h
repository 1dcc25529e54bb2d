// SPDX-License-Identifier: GPL-3.0-or-later
// Sound as measured: samples from a WAV file or a recording, the stretches
// of them that can be heard, and the pitch that dominates a stretch.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace Faults {

struct Trace
{
    int rate = 0;
    QList<double> samples; // one channel, -1..1
};

// The first channel of a WAV file of integer PCM (8, 16, 24, 32 bits) or
// 32-bit float samples; empty for anything else.
inline Trace decodeWave(const QByteArray &bytes)
{
    Trace trace;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return trace;
    int tag = 0;
    int channels = 0;
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size())
            return {};
        if (id == "fmt ") {
            tag = qFromLittleEndian<quint16>(body);
            channels = qFromLittleEndian<quint16>(body + 2);
            trace.rate = int(qFromLittleEndian<quint32>(body + 4));
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && channels > 0 && bits > 0) {
            const int bytesPerSample = (bits + 7) / 8;
            const qsizetype frame = qsizetype(channels) * bytesPerSample;
            for (qsizetype i = 0; i + frame <= size; i += frame) {
                const char *s = body + i;
                double value = 0;
                if (tag == 3 && bits == 32)
                    value = qFromLittleEndian<float>(s);
                else if (tag == 1 && bits == 8)
                    value = (quint8(*s) - 128) / 128.0;
                else if (tag == 1 && bits == 16)
                    value = qFromLittleEndian<qint16>(s) / 32768.0;
                else if (tag == 1 && bits == 24)
                    value = (qint32(quint32(quint8(s[0])) << 8 | quint32(quint8(s[1])) << 16 |
                                    quint32(quint8(s[2])) << 24) >>
                             8) /
                            8388608.0;
                else if (tag == 1 && bits == 32)
                    value = qFromLittleEndian<qint32>(s) / 2147483648.0;
                else
                    return {};
                trace.samples.append(value);
            }
            return trace;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// The first channel of raw interleaved signed 16-bit little-endian samples.
inline Trace decodeRaw(const QByteArray &bytes, int rate, int channels)
{
    Trace trace;
    trace.rate = rate;
    for (qsizetype i = 0; i + 2 * channels <= bytes.size(); i += 2 * channels)
        trace.samples.append(qFromLittleEndian<qint16>(bytes.constData() + i) / 32768.0);
    return trace;
}

struct Stretch
{
    qsizetype from = 0; // samples
    qsizetype to = 0;
    double ms(int rate) const { return 1000.0 * double(to - from) / rate; }
};

// Louder than this is heard (-50 dBFS).
constexpr double AudibleLevel = 0.00316;

// The stretches in which some 10 ms window rises above AudibleLevel,
// windows less than quietMs apart joined into one.
inline QList<Stretch> audibleStretches(const Trace &trace, int quietMs = 150)
{
    QList<Stretch> stretches;
    const qsizetype window = qMax(1, trace.rate / 100);
    const qsizetype join = qsizetype(trace.rate) * quietMs / 1000;
    for (qsizetype at = 0; at < trace.samples.size(); at += window) {
        const qsizetype end = qMin(at + window, trace.samples.size());
        double peak = 0;
        for (qsizetype i = at; i < end; ++i)
            peak = qMax(peak, std::abs(trace.samples.at(i)));
        if (peak <= AudibleLevel)
            continue;
        if (!stretches.isEmpty() && at - stretches.last().to <= join)
            stretches.last().to = end;
        else
            stretches.append({at, end});
    }
    return stretches;
}

// The strongest frequency between 100 Hz and 2 kHz in a stretch, by a
// Hann-windowed Goertzel scan in 5 Hz steps.
inline double dominantFrequency(const Trace &trace, const Stretch &stretch)
{
    const qsizetype n = stretch.to - stretch.from;
    if (n < 2)
        return 0;
    QList<double> windowed(n);
    for (qsizetype i = 0; i < n; ++i)
        windowed[i] = trace.samples.at(stretch.from + i) *
                      (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1)));
    double best = 0;
    double bestPower = -1;
    for (double f = 100; f <= 2000; f += 5) {
        const double c = 2.0 * std::cos(2.0 * std::numbers::pi * f / trace.rate);
        double s1 = 0;
        double s2 = 0;
        for (double x : windowed) {
            const double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

} // namespace Faults
