// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds as a child hears them: a real program (tovik_fault_probe) plays
// into a sound server of the test's own, whose output is recorded. After the
// wrong answer the wrong sound is heard, after the right answer the right
// one, each as long as the audible part of its file: the output must not
// cut off the end. And so through a whole session: every answer of a
// play-through is found in the recording, sample for sample the sound of
// its file, from its start to its end or to the next answer's sound.
#include "privatepulse.h"
#include "session.h"
#include "soundtrace.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace Faults;

// What is put in the program folder as the two sound files.
enum class Sounds { Ours, Missing, Foreign, LongRight };

class TestSoundHeard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void soundsAreHeardToTheirEnd_data();
    void soundsAreHeardToTheirEnd();
    void everyAnswerOfASessionIsHeardWhole_data();
    void everyAnswerOfASessionIsHeardWhole();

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

// A sound of the user's own that outlasts the feedback of a right answer:
// a rising sweep (not periodic, so that where it starts in a recording is
// unambiguous) that stays loud to its last sample.
QByteArray longSweep(double seconds)
{
    constexpr quint32 Rate = 44100;
    const int frames = int(Rate * seconds);
    QByteArray data;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double hz = 440.0 + 440.0 * i / frames;
        phase += 2.0 * std::numbers::pi * hz / Rate;
        data.append(le16(quint16(qint16(std::lround(0.5 * std::sin(phase) * 32767)))));
    }
    const QByteArray format = le16(1) + le16(1) + le32(Rate) + le32(Rate * 2) + le16(2) + le16(16);
    const QByteArray body = "WAVEfmt " + le32(16) + format + "data" + le32(quint32(data.size())) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// The built-in sound, as embedded in every program.
QByteArray builtInSound()
{
    return readAll(soundFile(QStringLiteral("default.wav")));
}

// A stretch of a recording and where it lies on the steady clock: where
// its first sample lies, and when its file had grown how far.
struct Recording
{
    qint64 startUs = 0;
    QList<std::pair<qint64, qint64>> growth;
    Trace trace;

    // The server's clock drifts from the steady clock, so a time is placed
    // by the file's growth within a second of it: a sample cannot have been
    // written before it was recorded.
    qint64 sampleAt(qint64 us) const
    {
        qint64 start = std::numeric_limits<qint64>::max();
        for (const auto &[at, samples] : growth) {
            if (std::abs(at - us) <= 1000000)
                start = std::min(start, at - samples * 1000000 / trace.rate);
        }
        if (start == std::numeric_limits<qint64>::max())
            start = startUs;
        return (us - start) * trace.rate / 1000000;
    }
    bool covers(qint64 us) const
    {
        return us >= startUs && us - startUs < qint64(trace.samples.size()) * 1000000 / trace.rate;
    }
};

