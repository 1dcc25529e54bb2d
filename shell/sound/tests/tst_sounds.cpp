// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sound files, checked as waveforms, their samples as the
// player reads them, and PulseSoundPlayer: its choice of sound without a
// sound server, and through a private PulseAudio server of the test's own.

#include "faults/privatepulse.h"
#include "sound/pulsesoundplayer.h"
#include "sound/wavedata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;

#ifndef TOVIK_SOUND_DIR
#error "TOVIK_SOUND_DIR must name the folder of the generated sound files"
#endif

using Tovik::PulseSoundPlayer;
namespace WaveData = Tovik::WaveData;

namespace {

// Holds what readWave found in a file; a non-empty error means the other fields cannot be relied
// on.
struct Wave
{
    // The tag read from the fmt chunk; the tests expect 1 for the shipped files.
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // Each 16-bit value is divided by 32768, so the lowest sample reads exactly -1 and the highest
    // just under 1; channels stay interleaved.
    QList<double> samples; // -1..1
    QString error;

    // Counts every sample, so this is the length in seconds only for mono; a zero rate gives 0
    // rather than a division by zero.
    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

// Reads size bytes at offset at as an unsigned little-endian number, highest byte first so each
// shift moves the earlier bytes up; for the bytes 34 12 and size 2 it returns 0x1234. The caller
// must keep at + size within bytes.
quint32 le(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Walks the RIFF chunks rather than assuming the 44-byte layout, so that a
// file that merely happens to start right is not taken for a valid one.
Wave readWave(const QString &path)
{
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wave.error = QStringLiteral("cannot open");
        return wave;
    }
    const QByteArray bytes = file.readAll();
    // The 12-byte minimum comes first, so the reads of the header below stay inside the array.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wave.error = QStringLiteral("no RIFF/WAVE header");
        return wave;
    }
    // The RIFF size counts everything after its own 8 bytes: a 44-byte file must say 36.
    if (le(bytes, 4, 4) != quint32(bytes.size() - 8)) {
        wave.error = QStringLiteral("RIFF size does not match the file size");
        return wave;
    }
    bool haveFormat = false;
    // A chunk is only looked at while its full 8-byte header is present.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = le(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        // A chunk whose stated size runs past the end of the file is an error here, not something
        // to clip.
        if (body + size > bytes.size()) {
            wave.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return wave;
        }
        // A fmt chunk shorter than 16 bytes is skipped; if no other fmt chunk is found, the error
        // below reports it.
        if (id == "fmt " && size >= 16) {
            wave.format = int(le(bytes, body, 2));
            wave.channels = int(le(bytes, body + 2, 2));
            wave.sampleRate = int(le(bytes, body + 4, 4));
            wave.bitsPerSample = int(le(bytes, body + 14, 2));
            const quint32 blockAlign = le(bytes, body + 12, 2);
            // blockAlign must equal channels times bytes per sample (mono 16-bit gives 2), and the
            // byte rate must equal the sample rate times that (44100 × 2 = 88200).
            if (blockAlign != quint32(wave.channels * wave.bitsPerSample / 8) ||
                le(bytes, body + 8, 4) != quint32(wave.sampleRate) * blockAlign) {
                wave.error = QStringLiteral("inconsistent fmt chunk");
                return wave;
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.bitsPerSample == 16) {
            // The bound i + 1 < body + size drops a trailing odd byte instead of reading past the
            // chunk.
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                wave.samples.append(qint16(le(bytes, i, 2)) / 32768.0);
        }
        // Chunks of odd size are followed by a pad byte: a 5-byte chunk at offset 12 puts the next
        // header at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || wave.samples.isEmpty())
        wave.error = QStringLiteral("no fmt or no data chunk");
    return wave;
}

// The strongest frequency between 100 Hz and 2 kHz in samples [from, to),
// by a Hann-windowed Goertzel scan in 2 Hz steps.
double dominantFrequency(const Wave &wave, qsizetype from, qsizetype to)
{
    // Needs at least two samples, because the window divides by n - 1.
    const qsizetype n = to - from;
    QList<double> windowed(n);
    for (qsizetype i = 0; i < n; ++i)
        windowed[i] =
            wave.samples.at(from + i) * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1)));
    double bestFrequency = 0.0;
    double bestPower = -1.0;
    // Covers 951 candidate frequencies; the answer is only as fine as the 2 Hz step.
    for (double f = 100.0; f <= 2000.0; f += 2.0) {
        // The Goertzel coefficient for f; at 44100 Hz and f = 441 Hz it is 2·cos(2π/100).
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * f / wave.sampleRate);
        double s1 = 0.0;
        double s2 = 0.0;
        for (double x : windowed) {
            const double s0 = x + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // The squared magnitude at f, taken from the last two filter states.
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // The strict comparison keeps the lowest frequency when two powers tie.
        if (power > bestPower) {
            bestPower = power;
            bestFrequency = f;
        }
    }
    return bestFrequency;
}

