// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS server of our own: its configuration, spool, logs and socket in a
// temporary folder, listening on a Unix socket only, so that tests and
// benchmarks print through the real printing system without touching the
// machine's. Needs root, as cupsd does. Point libcups at it with the
// CUPS_SERVER environment variable set to socket().
class PrivateCupsd
{
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd &) = delete;
    PrivateCupsd &operator=(const PrivateCupsd &) = delete;

    // Starts the server and waits until it answers; false with error() set
    // when it cannot.
    bool start();
    QString socket() const;
    QString error() const { return m_error; }

    // Adds a queue with the "Generic PDF Printer" driver whose printed
    // output lands in the file outputFile(name), and makes it the default.
    bool addPdfQueue(const QString &name);
    bool removeQueue(const QString &name);
    QString outputFile(const QString &name) const;

    // The PDF that a job written by a queue holds, without the printer's
    // job-control text before it; empty while there is none complete.
    static QByteArray printedPdf(const QString &outputFile);

private:
    bool run(const QString &tool, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_error;
};