// How alike two runs of samples are, whatever their loudness: 1 for the
// same sound, near 0 for unrelated ones.
double likeness(const double *a, const double *b, qsizetype n)
{
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (qsizetype i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// Alike enough to be the same sound: a recording of the null sink differs
// from its file only by rounding.
constexpr double SameSound = 0.9;
// Where a sound's start is looked for after its answer, and how soon it
// must start.
constexpr int SearchMs = 1000;
constexpr int LatestStartMs = 50;
// The null sink renders a block ahead of its clock and hands it to the
// monitor at once: a sound is recorded up to a block before it is due.
constexpr int EarliestStartMs = 25;

struct Answer
{
    bool right = false;
    qint64 us = 0; // when it was given, on the steady clock
};

// What was heard of one answer's sound.
struct Heard
{
    bool heard = false;
    double startMs = 0;    // the file's first sample after the answer
    double heardMs = 0;    // its audible part heard without a break, from its start
    double expectedMs = 0; // its audible part, up to the next answer
    qint64 start = -1;     // where the file's first sample lies in its recording
    int recording = -1;

    // Give or take a few windows of the measurement.
    bool whole() const { return heard && heardMs >= expectedMs - 30.0; }
};

// Finds the sound of file after the answer at us: the place within
// SearchMs, and before the next answer at nextUs, where the recording is
// most like the first 20 ms of its audible part.
Heard findStart(const QList<Recording> &recordings, qint64 us, qint64 nextUs, const Trace &file)
{
    Heard found;
    const QList<Stretch> audible = audibleStretches(file, 1000);
    if (audible.isEmpty())
        return found;
    const qsizetype from = audible.first().from;
    const qsizetype length = file.rate / 50;
    for (int r = 0; r < recordings.size(); ++r) {
        const Recording &rec = recordings.at(r);
        if (!rec.covers(us))
            continue;
        const qsizetype answered = rec.sampleAt(us);
        double best = 0;
        qsizetype bestAt = -1;
        const qsizetype first =
            std::max<qsizetype>(0, answered + from - qsizetype(rec.trace.rate) * EarliestStartMs / 1000);
        // Near the answer first: where sounds repeat quickly, a later one
        // is as like the file's start as this one.
        for (const int withinMs : {LatestStartMs * 2, SearchMs}) {
            qsizetype last = std::min(answered + from + qsizetype(rec.trace.rate) * withinMs / 1000,
                                      rec.trace.samples.size() - length);
            // A sound after the next answer is that answer's.
            if (rec.covers(nextUs))
                last = std::min(last, rec.sampleAt(nextUs) + from);
            for (qsizetype at = first; at < last; ++at) {
                const double alike =
                    likeness(rec.trace.samples.constData() + at, file.samples.constData() + from, length);
                if (alike > best) {
                    best = alike;
                    bestAt = at;
                }
            }
            if (best >= SameSound)
                break;
        }
        found.recording = r;
        if (best >= SameSound) {
            found.heard = true;
            found.start = bestAt - from;
            found.startMs = 1000.0 * double(found.start - answered) / rec.trace.rate;
        }
        return found;
    }
    return found;
}

// How much of file's audible part is heard, without a break, from where its
// start was found: 10 ms windows each alike their file's, up to end (the
// next answer, or the recording's end). The null sink and its monitor do
// not keep every sample in place (a recording drifts from its file by a
// sample every few windows and slips by some tens or hundreds of samples
// now and then), so each window is looked for up to a millisecond either
// side of where the last one was found, and where it is not, up to five;
// a sound that breaks off, falls silent or turns into another matches
// nowhere. Windows too quiet to compare (between notes, at the ends) are
// passed over.
void measureLength(const Recording &rec, const Trace &file, qsizetype end, Heard *heard)
{
    const qsizetype drift = file.rate / 1000;
    const qsizetype slip = 5 * drift;
    constexpr double Comparable = 10 * AudibleLevel;
    const QList<Stretch> audible = audibleStretches(file, 1000);
    const qsizetype from = audible.first().from;
    const qsizetype to = std::min(audible.last().to, end - heard->start);
    const qsizetype window = file.rate / 100;
    heard->expectedMs = 1000.0 * double(std::max<qsizetype>(0, to - from)) / file.rate;
    if (!heard->heard)
        return;
    qsizetype shift = 0;
    qsizetype at = from;
    for (; at + window <= to; at += window) {
        double loudest = 0;
        for (qsizetype i = at; i < at + window; ++i)
            loudest = std::max(loudest, std::abs(file.samples.at(i)));
        if (loudest <= Comparable)
            continue;
        double best = 0;
        qsizetype bestShift = shift;
        const auto lookFor = [&](qsizetype range) {
            for (qsizetype d = shift - range; d <= shift + range; ++d) {
                const qsizetype inRecording = heard->start + at + d;
                if (inRecording < 0 || inRecording + window > rec.trace.samples.size())
                    continue;
                const double alike = likeness(rec.trace.samples.constData() + inRecording,
                                              file.samples.constData() + at, window);
                if (alike > best) {
                    best = alike;
                    bestShift = d;
                }
            }
        };
        lookFor(drift);
        if (best < SameSound)
            lookFor(slip);
        if (best < SameSound)
            break;
        shift = bestShift;
    }
    // The last partial window counts as heard when all before it were.
    heard->heardMs = at + window > to ? heard->expectedMs : 1000.0 * double(at - from) / file.rate;
}

// What a listener counts by loudness alone, whatever is heard: whether the
// recording turns audible within SearchMs of the answer, and for how long
// it stays so (up to the next answer).
struct Loudness
{
    bool heard = false;
    double ms = 0;
};

Loudness loudnessAfter(const QList<Recording> &recordings, qint64 us, qint64 nextUs)
{
    for (const Recording &rec : recordings) {
        if (!rec.covers(us))
            continue;
        const qsizetype from = rec.sampleAt(us);
        const qsizetype to = std::min(rec.trace.samples.size(),
                                      rec.covers(nextUs) ? rec.sampleAt(nextUs) : from + 5 * rec.trace.rate);
        Trace part;
        part.rate = rec.trace.rate;
        part.samples = rec.trace.samples.mid(from, to - from);
        const QList<Stretch> stretches = audibleStretches(part);
        if (stretches.isEmpty() || stretches.first().from > qsizetype(part.rate) * SearchMs / 1000)
            return {};
        return {true, stretches.first().ms(part.rate)};
    }
    return {};
}

// A program folder with the sounds of a row in place: the sounds' bytes as
// played, and what the player must name as started for each answer.
struct SoundFolder
{
    QString folder;
    QByteArray right;
    QByteArray wrong;
    QString rightSound;
    QString wrongSound;
};

std::optional<SoundFolder> makeSoundFolder(const QString &folder, Sounds sounds)
{
    if (!makeProgramFolder(folder))
        return std::nullopt;
    SoundFolder made;
    made.folder = folder;
    made.rightSound = QDir(folder).filePath(QStringLiteral("right.wav"));
    made.wrongSound = QDir(folder).filePath(QStringLiteral("wrong.wav"));
    made.right = readAll(made.rightSound);
    made.wrong = readAll(made.wrongSound);
    bool written = true;
    switch (sounds) {
    case Sounds::Ours:
        break;
    case Sounds::Missing:
        written = QFile::remove(made.rightSound) && QFile::remove(made.wrongSound);
        made.right = made.wrong = builtInSound();
        made.rightSound = made.wrongSound = defaultSound();
        break;
    case Sounds::Foreign:
        made.right = foreignTone(1, 2, 22050, 8, 880, 0.5);
        made.wrong = foreignTone(3, 1, 48000, 32, 330, 0.6);
        written = writeFile(made.rightSound, made.right) && writeFile(made.wrongSound, made.wrong);
        break;
    case Sounds::LongRight:
        made.right = longSweep(3.5);
        written = writeFile(made.rightSound, made.right);
        break;
    }
    if (!written)
        return std::nullopt;
    return made;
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
    QTest::newRow("our sounds, spotrel") << u"spotrel"_s << Sounds::Ours;
    QTest::newRow("our sounds, gapwise") << u"gapwise"_s << Sounds::Ours;
    QTest::newRow("the built-in sound, pathlo") << u"pathlo"_s << Sounds::Missing;
    QTest::newRow("a user's own sounds, truvex") << u"truvex"_s << Sounds::Foreign;
}

void TestSoundHeard::soundsAreHeardToTheirEnd()
{
    QFETCH(QString, program);
    QFETCH(Sounds, sounds);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    const std::optional<SoundFolder> made = makeSoundFolder(scratch.program(), sounds);
    QVERIFY(made);

    QProcessEnvironment env = baseEnvironment(scratch.home(), scratch.runtime());
    env.insert(QStringLiteral("PULSE_SERVER"),
               m_pulse->clientEnvironment().value(QStringLiteral("PULSE_SERVER")));

    QVERIFY(m_pulse->startRecording());
    const Report report = runProbe(made->folder, program, env, {}, {QStringLiteral("--real-time")});
    const Trace heard = decodeRaw(m_pulse->finishRecording(), 44100, 2);
    verifySession(report, program, made->rightSound, made->wrongSound);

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
    } played[] = {{"wrong", made->wrong, stretches.at(0)}, {"right", made->right, stretches.at(1)}};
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
        QVERIFY2(std::abs(heardMs - fileMs) <= 30.0, qPrintable(QStringLiteral("%1 sound heard %2 ms of %3")
                                                                    .arg(QLatin1String(sound.which))
                                                                    .arg(heardMs)
                                                                    .arg(fileMs)));
    }
}