// The largest absolute sample in [from, to); an empty range gives 0.
double peakOf(const Wave &wave, qsizetype from, qsizetype to)
{
    double peak = 0.0;
    for (qsizetype i = from; i < to; ++i)
        peak = std::max(peak, std::abs(wave.samples.at(i)));
    return peak;
}

// What an unusable-file case puts at its path before playing it.
enum class Make { Nothing, File, Folder };

QString soundFile(const QString &name)
{
    // The folder comes from the build through TOVIK_SOUND_DIR, which the #error above requires.
    return QDir(QStringLiteral(TOVIK_SOUND_DIR)).filePath(name);
}

QUrl urlOf(const QString &path)
{
    // The player reports its sources as URLs, so paths are compared through the same conversion.
    return QUrl::fromLocalFile(path);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Complete and well-formed, but of samples no player decodes (MP3 data in a
// WAV file).
QByteArray undecodableWave()
{
    // Assumes the fmt chunk comes first in right.wav: 12 bytes of RIFF header plus 8 of chunk
    // header put the format tag at offset 20.
    QByteArray bytes = readAll(soundFile(QStringLiteral("right.wav")));
    // The file stays complete and consistent; only the tag changes, to one that decode does not
    // accept.
    bytes[20] = 0x55;
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the whole array was written; WriteOnly truncates any earlier content at the
    // path.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray le16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

QByteArray le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// A WAV file built chunk by chunk: a format chunk of the given tag, extra
// chunks before the data, and the data as given.
QByteArray buildWave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray &data,
                     const QByteArray &extraChunks = {}, bool extensible = false)
{
    // Bits are rounded up to whole bytes, so 4 bits take 1 byte and 24 bits take 3, and 24-bit
    // stereo gets a blockAlign of 6.
    const quint16 blockAlign = quint16(channels * ((bits + 7) / 8));
    // In extensible form the tag field says 0xFFFE and the real tag goes into the extension, at
    // offset 24 of the chunk body, which is where decode reads it.
    QByteArray format = le16(extensible ? 0xFFFE : tag) + le16(channels) + le32(rate) +
                        le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
    if (extensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID.
        format +=
            le16(22) + le16(bits) + le32(0) + le16(tag) + QByteArray::fromHex("000000001000800000aa00389b71");
    }
    // Extra chunks sit between fmt and data, so a reader must step over them; data is taken as
    // given, even a partial frame.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(format.size())) + format + extraChunks +
                      "data" + le32(quint32(data.size())) + data;
    // The RIFF size is the body size, that is, the file size minus 8.
    return "RIFF" + le32(quint32(body.size())) + body;
}

// The sample bytes of a WAV's data chunk and its format chunk, found by
// walking the chunks.
struct Chunks
{
    QByteArray format;
    QByteArray data;
    bool sizesAgree = false;
};

// Unlike readWave this checks no sizes: mid clips a chunk that runs past the end, so a cut-off
// file yields a shortened data array.
Chunks chunksOf(const QByteArray &bytes)
{
    Chunks chunks;
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return chunks;
    chunks.sizesAgree = le(bytes, 4, 4) == quint32(bytes.size() - 8);
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const qsizetype size = le(bytes, at + 4, 4);
        if (bytes.mid(at, 4) == "fmt ")
            chunks.format = bytes.mid(at + 8, size);
        else if (bytes.mid(at, 4) == "data")
            chunks.data = bytes.mid(at + 8, size);
        // Steps over the pad byte after odd-sized chunks, as readWave does.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

} // namespace

// Qt Test runs each private slot as a test, init before each one, and initTestCase and
// cleanupTestCase once around them all; a slot ending in _data supplies the rows of the slot of
// the same name.
class TestSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void soundFileIsCleanMonoPcm_data();
    void soundFileIsCleanMonoPcm();
    void rightSoundRisesInPitch();
    void wrongSoundIsLow();

    void soundIsDecodedToPlayableSamples_data();
    void soundIsDecodedToPlayableSamples();
    void soundThatCannotBeDecodedIsRefused_data();
    void soundThatCannotBeDecodedIsRefused();

    void existingFilePlaysThatFile_data();
    void existingFilePlaysThatFile();
    void unusableFilePlaysDefaultSound_data();
    void unusableFilePlaysDefaultSound();
    void changedFileIsReadAgain();
    void soundsAreKeptAndBounded();

    void serverPlaysEachSoundToItsEnd_data();
    void serverPlaysEachSoundToItsEnd();
    void rapidPlaysEndWithOnlyTheLastSound();
    void noServerLeavesThePlayerSilent();
    void unansweringServerDoesNotHoldUpPlay();

private:
    // Replaced in init, so each test gets its own empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Stays null when PulseAudio is not installed; the tests that need it skip.
    std::unique_ptr<Faults::PrivatePulse> m_pulse;
    QByteArray m_pulseServer; // the test's own server, or none

    // Copies a sound into the test's folder under the given name and returns the new path, or an
    // empty string if the copy fails; callers check for that.
    QString copyOf(const QString &source, const QString &name)
    {
        const QString path = m_dir->filePath(name);
        // QFile::copy does not overwrite, so any earlier file at the path is removed first.
        QFile::remove(path);
        return QFile::copy(source, path) ? path : QString();
    }

    // Sets PULSE_SERVER for this process, so the next player to connect uses the given server.
    void useServer(const QByteArray &server) { qputenv("PULSE_SERVER", server); }
};

void TestSounds::initTestCase()
{
    // The player finds the server as every client does: PULSE_SERVER, read
    // each time it connects.
    if (Faults::PrivatePulse::available()) {
        m_pulse = std::make_unique<Faults::PrivatePulse>();
        // A server that fails to start stops the whole run, with the server's log as the message.
        QVERIFY2(m_pulse->start(), qPrintable(m_pulse->log()));
        // The address a client must use is taken from the environment the private server gives its
        // clients.
        m_pulseServer = m_pulse->clientEnvironment().value(QStringLiteral("PULSE_SERVER")).toLocal8Bit();
    }
}

void TestSounds::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder. The
    // socket path used next lies in this new folder, where nothing listens.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // No sound server unless a test asks for one.
    useServer("unix:" + QFile::encodeName(m_dir->filePath(QStringLiteral("no-sound-server"))));
}

