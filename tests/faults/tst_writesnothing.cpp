// SPDX-License-Identifier: GPL-3.0-or-later
// The programs keep no files: each is used from start to Quit (a wrong and a
// right answer with their sounds, the feedback, the worksheet printed,
// "Return to Main", a new visit) with a home folder and a program folder of
// its own, and afterwards both are exactly as they were. Qt's and the
// desktop's folders are left to their defaults under the home folder, and a
// sound server and a printer are there when the machine allows.
#include "../printing/privatecupsd.h"
#include "privatepulse.h"
#include "session.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QTest>

using namespace Faults;

namespace {

// A file's contents as a hash; a link's target; nothing for a folder.
QString contents(const QFileInfo &info)
{
    if (info.isSymLink())
        return info.symLinkTarget();
    if (info.isDir())
        return QString();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// Every entry under folder, hidden ones included, with its kind, size,
// rights, contents and modification time; the folder itself too. The
// contents show a file written again even where file times are kept to
// the second.
QStringList snapshot(const QString &folder)
{
    const auto describe = [](const QFileInfo &info, const QString &name) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(name, info.isSymLink() ? QStringLiteral("link")
                       : info.isDir()   ? QStringLiteral("folder")
                                        : QStringLiteral("file"))
            .arg(info.isDir() ? 0 : info.size())
            .arg(int(info.permissions()), 0, 16)
            .arg(contents(info))
            .arg(info.lastModified().toMSecsSinceEpoch());
    };
    QStringList entries{describe(QFileInfo(folder), QStringLiteral("."))};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.append(describe(it.fileInfo(), QDir(folder).relativeFilePath(it.filePath())));
    }
    entries.sort();
    return entries;
}

} // namespace

class TestWritesNothing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wholeSessionLeavesHomeAndFolderAsTheyWere_data() { addProgramRows(); }
    void wholeSessionLeavesHomeAndFolderAsTheyWere();

private:
    std::unique_ptr<PrivatePulse> m_pulse;
    std::unique_ptr<PrivateCupsd> m_cupsd;
    const QString m_queue = QStringLiteral("worksheets");
};

void TestWritesNothing::initTestCase()
{
    if (PrivatePulse::available()) {
        m_pulse = std::make_unique<PrivatePulse>();
        QVERIFY2(m_pulse->start(), qPrintable(m_pulse->log()));
    } else {
        qWarning("PulseAudio is not installed: the programs run without a sound server");
    }
    m_cupsd = std::make_unique<PrivateCupsd>();
    if (m_cupsd->start()) {
        QVERIFY2(m_cupsd->addPdfQueue(m_queue), qPrintable(m_cupsd->error()));
    } else {
        qWarning("no private CUPS server (%s): the programs run without a printer",
                 qPrintable(m_cupsd->error()));
        m_cupsd.reset();
    }
}

void TestWritesNothing::wholeSessionLeavesHomeAndFolderAsTheyWere()
{
    QFETCH(QString, name);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    const QString home = scratch.home();
    const QString folder = scratch.program();
    QVERIFY(makeProgramFolder(folder));

    QProcessEnvironment env = baseEnvironment(home, scratch.runtime());
    if (m_pulse)
        env.insert(QStringLiteral("PULSE_SERVER"),
                   m_pulse->clientEnvironment().value(QStringLiteral("PULSE_SERVER")));
    if (m_cupsd) {
        env.insert(QStringLiteral("CUPS_SERVER"), m_cupsd->socket());
        QFile::remove(m_cupsd->outputFile(m_queue));
    }

    const QStringList homeBefore = snapshot(home);
    const QStringList folderBefore = snapshot(folder);
    const Report report = runProbe(folder, name, env);
    verifySession(report, name, QDir(folder).filePath(QStringLiteral("right.wav")),
                  QDir(folder).filePath(QStringLiteral("wrong.wav")));
    if (m_cupsd) {
        QCOMPARE(report.value(QStringLiteral("printed")), QStringLiteral("yes"));
        QTRY_VERIFY_WITH_TIMEOUT(!PrivateCupsd::printedPdf(m_cupsd->outputFile(m_queue)).isEmpty(), 60000);
    }
    // Compared as text, so that a failure names what was written.
    QCOMPARE(snapshot(home).join(QLatin1Char('\n')), homeBefore.join(QLatin1Char('\n')));
    QCOMPARE(snapshot(folder).join(QLatin1Char('\n')), folderBefore.join(QLatin1Char('\n')));
}

QTEST_MAIN(TestWritesNothing)
#include "tst_writesnothing.moc"