void TestSoundHeard::everyAnswerOfASessionIsHeardWhole_data()
{
    QTest::addColumn<SoundServer>("server");
    QTest::addColumn<QString>("program");
    QTest::addColumn<Sounds>("sounds");
    // The probe's script: "R<ms>"/"W<ms>" answers rightly/wrongly <ms>
    // after the screen takes answers and after the previous answer; "S<ms>"
    // waits as long, then the sound server is restarted; "F<ms>" ends each
    // right answer's feedback after <ms>, time enough for the right sound,
    // where the session is not about the feedback's own length.
    QTest::addColumn<QString>("script");
    const auto times = [](int n, const QString &token) {
        QStringList tokens;
        for (int i = 0; i < n; ++i)
            tokens << token;
        return tokens.join(QLatin1Char(','));
    };
    const QString r1000 = QStringLiteral("R1000");
    const QString r0 = QStringLiteral("R0");
    // Each answer a second after the screen takes it, each sound heard out.
    // The feedback's own length is heard where it cuts a sound off (the
    // user's long sound below); here it ends after a second, time enough.
    QTest::newRow("25 right and 3 wrong at a child's pace, gapwise")
        << SoundServer::PulseAudio << u"gapwise"_s << Sounds::Ours
        << QStringLiteral("F1000,W1000,%1,W1000,%2,W1000,%3")
               .arg(times(8, r1000), times(9, r1000), times(8, r1000));
    // Each right answer the moment the next exercise shows; wrong answers
    // in bursts, each cutting the last one's sound off, and a right answer
    // cutting off a wrong one.
    const QString quickly =
        QStringLiteral("F1000,W0,W250,W250,R250,%1,W0,W150,R150,%2").arg(times(11, r0), times(13, r0));
    QTest::newRow("quickly one after another, gapwise")
        << SoundServer::PulseAudio << u"gapwise"_s << Sounds::Ours << quickly;
    // A right sound of the user's own that outlasts the feedback as its
    // timer runs it: the wrong answer at the next exercise cuts it off.
    QTest::newRow("a wrong answer interrupting a right sound's tail, gapwise")
        << SoundServer::PulseAudio << u"gapwise"_s << Sounds::LongRight
        << QStringLiteral("R0,W0,R1000,W0,R1000,W0");
    QTest::newRow("the built-in sound, quickly and at a child's pace, gapwise")
        << SoundServer::PulseAudio << u"gapwise"_s << Sounds::Missing
        << QStringLiteral("F1000,W0,W250,R250,%1,W1000,R1000,%2").arg(times(4, r0), times(4, r1000));
    QTest::newRow("the server restarted in the middle, gapwise")
        << SoundServer::PulseAudio << u"gapwise"_s << Sounds::Ours
        << QStringLiteral("F1000,W1000,%1,S1500,%2")
               .arg(times(12, QStringLiteral("R500")), times(13, QStringLiteral("R500")));
    // PipeWire as today's desktops run it, through its PulseAudio service.
    QTest::newRow("quickly one after another, gapwise, PipeWire")
        << SoundServer::PipeWire << u"gapwise"_s << Sounds::Ours << quickly;
}