void TestSounds::cleanupTestCase()
{
    // Stops the private server once, after the last test.
    m_pulse.reset();
}

void TestSounds::soundFileIsCleanMonoPcm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("maxSeconds");
    // maxSeconds is an upper bound on length; default.wav must be shorter than the other two.
    QTest::newRow("right") << u"right.wav"_s << 1.0;
    QTest::newRow("wrong") << u"wrong.wav"_s << 1.0;
    QTest::newRow("default") << u"default.wav"_s << 0.5;
}

void TestSounds::soundFileIsCleanMonoPcm()
{
    QFETCH(QString, name);
    QFETCH(double, maxSeconds);
    const Wave wave = readWave(soundFile(name));
    QVERIFY2(wave.error.isEmpty(), qPrintable(wave.error));
    QCOMPARE(wave.format, 1); // PCM
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.sampleRate, 44100);
    QCOMPARE(wave.bitsPerSample, 16);
    // Each file must last more than 0.1 s and less than its row's bound.
    QVERIFY2(wave.seconds() > 0.1 && wave.seconds() < maxSeconds,
             qPrintable(QString::number(wave.seconds())));

    const qsizetype n = wave.samples.size();
    const double peak = peakOf(wave, 0, n);
    QVERIFY2(peak > 0.25, "too quiet");
    QVERIFY2(peak < 0.95, "too close to clipping");

    // A click is a jump from or to silence: both ends must sit at zero and
    // the first and last millisecond must still be quiet.
    QVERIFY(std::abs(wave.samples.first()) < 0.005);
    QVERIFY(std::abs(wave.samples.last()) < 0.005);
    // At 44100 Hz one millisecond is 44 samples.
    const qsizetype ms = wave.sampleRate / 1000;
    QVERIFY(peakOf(wave, 0, ms) < 0.5 * peak);
    QVERIFY(peakOf(wave, n - ms, n) < 0.5 * peak);
}

