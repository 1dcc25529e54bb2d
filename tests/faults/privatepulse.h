// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server of the test's own, PulseAudio or PipeWire (with its session
// manager, its PulseAudio service and a D-Bus of its own, as a desktop runs
// it): one null sink, its socket, runtime and home folders in a temporary
// folder, so that what the programs play can be recorded from the sink's
// monitor with the PulseAudio tools without touching the machine's sound.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace Faults {

enum class SoundServer { PulseAudio, PipeWire };

class PrivatePulse
{
public:
    explicit PrivatePulse(SoundServer kind = SoundServer::PulseAudio) : m_kind(kind) {}
    PrivatePulse(const PrivatePulse &) = delete;
    PrivatePulse &operator=(const PrivatePulse &) = delete;
    ~PrivatePulse()
    {
        stopWatching();
        stop(m_recorder);
        stopServer();
    }

    static bool available(SoundServer kind = SoundServer::PulseAudio)
    {
        QStringList tools = {QStringLiteral("parec"), QStringLiteral("pacat"), QStringLiteral("pactl")};
        if (kind == SoundServer::PulseAudio)
            tools << QStringLiteral("pulseaudio");
        else
            tools << QStringLiteral("pipewire") << QStringLiteral("pipewire-pulse")
                  << QStringLiteral("wireplumber") << QStringLiteral("dbus-daemon");
        for (const QString &tool : std::as_const(tools)) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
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
        if (m_kind == SoundServer::PulseAudio) {
            launch(m_server, QStringLiteral("pulseaudio"),
                   {QStringLiteral("--system=false"), QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                    QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=null"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
            if (!m_server.waitForStarted() || !waitForServer())
                return false;
        } else {
            launch(m_bus, QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--address=unix:path=") + bus()});
            if (!m_bus.waitForStarted() || !waitFor([this] { return QFileInfo::exists(bus()); }))
                return false;
            launch(m_server, QStringLiteral("pipewire"), {});
            launch(m_session, QStringLiteral("wireplumber"), {});
            launch(m_service, QStringLiteral("pipewire-pulse"), {});
            if (!m_server.waitForStarted() || !m_session.waitForStarted() || !m_service.waitForStarted() ||
                !waitForServer())
                return false;
            // PipeWire's PulseAudio service makes the null sink as PulseAudio would.
            if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                        QStringLiteral("sink_name=null")}) ||
                !waitFor([this] {
                    return pactl({QStringLiteral("set-default-sink"), QStringLiteral("null")});
                }))
                return false;
        }
        m_silence.setProcessEnvironment(clientEnvironment());
        m_silence.start(QStringLiteral("pacat"),
                        {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=2"), QStringLiteral("/dev/zero")});
        return m_server.state() == QProcess::Running && m_silence.waitForStarted();
    }

    // Stops the server, as a crash or an update of the sound system does,
    // and starts it again on the same socket. Finish a recording first: it
    // ends with the server.
    bool restart()
    {
        stopServer();
        return start();
    }

    QString socket() const
    {
        return m_kind == SoundServer::PulseAudio ? m_dir.filePath(QStringLiteral("socket"))
                                                 : m_dir.filePath(QStringLiteral("runtime/pulse/native"));
    }
    QString log()
    {
        QByteArray all;
        for (QProcess *process : {&m_bus, &m_server, &m_session, &m_service}) {
            if (process->isOpen())
                all += process->readAll();
        }
        return QString::fromLocal8Bit(all);
    }

    // What a client needs to find the server.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        return env;
    }

    // Records the sink's monitor (44100 Hz, two channels, s16le) until
    // finishRecording(). Where the recording lies in time is taken from how
    // fast the file grows: recordingStartUs() is the steady clock at its
    // first sample, late by at most the time parec takes to write a sample
    // it was handed.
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
        m_startUs = std::numeric_limits<qint64>::max();
        m_growth.clear();
        m_watching = true;
        m_watcher = std::thread([this, file = QFile::encodeName(recording())] {
            constexpr qint64 BytesPerSecond = 44100 * 2 * 2;
            while (m_watching) {
                struct stat info = {};
                const qint64 now = steadyMicroseconds();
                if (::stat(file.constData(), &info) == 0 && info.st_size > 0) {
                    m_startUs = std::min<qint64>(m_startUs, now - info.st_size * 1000000 / BytesPerSecond);
                    if (m_growth.empty() || m_growth.back().second != info.st_size / 4)
                        m_growth.emplace_back(now, info.st_size / 4);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
        // Until the stream is connected, nothing is recorded: the first
        // samples in the file say it is.
        QElapsedTimer clock;
        clock.start();
        while (QFileInfo(recording()).size() == 0 && clock.elapsed() < 10000)
            QThread::msleep(5);
        return QFileInfo(recording()).size() > 0;
    }

    QByteArray finishRecording(int tailMs = 500)
    {
        QThread::msleep(tailMs); // the last sound's tail
        ::kill(pid_t(m_recorder.processId()), SIGINT);
        m_recorder.waitForFinished(5000);
        stopWatching();
        QFile file(recording());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The steady clock (CLOCK_MONOTONIC) in microseconds at the first sample
    // of the last recording.
    qint64 recordingStartUs() const { return m_startUs; }
    // When the last recording's file had grown to how many samples (steady
    // clock in microseconds, samples): the server's clock and the steady
    // clock drift apart, on PipeWire by tens of milliseconds a minute.
    QList<std::pair<qint64, qint64>> recordingGrowth() const
    {
        return QList<std::pair<qint64, qint64>>(m_growth.begin(), m_growth.end());
    }

    static qint64 steadyMicroseconds()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    QString recording() const { return m_dir.filePath(QStringLiteral("monitor.raw")); }

    QString bus() const { return m_dir.filePath(QStringLiteral("runtime/bus")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime/pulse")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus());
        for (const char *name : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "XDG_CONFIG_HOME", "XDG_STATE_HOME",
                                 "XDG_DATA_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

    void launch(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
    }

    bool pactl(const QStringList &arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(clientEnvironment());
        tool.start(QStringLiteral("pactl"), arguments);
        return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    static bool waitFor(const std::function<bool()> &ready)
    {
        QElapsedTimer clock;
        clock.start();
        while (!ready()) {
            if (clock.elapsed() > 15000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    bool waitForServer() const
    {
        return waitFor([this] { return pactl({QStringLiteral("info")}); });
    }

    void stopServer()
    {
        stop(m_silence);
        stop(m_service);
        stop(m_session);
        stop(m_server);
        stop(m_bus);
    }

    void stopWatching()
    {
        m_watching = false;
        if (m_watcher.joinable())
            m_watcher.join();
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

    SoundServer m_kind;
    QTemporaryDir m_dir;
    QProcess m_bus; // PipeWire: the session's D-Bus
    QProcess m_server;
    QProcess m_session; // PipeWire: its session manager
    QProcess m_service; // PipeWire: its PulseAudio service
    QProcess m_silence;
    QProcess m_recorder;
    std::thread m_watcher;
    std::atomic<bool> m_watching = false;
    std::atomic<qint64> m_startUs = 0;
    std::vector<std::pair<qint64, qint64>> m_growth; // the watcher's, until it is joined
};

} // namespace Faults
