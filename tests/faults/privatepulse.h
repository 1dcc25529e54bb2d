// SPDX-License-Identifier: GPL-3.0-or-later
// A PulseAudio server of the test's own: one null sink, its socket, runtime
// and home folders in a temporary folder, so that what the programs play can
// be recorded from the sink's monitor without touching the machine's sound.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace Faults {

class PrivatePulse
{
public:
    PrivatePulse() = default;
    PrivatePulse(const PrivatePulse &) = delete;
    PrivatePulse &operator=(const PrivatePulse &) = delete;
    ~PrivatePulse()
    {
        stop(m_silence);
        stop(m_server);
    }

    static bool available()
    {
        for (const char *tool : {"pulseaudio", "parec", "pacat", "pactl"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return false;
        }
        return true;
    }

    // Starts the server and keeps its sink running with a silent stream, so
    // that the monitor delivers a continuous time line (an idle null sink
    // delivers nothing at all).
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("home")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_server.setProcessEnvironment(environment());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--system=false"), QStringLiteral("-n"),
                        QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disallow-exit"), QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=null"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        if (!m_server.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            QProcess info;
            info.setProcessEnvironment(clientEnvironment());
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished() && info.exitCode() == 0)
                break;
            QThread::msleep(100);
        }
        m_silence.setProcessEnvironment(clientEnvironment());
        m_silence.start(QStringLiteral("pacat"),
                        {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=2"), QStringLiteral("/dev/zero")});
        return m_server.state() == QProcess::Running && m_silence.waitForStarted();
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("socket")); }
    QString log() { return QString::fromLocal8Bit(m_server.readAll()); }

    // What a client needs to find the server.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        return env;
    }

    // Records the sink's monitor (44100 Hz, two channels, s16le) until
    // finishRecording().
    bool startRecording()
    {
        m_recorder.setProcessEnvironment(clientEnvironment());
        // To a file: nobody reads a pipe while the test waits for a program.
        QFile::remove(recording());
        m_recorder.setStandardOutputFile(recording());
        m_recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                          QStringLiteral("--device=null.monitor"), QStringLiteral("--format=s16le"),
                          QStringLiteral("--rate=44100"), QStringLiteral("--channels=2")});
        if (!m_recorder.waitForStarted())
            return false;
        // Until the stream is connected, nothing is recorded.
        QThread::msleep(300);
        return true;
    }

    QByteArray finishRecording()
    {
        QThread::msleep(500); // the last sound's tail
        ::kill(pid_t(m_recorder.processId()), SIGINT);
        m_recorder.waitForFinished(5000);
        QFile file(recording());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString recording() const { return m_dir.filePath(QStringLiteral("monitor.raw")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
        env.remove(QStringLiteral("PULSE_SERVER"));
        return env;
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_silence;
    QProcess m_recorder;
};

} // namespace Faults