void TestSounds::rightSoundRisesInPitch()
{
    const Wave wave = readWave(soundFile(QStringLiteral("right.wav")));
    QVERIFY2(wave.error.isEmpty(), qPrintable(wave.error));
    const qsizetype quarter = wave.samples.size() / 4;
    const double start = dominantFrequency(wave, 0, quarter);
    // Compares the first and last quarters: a start of 500 Hz needs an end above 600 Hz.
    const double end = dominantFrequency(wave, wave.samples.size() - quarter, wave.samples.size());
    // At least a major third higher at the end: clearly heard as rising.
    QVERIFY2(end > 1.2 * start, qPrintable(QStringLiteral("%1 Hz -> %2 Hz").arg(start).arg(end)));
}

void TestSounds::wrongSoundIsLow()
{
    const Wave wave = readWave(soundFile(QStringLiteral("wrong.wav")));
    QVERIFY2(wave.error.isEmpty(), qPrintable(wave.error));
    // Takes the whole file as a single slice, so the strongest frequency overall must stay under
    // 400 Hz.
    const double frequency = dominantFrequency(wave, 0, wave.samples.size());
    QVERIFY2(frequency < 400.0, qPrintable(QString::number(frequency)));
}

void TestSounds::soundIsDecodedToPlayableSamples_data()
{
    QTest::addColumn<QByteArray>("wave");
    QTest::addColumn<QByteArray>("samples"); // what is played
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits"); // of what is played

    for (const char *name : {"right.wav", "wrong.wav", "default.wav"}) {
        const QByteArray bytes = readAll(soundFile(QString::fromLatin1(name)));
        // The shipped files are mono 16-bit and pass through unchanged, so the expected samples
        // are the raw data chunk found by the test's own walker.
        QTest::newRow(name) << bytes << chunksOf(bytes).data << 1 << 44100 << 16;
    }
    const QByteArray ramp = QByteArray::fromHex("00102030405060708090a0b0c0d0e0f0");
    // 16 bytes of 8-bit stereo are 8 frames, passed as they are.
    QTest::newRow("8-bit unsigned stereo") << buildWave(1, 2, 8000, 8, ramp) << ramp << 2 << 8000 << 8;
    // The LIST chunk has an odd size of 5 and so is followed by one pad byte, which the decoder
    // must skip.
    QTest::newRow("chunks before the data")
        << buildWave(1, 1, 11025, 16, ramp, "LIST" + le32(5) + "abcde" + QByteArray(1, '\0')) << ramp << 1
        << 11025 << 16;
    // With 2 channels of 16 bits a frame is 4 bytes: 11 bytes hold 2 whole frames, so 8 bytes are
    // kept.
    QTest::newRow("a partial frame at the end")
        << buildWave(1, 2, 44100, 16, ramp.left(11)) << ramp.left(8) << 2 << 44100 << 16;

    // Wider and floating-point samples become 16-bit ones.
    const QByteArray s24 = QByteArray::fromHex("a1b2c3"
                                               "d4e5f6"
                                               "010080"
                                               "ffff7f");
    // Each 24-bit sample keeps its top two bytes: a1b2c3 becomes b2c3, and ffff7f becomes ff7f.
    QTest::newRow("24-bit extensible stereo") << buildWave(1, 2, 48000, 24, s24, {}, true)
                                              << QByteArray::fromHex("b2c3e5f60080ff7f") << 2 << 48000 << 16;
    const QByteArray s32 = QByteArray::fromHex("0011a1b2"
                                               "00220080");
    // The top two bytes of each 32-bit sample are kept: 0011a1b2 becomes a1b2.
    QTest::newRow("32-bit integer mono")
        << buildWave(1, 1, 22050, 32, s32) << QByteArray::fromHex("a1b20080") << 1 << 22050 << 16;
    QByteArray f32;
    // The values cover the midpoint, half scale, full scale, beyond full scale and NaN.
    for (float v : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        f32.append(bytes, 4);
    }
    QByteArray s16;
    // The expected results: ±0.5 × 32767 = ±16383.5 rounds away from zero to ±16384, ±3 is clamped
    // to ±32767, and NaN becomes 0.
    for (qint16 v : {0, 16384, -16384, 32767, -32767, 32767, -32767, 0})
        s16 += le16(quint16(v));
    QTest::newRow("32-bit float stereo") << buildWave(3, 2, 44100, 32, f32) << s16 << 2 << 44100 << 16;
    // The same samples must decode the same whether the float tag sits in the tag field or in the
    // extension.
    QTest::newRow("32-bit float, extensible")
        << buildWave(3, 2, 44100, 32, f32, {}, true) << s16 << 2 << 44100 << 16;
}

