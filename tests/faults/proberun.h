// SPDX-License-Identifier: GPL-3.0-or-later
// Runs tovik_fault_probe (a program started as its main starts it, used from
// Start to Quit) from a program folder of the test's own, in an environment
// the test sets, and reads back its report.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#ifndef TOVIK_PROBE_PATH
#error "TOVIK_PROBE_PATH must name tovik_fault_probe"
#endif
#ifndef TOVIK_SOUND_DIR
#error "TOVIK_SOUND_DIR must name the folder of the generated sound files"
#endif

namespace Faults {

inline QString soundFile(const QString &name)
{
    return QDir(QStringLiteral(TOVIK_SOUND_DIR)).filePath(name);
}

inline QString defaultSound()
{
    return QStringLiteral("qrc:/tovik/sounds/default.wav");
}

// A file linked into a folder, or copied where it cannot be linked.
inline bool placeFile(const QString &from, const QString &to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           QFile::copy(from, to);
}

// A program folder: the probe, its sound and printing modules and the two
// sound files, as an installed program has them. Made next to the probe, so
// that the probe can be linked rather than copied.
inline bool makeProgramFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    if (!QDir(folder).mkpath(QStringLiteral("modules")) ||
        !placeFile(QStringLiteral(TOVIK_PROBE_PATH),
                   QDir(folder).filePath(QStringLiteral("tovik_fault_probe"))))
        return false;
    for (const QString &module :
         {QStringLiteral(TOVIK_SOUND_MODULE_PATH), QStringLiteral(TOVIK_PRINTING_MODULE_PATH)}) {
        if (!placeFile(module,
                       QDir(folder).filePath(QStringLiteral("modules/") + QFileInfo(module).fileName())))
            return false;
    }
    for (const QString &name : {QStringLiteral("right.wav"), QStringLiteral("wrong.wav")}) {
        if (!QFile::copy(soundFile(name), QDir(folder).filePath(name)))
            return false;
    }
    return true;
}

// Temporary folders beside the probe (same file system).
inline QString scratchTemplate()
{
    return QFileInfo(QStringLiteral(TOVIK_PROBE_PATH)).absolutePath() + QStringLiteral("/faults-XXXXXX");
}

// A scratch folder of a test's own beside the probe, removed with it: a
// home folder and a runtime folder (private, as a session's is) to start
// the probe with, and the place for its program folder.
struct Scratch
{
    QTemporaryDir dir{scratchTemplate()};
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString runtime() const { return dir.filePath(QStringLiteral("runtime")); }
    QString program() const { return dir.filePath(QStringLiteral("program")); }
    bool prepare()
    {
        return dir.isValid() && QDir().mkpath(home()) && QDir().mkpath(runtime()) &&
               QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// The environment of a child's desktop without a sound server: a home
// folder of its own, and Qt's and the desktop's folders left to their
// defaults under it.
inline QProcessEnvironment baseEnvironment(const QString &home, const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "PULSE_SERVER", "PULSE_COOKIE", "CUPS_SERVER", "FONTCONFIG_FILE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // No sound server, even where the machine running the tests has one.
    env.insert(QStringLiteral("PULSE_SERVER"), runtime + QStringLiteral("/no-sound-server"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Under root, file modes bind nobody; without these two capabilities they
// bind root as well.
inline QStringList withoutFileRights()
{
    if (::geteuid() != 0)
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--inh-caps=-dac_override,-dac_read_search"),
            QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), QStringLiteral("--")};
}

struct Report
{
    QList<std::pair<QString, QString>> lines;
    QString errors;
    bool finished = false;

    QString value(const QString &key) const
    {
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            if (it->first == key)
                return it->second;
        }
        return QStringLiteral("(missing)");
    }
    QStringList values(const QString &key) const
    {
        QStringList found;
        for (const auto &[k, v] : lines) {
            if (k == key)
                found.append(v);
        }
        return found;
    }
    QString text() const
    {
        QString all;
        for (const auto &[k, v] : lines)
            all += k + QLatin1Char('=') + v + QLatin1Char('\n');
        return all + errors;
    }
};

// Reads what a finished (or killed) probe reported.
inline Report readReport(QProcess &process, bool finished, const QByteArray &readBefore = {})
{
    Report report;
    report.finished = finished;
    for (const QByteArray &line : (readBefore + process.readAllStandardOutput()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            report.lines.append(
                {QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1))});
    }
    report.errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit)
        report.lines.append({QStringLiteral("crashed"), QStringLiteral("yes")});
    // What the process really ended with: a sanitizer's report at exit
    // changes it after the program's own "exit" line.
    report.lines.append({QStringLiteral("status"), QString::number(process.exitCode())});
    return report;
}

// Runs the probe in folder for program; prefix (e.g. withoutFileRights())
// goes before it, options (e.g. --real-time) after it.
inline Report runProbe(const QString &folder, const QString &program, const QProcessEnvironment &env,
                       const QStringList &prefix = {}, const QStringList &options = {},
                       int timeoutMs = 90000)
{
    const QString executable = QDir(folder).filePath(QStringLiteral("tovik_fault_probe"));
    QStringList command = prefix;
    command << executable << program << options;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(command.takeFirst(), command);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return readReport(process, finished);
}

// Runs the probe's whole session of answers (its --answers script) in
// folder; onWaiting(n) is called when the probe waits at the script's n-th
// "S", and the probe goes on once it returns.
inline Report runProbeSession(const QString &folder, const QString &program, const QProcessEnvironment &env,
                              const QString &answers, const std::function<void(int)> &onWaiting,
                              int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QDir(folder).filePath(QStringLiteral("tovik_fault_probe")),
                  {program, QStringLiteral("--answers=") + answers});
    QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    qsizetype scanned = 0; // up to the end of the last whole line seen
    bool finished = false;
    while (!deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) {
            finished = true;
            break;
        }
        process.waitForReadyRead(50);
        output += process.readAllStandardOutput();
        for (qsizetype end = output.indexOf('\n', scanned); end >= 0; end = output.indexOf('\n', scanned)) {
            const QByteArray line = output.mid(scanned, end - scanned);
            scanned = end + 1;
            if (line.startsWith("waiting=")) {
                onWaiting(line.mid(8).toInt());
                process.write("go\n");
            }
        }
    }
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return readReport(process, finished, output);
}

} // namespace Faults
