// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatecupsd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Searched only when the PATH lookup finds nothing, since cupsd, lpadmin and lpinfo may sit in
// sbin folders that a PATH does not include.
const QStringList systemFolders = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                   QStringLiteral("/usr/bin")};

// Full path of a CUPS tool, from PATH first and then from systemFolders; empty when neither has
// it, which start() reports for cupsd and which makes run() fail for the others.
QString tool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, systemFolders) : found;
}

// Replaces any earlier contents; true only when the file opens and every UTF-8 byte of text is
// written.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// Filters run as the lp group's user: the spool and its temporary folder
// must be theirs too.
bool makeFolder(const QString &path, mode_t mode, gid_t group)
{
    // mkpath also succeeds when the folder already exists, so start() can rebuild the tree; the
    // owner is always set to root (uid 0) and the group to the one given.
    if (!QDir().mkpath(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), 0, group) == 0 && ::chmod(native.constData(), mode) == 0;
}

} // namespace

PrivateCupsd::PrivateCupsd() = default;

// Asks the server to stop, kills it after 10 s, then waits again; m_dir is destroyed after this
// body runs, so the folder is not removed from under a running server.
PrivateCupsd::~PrivateCupsd()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

// The same path is the Listen address in cupsd.conf and the CUPS_SERVER value that run() passes to
// every tool.
QString PrivateCupsd::socket() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

QString PrivateCupsd::outputFile(const QString &name) const
{
    return m_dir.filePath(QStringLiteral("out/%1.pdf").arg(name));
}

bool PrivateCupsd::start()
{
    const QString cupsd = tool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        m_error = QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
        return false;
    }
    // Checked before any folder is made, so a run without root leaves nothing behind but the empty
    // temporary folder.
    if (::geteuid() != 0) {
        m_error = QStringLiteral("cupsd needs root");
        return false;
    }
    const struct group *lp = ::getgrnam("lp");
    if (!m_dir.isValid() || !lp) {
        m_error = QStringLiteral("no folder for the server, or no lp group");
        return false;
    }
    const QString root = m_dir.path();
    ::chmod(QFile::encodeName(root).constData(), 0755);
    // spool is only searchable by lp, spool/tmp is sticky and group-writable for filters, and out
    // belongs to root's group (gid 0).
    if (!makeFolder(root + QStringLiteral("/spool"), 0710, lp->gr_gid) ||
        !makeFolder(root + QStringLiteral("/spool/tmp"), 01770, lp->gr_gid) ||
        !makeFolder(root + QStringLiteral("/cache"), 0770, lp->gr_gid) ||
        !makeFolder(root + QStringLiteral("/state"), 0755, lp->gr_gid) ||
        !makeFolder(root + QStringLiteral("/out"), 0755, 0)) {
        m_error = QStringLiteral("cannot make the server's folders");
        return false;
    }
    // Listens on the socket alone, with no browsing, no web interface and no authentication, and
    // lets anyone administer, so lpadmin needs no password; a failing job is aborted.
    const QString config = QStringLiteral("Listen %1\n"
                                          "LogLevel warn\n"
                                          "Browsing No\n"
                                          "WebInterface No\n"
                                          "DefaultAuthType None\n"
                                          "ErrorPolicy abort-job\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n")
                               .arg(socket());
    // Keeps every file cupsd reads or writes under the temporary folder.
    const QString files = QStringLiteral("ServerRoot %1\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "ErrorLog %1/error_log\n"
                                         "AccessLog %1/access_log\n"
                                         "PageLog %1/page_log\n"
                                         // A queue may write into a file: the printed output of the tests.
                                         "FileDevice Yes\n")
                              .arg(root);
    if (!writeFile(root + QStringLiteral("/cupsd.conf"), config) ||
        !writeFile(root + QStringLiteral("/cups-files.conf"), files)) {
        m_error = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so QProcess tracks it and the destructor can stop it.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                          QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd did not start: %1").arg(m_cupsd.errorString());
        return false;
    }
    // The server answers once its socket is up and it has read its queues.
    const QDeadlineTimer deadline(20000);
    // Polls every 50 ms for up to 20 s, and gives up early once the process has exited.
    while (!deadline.hasExpired()) {
        if (m_cupsd.state() == QProcess::NotRunning)
            break;
        // lpstat -r exits 0 only when it reaches the scheduler through CUPS_SERVER; a failed try
        // sets m_error, overwritten below if the server never answers.
        if (QFile::exists(socket()) && run(tool(QStringLiteral("lpstat")), {QStringLiteral("-r")}))
            return true;
        QThread::msleep(50);
    }
    // Both cupsd's own output and its error log go into error() to show why it did not answer.
    QFile log(root + QStringLiteral("/error_log"));
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("cupsd does not answer: %1 %2")
                  .arg(QString::fromLocal8Bit(m_cupsd.readAll()), QString::fromLocal8Bit(log.readAll()));
    return false;
}

// Runs a CUPS tool against this server only, with the system environment plus CUPS_SERVER, and
// waits up to 30 s; false unless it finished normally with exit code 0.
bool PrivateCupsd::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socket());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    // Read even on failure, so that m_error carries the tool's own message.
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("%1 %2: %3").arg(program, arguments.join(QLatin1Char(' ')), text);
        return false;
    }
    return true;
}

bool PrivateCupsd::addPdfQueue(const QString &name)
{
    QString models;
    // lpinfo -m prints one model per line: its name, a space, then its description.
    if (!run(tool(QStringLiteral("lpinfo")), {QStringLiteral("-m")}, &models))
        return false;
    QString model;
    // Keeps the name of the last line whose description ends with the driver's name.
    for (const QString &line : models.split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String(" Generic PDF Printer")))
            model = line.section(QLatin1Char(' '), 0, 0);
    if (model.isEmpty()) {
        m_error = QStringLiteral("no \"Generic PDF Printer\" driver (Debian package cups-filters)");
        return false;
    }
    // Removed so an output file left by an earlier queue of this name cannot pass as new output.
    QFile::remove(outputFile(name));
    const QString lpadmin = tool(QStringLiteral("lpadmin"));
    return run(lpadmin, {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                         QStringLiteral("file://") + outputFile(name), QStringLiteral("-m"), model}) &&
           run(lpadmin, {QStringLiteral("-d"), name});
}

bool PrivateCupsd::removeQueue(const QString &name)
{
    // Deletes the queue; its output file stays in out.
    return run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-x"), name});
}

QByteArray PrivateCupsd::printedPdf(const QString &outputFile)
{
    QFile file(outputFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray printed = file.readAll();
    // Skips job-control text before %PDF and keeps the five bytes of %%EOF: in "XX%PDF..%%EOF"
    // start is 2, end is 8 and mid(2, 11) ends at the last F.
    const qsizetype start = printed.indexOf("%PDF");
    const qsizetype end = printed.lastIndexOf("%%EOF");
    // A file still being written has no %%EOF after the start, so callers can poll until this is
    // non-empty.
    if (start < 0 || end < start)
        return {};
    return printed.mid(start, end + 5 - start);
}