// The samples of the file in place, as whole frames of 8- or 16-bit
// integers, with the file's channels and rate.
void TestSounds::soundIsDecodedToPlayableSamples()
{
    QFETCH(QByteArray, wave);
    QFETCH(QByteArray, samples);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);

    // The expected bits are those of the output, which is 16 for any width other than 8.
    const WaveData::Pcm pcm = WaveData::decode(wave);
    QVERIFY(pcm.isValid());
    QCOMPARE(int(pcm.channels), channels);
    QCOMPARE(int(pcm.sampleRate), rate);
    QCOMPARE(pcm.bits, bits);
    // Compared as hex, so a mismatch shows the differing bytes.
    QCOMPARE(pcm.samples.toHex(), samples.toHex());
}

void TestSounds::soundThatCannotBeDecodedIsRefused_data()
{
    QTest::addColumn<QByteArray>("wave");
    const QByteArray right = readAll(soundFile(QStringLiteral("right.wav")));
    const QByteArray ramp = QByteArray::fromHex("00102030405060708090a0b0c0d0e0f0");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a WAV") << QByteArray("this is not a sound at all");
    QTest::newRow("MP3 in a WAV") << undecodableWave();
    // ADPCM samples of 4 bits get a 1-byte width, but tag 2 is neither integer nor float.
    QTest::newRow("ADPCM, extensible") << buildWave(2, 1, 8000, 4, ramp, {}, true);
    // Float samples are accepted only 4 or 8 bytes wide; these are 2.
    QTest::newRow("16-bit float") << buildWave(3, 1, 8000, 16, ramp);
    // Offset 32 is blockAlign in buildWave's layout; a value of 3 over 2 channels does not divide
    // into whole samples.
    QTest::newRow("a frame that splits a sample") << buildWave(1, 2, 8000, 8, ramp).replace(32, 2, le16(3));
    // The data chunk still claims the full length, which no longer fits in 1000 bytes.
    QTest::newRow("cut off in the samples") << right.left(1000);
    // The fmt chunk claims 16 bytes, but only 10 are left after its header at offset 20.
    QTest::newRow("cut off in the format") << right.left(30);
    // Drops bytes 12 to 35, the 8-byte header and 16-byte body of a leading fmt chunk, so data
    // comes first.
    QTest::newRow("no format chunk") << right.left(12) + right.mid(36);
    // No channels gives a blockAlign of 0 as well.
    QTest::newRow("no channels") << buildWave(1, 0, 8000, 16, ramp);
    QTest::newRow("no sample rate") << buildWave(1, 1, 0, 16, ramp);
}