void TestSoundHeard::everyAnswerOfASessionIsHeardWhole()
{
    QFETCH(SoundServer, server);
    QFETCH(QString, program);
    QFETCH(Sounds, sounds);
    QFETCH(QString, script);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    const std::optional<SoundFolder> made = makeSoundFolder(scratch.program(), sounds);
    QVERIFY(made);
    PrivatePulse *pulse = m_pulse.get();
    std::unique_ptr<PrivatePulse> pipeWire;
    if (server == SoundServer::PipeWire) {
        if (!PrivatePulse::available(SoundServer::PipeWire))
            QSKIP("PipeWire (pipewire, pipewire-pulse, wireplumber, dbus-daemon) is not installed");
        pipeWire = std::make_unique<PrivatePulse>(SoundServer::PipeWire);
        QVERIFY2(pipeWire->start(), qPrintable(pipeWire->log()));
        pulse = pipeWire.get();
    }
    const Trace rightTrace = decodeWave(made->right);
    const Trace wrongTrace = decodeWave(made->wrong);
    QCOMPARE(rightTrace.rate, 44100);
    QCOMPARE(wrongTrace.rate, 44100);

    QProcessEnvironment env = baseEnvironment(scratch.home(), scratch.runtime());
    env.insert(QStringLiteral("PULSE_SERVER"),
               pulse->clientEnvironment().value(QStringLiteral("PULSE_SERVER")));

    QList<Recording> recordings;
    const auto finishRecording = [&] {
        const QByteArray raw = pulse->finishRecording();
        recordings.append({pulse->recordingStartUs(), pulse->recordingGrowth(), decodeRaw(raw, 44100, 2)});
    };
    QVERIFY(pulse->startRecording());
    bool restarted = true;
    const Report report = runProbeSession(
        made->folder, program, env, script,
        [&](int) {
            finishRecording();
            restarted = pulse->restart() && pulse->startRecording();
        },
        200000);
    finishRecording();
    QVERIFY2(restarted, qPrintable(pulse->log()));
    const QByteArray log = report.text().toLocal8Bit();
    QVERIFY2(report.finished, log.constData());
    QVERIFY2(report.values(QStringLiteral("crashed")).isEmpty(), log.constData());
    QVERIFY2(report.values(QStringLiteral("stuck")).isEmpty(), log.constData());
    QVERIFY2(report.value(QStringLiteral("status")) == QLatin1String("0"), log.constData());

    // The answers as given, each judged as meant, each asking for its sound.
    QList<Answer> answers;
    for (int n = 1;; ++n) {
        const QString key = QStringLiteral("answer.%1").arg(n);
        const QStringList given = report.value(key).split(QLatin1Char(' '));
        if (given.size() != 2)
            break;
        const bool isRight = given.at(0) == QLatin1String("R");
        answers.append({isRight, given.at(1).toLongLong()});
        QCOMPARE(report.value(key + QStringLiteral(".shown")),
                 isRight ? QStringLiteral("right") : QStringLiteral("wrong"));
        QCOMPARE(report.value(QStringLiteral("sound.") + key), isRight ? made->rightSound : made->wrongSound);
    }
    QCOMPARE(answers.size(), qsizetype(script.count(QLatin1Char('R')) + script.count(QLatin1Char('W'))));

    QList<Heard> heard;
    const auto nextAnswer = [&answers](qsizetype i) {
        return i + 1 < answers.size() ? answers.at(i + 1).us : std::numeric_limits<qint64>::max();
    };
    for (qsizetype i = 0; i < answers.size(); ++i)
        heard.append(findStart(recordings, answers.at(i).us, nextAnswer(i),
                               answers.at(i).right ? rightTrace : wrongTrace));
    for (qsizetype i = 0; i < heard.size(); ++i) {
        Heard &h = heard[i];
        if (h.recording < 0)
            continue;
        const Recording &rec = recordings.at(h.recording);
        // A sound lasts until the next answer cuts it off.
        qsizetype end = rec.trace.samples.size();
        if (i + 1 < heard.size() && rec.covers(answers.at(i + 1).us))
            end = rec.sampleAt(answers.at(i + 1).us);
        measureLength(rec, answers.at(i).right ? rightTrace : wrongTrace, end, &h);
    }

    int loudCount = 0;
    int loudWholeCount = 0;
    QList<bool> loudWhole;
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const Loudness loud = loudnessAfter(recordings, answers.at(i).us, nextAnswer(i));
        loudWhole.append(loud.heard && loud.ms >= heard.at(i).expectedMs - 30.0);
        loudCount += loud.heard ? 1 : 0;
        loudWholeCount += loudWhole.last() ? 1 : 0;
    }
    // PipeWire plays the recording through a graph of 48 kHz floats: its
    // monitor hands it over a period (1024 frames) later, and resamples it
    // on the way with a rate that follows its clock, so that no stretch of
    // it stays like its file for long. There a sound is whole by loudness,
    // once its start has shown it is its file's.
    const bool throughPipeWire = server == SoundServer::PipeWire;
    const double latestStart = LatestStartMs + (throughPipeWire ? 1024 * 1000.0 / 48000 : 0.0);
    int heardCount = 0;
    int wholeCount = 0;
    double latest = 0;
    QStringList failures;
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const Heard &h = heard.at(i);
        const QString line = QStringLiteral("answer %1 (%2): %3")
                                 .arg(i + 1)
                                 .arg(answers.at(i).right ? QLatin1String("right") : QLatin1String("wrong"))
                                 .arg(h.heard ? QStringLiteral("starts after %1 ms, heard %2 of %3 ms")
                                                    .arg(h.startMs, 0, 'f', 1)
                                                    .arg(h.heardMs, 0, 'f', 0)
                                                    .arg(h.expectedMs, 0, 'f', 0)
                                              : QStringLiteral("not heard"));
        qInfo("%s", qPrintable(line));
        heardCount += h.heard ? 1 : 0;
        wholeCount += h.whole() ? 1 : 0;
        if (h.heard)
            latest = std::max(latest, h.startMs);
        const bool whole = throughPipeWire ? h.heard && loudWhole.at(i) : h.whole();
        if (!whole || h.startMs > latestStart || h.startMs < -EarliestStartMs)
            failures << line;
    }
    qInfo("%d answers: %d heard, %d whole, the latest starting %.1f ms after its answer; by loudness alone "
          "%d heard, %d as long as their files",
          int(heard.size()), heardCount, wholeCount, latest, loudCount, loudWholeCount);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestSoundHeard)
#include "tst_soundheard.moc"
