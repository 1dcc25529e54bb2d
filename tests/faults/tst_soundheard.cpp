// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds as a child hears them: a real program (tovik_fault_probe) plays
// into a sound server of the test's own, whose output is recorded. After the
// wrong answer the wrong sound is heard, after the right answer the right
// one, each as long as the audible part of its file: the output must not
// cut off the end.
#include "privatepulse.h"
#include "session.h"
#include "soundtrace.h"

#include <QTest>

using namespace Faults;

// What is put in the program folder as the two sound files.
enum class Sounds { Ours, Missing, Foreign };

class TestSoundHeard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void soundsAreHeardToTheirEnd_data();
    void soundsAreHeardToTheirEnd();

private:
    std::unique_ptr<PrivatePulse> m_pulse;
};

namespace {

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

// A tone that stays loud to its last sample, as many a sound found on the
// web does, in a format other than ours.
QByteArray foreignTone(quint16 tag, quint16 channels, quint32 rate, quint16 bits, double hz, double seconds)
{
    const int frames = int(rate * seconds);
    const quint16 blockAlign = quint16(channels * bits / 8);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (tag == 3) {
                char bytes[4];
                qToLittleEndian(float(v), bytes);
                data.append(bytes, 4);
            } else if (bits == 8) {
                data.append(char(quint8(128 + std::lround(v * 127))));
            } else {
                data.append(le16(quint16(qint16(std::lround(v * 32767)))));
            }
        }
    }
    const QByteArray format =
        le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
    const QByteArray body = "WAVEfmt " + le32(16) + format + "data" + le32(quint32(data.size())) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The built-in sound, as embedded in every program.
QByteArray builtInSound()
{
    return readAll(soundFile(QStringLiteral("default.wav")));
}

} // namespace

void TestSoundHeard::initTestCase()
{
    if (!PrivatePulse::available())
        QSKIP("PulseAudio (pulseaudio, pulseaudio-utils) is not installed");
    m_pulse = std::make_unique<PrivatePulse>();
    QVERIFY2(m_pulse->start(), qPrintable(m_pulse->log()));
}

void TestSoundHeard::soundsAreHeardToTheirEnd_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Sounds>("sounds");
    QTest::newRow("our sounds, spotrel") << "spotrel" << Sounds::Ours;
    QTest::newRow("our sounds, gapwise") << "gapwise" << Sounds::Ours;
    QTest::newRow("the built-in sound, pathlo") << "pathlo" << Sounds::Missing;
    QTest::newRow("a user's own sounds, truvex") << "truvex" << Sounds::Foreign;
}

void TestSoundHeard::soundsAreHeardToTheirEnd()
{
    QFETCH(QString, program);
    QFETCH(Sounds, sounds);
    QTemporaryDir scratch(scratchTemplate());
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("program"));
    QVERIFY(makeProgramFolder(folder));
    const QString rightFile = QDir(folder).filePath(QStringLiteral("right.wav"));
    const QString wrongFile = QDir(folder).filePath(QStringLiteral("wrong.wav"));
    QByteArray right = readAll(rightFile);
    QByteArray wrong = readAll(wrongFile);
    QString rightSound = rightFile;
    QString wrongSound = wrongFile;
    if (sounds == Sounds::Missing) {
        QVERIFY(QFile::remove(rightFile) && QFile::remove(wrongFile));
        right = wrong = builtInSound();
        rightSound = wrongSound = defaultSound();
    } else if (sounds == Sounds::Foreign) {
        right = foreignTone(1, 2, 22050, 8, 880, 0.5);
        wrong = foreignTone(3, 1, 48000, 32, 330, 0.6);
        QVERIFY(writeFile(rightFile, right) && writeFile(wrongFile, wrong));
    }

    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
    QProcessEnvironment env = baseEnvironment(home, runtime);
    env.insert(QStringLiteral("PULSE_SERVER"),
               m_pulse->clientEnvironment().value(QStringLiteral("PULSE_SERVER")));

    QVERIFY(m_pulse->startRecording());
    const Report report = runProbe(folder, program, env);
    const Trace heard = decodeRaw(m_pulse->finishRecording(), 44100, 2);
    verifySession(report, program, rightSound, wrongSound);

    // The wrong answer comes first, the right one 1.5 s later.
    const QList<Stretch> stretches = audibleStretches(heard);
    QString found;
    for (const Stretch &s : stretches)
        found +=
            QStringLiteral(" %1-%2 ms").arg(1000.0 * s.from / heard.rate).arg(1000.0 * s.to / heard.rate);
    QVERIFY2(stretches.size() == 2, qPrintable(QStringLiteral("heard:") + found));

    const struct
    {
        const char *which;
        QByteArray file;
        Stretch stretch;
    } played[] = {{"wrong", wrong, stretches.at(0)}, {"right", right, stretches.at(1)}};
    for (const auto &sound : played) {
        const Trace file = decodeWave(sound.file);
        const QList<Stretch> audible = audibleStretches(file, 1000);
        QCOMPARE(audible.size(), 1);
        const double fileMs = audible.first().ms(file.rate);
        const double heardMs = sound.stretch.ms(heard.rate);
        const double filePitch = dominantFrequency(file, audible.first());
        const double heardPitch = dominantFrequency(heard, sound.stretch);
        qInfo("%s sound: file %.0f ms at %.0f Hz, heard %.0f ms at %.0f Hz", sound.which, fileMs, filePitch,
              heardMs, heardPitch);
        // The sound of that file, not another one.
        QVERIFY2(std::abs(heardPitch - filePitch) <= 0.03 * filePitch, sound.which);
        // Whole: heard as long as the file sounds, give or take a few
        // windows of the measurement.
        QVERIFY2(std::abs(heardMs - fileMs) <= 30.0,
                 qPrintable(
                     QStringLiteral("%1 sound heard %2 ms of %3").arg(sound.which).arg(heardMs).arg(fileMs)));
    }
}

QTEST_MAIN(TestSoundHeard)
#include "tst_soundheard.moc"