void TestSounds::soundThatCannotBeDecodedIsRefused()
{
    QFETCH(QByteArray, wave);
    QVERIFY(!WaveData::decode(wave).isValid());
}

void TestSounds::existingFilePlaysThatFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << u"right.wav"_s << u"right.wav"_s;
    QTest::newRow("wrong") << u"wrong.wav"_s << u"wrong.wav"_s;
    QTest::newRow("non-ASCII name")
        << u"right.wav"_s
        << QStringLiteral("richtig \u00fc \u043f\u0440\u0430\u0432\u0438\u043b\u044c\u043d\u043e.wav");
}

void TestSounds::existingFilePlaysThatFile()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    // Copying into the test's folder allows any name, including the non-ASCII one.
    const QString path = copyOf(soundFile(source), name);
    QVERIFY(!path.isEmpty());

    PulseSoundPlayer player;
    player.play(path);
    QCOMPARE(player.lastSource(), urlOf(path));
    // The player must keep the samples of this file, not merely report its path.
    QCOMPARE(player.keptSound(urlOf(path)).samples, WaveData::decode(readAll(path)).samples);
    // A usable file does not load the built-in sound as well.
    QVERIFY(!player.keptSound(PulseSoundPlayer::defaultSoundUrl()).isValid());
}

void TestSounds::unusableFilePlaysDefaultSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Make>("make");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << u"missing.wav"_s << Make::Nothing << QByteArray();
    QTest::newRow("empty") << u"empty.wav"_s << Make::File << QByteArray();
    QTest::newRow("garbage") << u"garbage.wav"_s << Make::File << QByteArray("this is not a sound at all");
    // 11 bytes are fewer than the 12 a RIFF header needs.
    QTest::newRow("short header") << u"short.wav"_s << Make::File << QByteArray("RIFF\x10\0\0\0WAV", 11);
    // A complete RIFF header, but of type AVI, not WAVE.
    QTest::newRow("other RIFF type") << u"movie.wav"_s << Make::File
                                     << QByteArray("RIFF\x10\0\0\0AVI LIST", 16);
    const QByteArray right = readAll(soundFile(QStringLiteral("right.wav")));
    QTest::newRow("cut off in the samples") << u"cut1.wav"_s << Make::File << right.left(1000);
    QTest::newRow("cut off in the format") << u"cut2.wav"_s << Make::File << right.left(30);
    QTest::newRow("no format chunk") << u"nofmt.wav"_s << Make::File << right.left(12) + right.mid(36);
    QTest::newRow("MP3 in a WAV") << u"mp3.wav"_s << Make::File << undecodableWave();
    // No feedback sound is that long: not worth holding up the screen for.
    QTest::newRow("too large") << u"large.wav"_s << Make::File
                               << buildWave(1, 2, 44100, 16,
                                            QByteArray(PulseSoundPlayer::MaxFileBytes, '\0'));
    // A folder at the path can be opened but holds no sound. The row above holds MaxFileBytes of
    // samples plus 44 bytes of headers, so the file exceeds MaxFileBytes.
    QTest::newRow("folder") << u"folder.wav"_s << Make::Folder << QByteArray();
    // An empty path is passed as it is, with nothing made.
    QTest::newRow("empty path") << u""_s << Make::Nothing << QByteArray();
}

void TestSounds::unusableFilePlaysDefaultSound()
{
    QFETCH(QString, name);
    QFETCH(Make, make);
    QFETCH(QByteArray, content);
    // Make::Nothing leaves the path absent: for "missing" it names a file that does not exist.
    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    if (make == Make::File)
        QVERIFY(writeFile(path, content));
    else if (make == Make::Folder)
        QVERIFY(QDir().mkpath(path));

    PulseSoundPlayer player;
    player.play(path);
    // Every unusable case falls back to the built-in sound rather than to silence.
    QCOMPARE(player.lastSource(), PulseSoundPlayer::defaultSoundUrl());
    // Nothing is kept under the unusable path.
    QVERIFY(!player.keptSound(urlOf(path)).isValid());
    // The built-in sound really is embedded and decodable.
    const WaveData::Pcm builtIn = player.keptSound(PulseSoundPlayer::defaultSoundUrl());
    QVERIFY(builtIn.isValid());
    QCOMPARE(builtIn.samples, WaveData::decode(readAll(soundFile(QStringLiteral("default.wav")))).samples);
}

void TestSounds::changedFileIsReadAgain()
{
    // A copy, so the test can overwrite it without touching the shipped files.
    const QString path = copyOf(soundFile(QStringLiteral("right.wav")), QStringLiteral("mine.wav"));
    PulseSoundPlayer player;
    player.play(path);
    QCOMPARE(player.keptSound(urlOf(path)).samples,
             WaveData::decode(readAll(soundFile(QStringLiteral("right.wav")))).samples);

    // The user puts another sound there; then one that is no sound at all.
    QVERIFY(writeFile(path, readAll(soundFile(QStringLiteral("wrong.wav")))));
    // Same path, new content: the player must read the file again rather than reuse what it kept.
    player.play(path);
    QCOMPARE(player.lastSource(), urlOf(path));
    QCOMPARE(player.keptSound(urlOf(path)).samples,
             WaveData::decode(readAll(soundFile(QStringLiteral("wrong.wav")))).samples);
    // Now the file at the same path is unusable, so the built-in sound must take over even though
    // a sound was kept for this path.
    QVERIFY(writeFile(path, "this is not a sound at all"));
    player.play(path);
    QCOMPARE(player.lastSource(), PulseSoundPlayer::defaultSoundUrl());
}

void TestSounds::soundsAreKeptAndBounded()
{
    const QString right = soundFile(QStringLiteral("right.wav"));
    PulseSoundPlayer player;
    player.play(right);
    player.play(soundFile(QStringLiteral("wrong.wav")));
    // Two sounds are well under the bound, so the first is still kept.
    QVERIFY(player.keptSound(urlOf(right)).isValid());

    QStringList paths;
    // Four more distinct files than the player keeps, each at its own path and so its own URL.
    for (int i = 0; i < PulseSoundPlayer::MaxSounds + 4; ++i) {
        paths << copyOf(right, QStringLiteral("sound%1.wav").arg(i));
        player.play(paths.last());
    }
    int kept = 0;
    for (const QString &path : std::as_const(paths))
        kept += player.keptSound(urlOf(path)).isValid() ? 1 : 0;
    // Exactly MaxSounds of the copies remain; right.wav, wrong.wav and the four oldest copies have
    // been let go.
    QCOMPARE(kept, PulseSoundPlayer::MaxSounds);
    QVERIFY(!player.keptSound(urlOf(right)).isValid()); // least recently played, so let go
    QVERIFY(!player.keptSound(urlOf(paths.first())).isValid());
    QVERIFY(player.keptSound(urlOf(paths.last())).isValid());

    // A sound let go still plays when asked for again.
    player.play(right);
    QCOMPARE(player.lastSource(), urlOf(right));
    // Playing it again reads the file again and keeps it once more.
    QVERIFY(player.keptSound(urlOf(right)).isValid());
}

void TestSounds::serverPlaysEachSoundToItsEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << u"right.wav"_s;
    QTest::newRow("the built-in sound") << u"missing.wav"_s;
}

// Through the test's own server: every sound of a row of them gets a
// stream, and the server reports each one played out, the fifth and the
// tenth as the first.
void TestSounds::serverPlaysEachSoundToItsEnd()
{
    if (!m_pulse)
        QSKIP("PulseAudio (pulseaudio, pulseaudio-utils) is not installed");
    QFETCH(QString, name);
    // missing.wav is not among the shipped files, so the path falls into the test's folder, where
    // it does not exist, and the built-in sound plays.
    const QString path = QFileInfo::exists(soundFile(name)) ? soundFile(name) : m_dir->filePath(name);
    useServer(m_pulseServer);
    PulseSoundPlayer player;
    // Ten sounds in turn, each waiting up to 5 s until the server reports it played out.
    constexpr int Sounds = 10;
    for (int i = 1; i <= Sounds; ++i) {
        player.play(path);
        QTRY_COMPARE_WITH_TIMEOUT(player.counts().finished, i, 5000);
        // Exactly one new stream for each play.
        QCOMPARE(player.counts().started, i);
    }
    // All ten sounds go over the one connection.
    QCOMPARE(player.counts().connections, 1);
}

void TestSounds::rapidPlaysEndWithOnlyTheLastSound()
{
    if (!m_pulse)
        QSKIP("PulseAudio (pulseaudio, pulseaudio-utils) is not installed");
    useServer(m_pulseServer);
    const QStringList paths = {soundFile(QStringLiteral("right.wav")), soundFile(QStringLiteral("wrong.wav")),
                               m_dir->filePath(QStringLiteral("missing.wav"))};
    // 501 plays over three paths end at i = 500, and 500 % 3 = 2 picks missing.wav, which falls
    // back to the built-in sound.
    PulseSoundPlayer player;
    // Ending on the built-in sound, the shortest.
    for (int i = 0; i < 501; ++i)
        player.play(paths.at(i % paths.size()));
    QCOMPARE(player.lastSource(), PulseSoundPlayer::defaultSoundUrl());
    // Every sound but the last was cut off before the server played it out.
    QTRY_COMPARE_WITH_TIMEOUT(player.counts().finished, 1, 5000);
    // Waits a little longer, so a sound that was not cut off would have time to be counted.
    QTest::qWait(100); // nothing else still on its way to the end
    QCOMPARE(player.counts().finished, 1);
    QCOMPARE(player.counts().connections, 1);
}

void TestSounds::noServerLeavesThePlayerSilent()
{
    // The server from init does not exist.
    PulseSoundPlayer player;
    for (int i = 0; i < 20; ++i)
        player.play(soundFile(i % 2 ? QStringLiteral("right.wav") : QStringLiteral("wrong.wav")));
    // The 20th play, i = 19, is odd and so picks right.wav; the choice of sound does not depend on
    // a server.
    QCOMPARE(player.lastSource(), urlOf(soundFile(QStringLiteral("right.wav"))));
    // Without a server no connection and no stream are counted.
    QCOMPARE(player.counts().connections, 0);
    QCOMPARE(player.counts().started, 0);
}

// A server that takes the connection and never answers (hung, or stopped
// by a debugger): play() hands the sound over and returns at once, every
// time, and the player goes away cleanly.
void TestSounds::unansweringServerDoesNotHoldUpPlay()
{
    // Listens at the socket but never accepts or answers, so a client's connection never
    // completes.
    QLocalServer silent;
    const QString socket = m_dir->filePath(QStringLiteral("silent-server"));
    QVERIFY(silent.listen(socket));
    // The address takes the same unix: form that init uses.
    useServer("unix:" + QFile::encodeName(socket));
    auto player = std::make_unique<PulseSoundPlayer>();
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer one;
        one.start();
        player->play(soundFile(QStringLiteral("right.wav")));
        // Records the slowest single call, not the total.
        longest = std::max(longest, one.elapsed());
    }
    // A player that waited for the server would wait here for seconds.
    QVERIFY2(longest < 200, qPrintable(QString::number(longest)));
    // The server never answers, and the test expects no connection to be counted.
    QCOMPARE(player->counts().connections, 0);
    // Destroying the player falls inside the timed second, so a destructor that waited for the
    // server would fail the check below.
    player.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
