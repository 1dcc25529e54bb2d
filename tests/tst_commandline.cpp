// SPDX-License-Identifier: GPL-3.0-or-later
// The programs take no command line: Qt's own options change nothing a
// user sees, and the platform still follows QT_QPA_PLATFORM.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();
    void realProgramIgnoresAnUnknownPlatformOption();

private:
    // The probe's report: one "key=value" line each.
    static QMap<QString, QString> probe(const QStringList &arguments)
    {
        // The probe runs as a process of its own, so each call starts with a fresh application
        // that sees only these arguments.
        QProcess process;
        process.start(QStringLiteral(TOVIK_PROBE_PATH), arguments);
        // A probe that hangs for a minute stops the run; a report from an unfinished process would
        // mean nothing.
        if (!process.waitForFinished(60000))
            qFatal("the probe did not end");
        // A failed probe only warns. Its exit code still goes into the report, so any comparison
        // with the plain run fails on it.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qWarning("probe ended with %d: %s", process.exitCode(),
                     process.readAllStandardError().constData());
        QMap<QString, QString> report;
        // Each output line is split at its first '=', so a value may itself contain '='; for
        // example "platform=offscreen" gives key platform and value offscreen.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            // Lines with no '=' or with nothing before it are dropped.
            if (equals > 0)
                report.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        // Set after parsing, so an "exit=" line printed by the probe is overwritten by the real
        // exit code.
        report.insert(QStringLiteral("exit"), QString::number(process.exitCode()));
        return report;
    }

    // Holds the style sheet written by the data function for the whole test case.
    QTemporaryDir m_folder;
    // The report of a run with no arguments, which every run with arguments must match exactly.
    QMap<QString, QString> m_plain;
};

void TestCommandLine::initTestCase()
{
    // The environment must already choose offscreen, so the platform check below shows the
    // variable is followed while the -platform row is not.
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    m_plain = probe({});
    QCOMPARE(m_plain.value(u"exit"_s), QStringLiteral("0"));
    QCOMPARE(m_plain.value(u"platform"_s), QStringLiteral("offscreen"));
    // The caption has three spaces on each side of the dash.
    QCOMPARE(m_plain.value(u"caption"_s), QStringLiteral("Tovik KVR   -   Spotrel?"));
    // The name of its menu entry, org.tovik.kvr.spotrel.desktop.
    QCOMPARE(m_plain.value(u"desktopFileName"_s), QStringLiteral("org.tovik.kvr.spotrel"));
    QCOMPARE(m_plain.value(u"style"_s), QStringLiteral("fusion"));
    // An empty style sheet is the baseline that the -stylesheet rows must not change.
    QCOMPARE(m_plain.value(u"styleSheet"_s), QString());
    QCOMPARE(m_plain.value(u"direction"_s), QStringLiteral("left to right"));
    // The probe must report some picture; its value is compared between runs, not here.
    QVERIFY(!m_plain.value(u"picture"_s).isEmpty());
}

void TestCommandLine::qtOptionsChangeNothing_data()
{
    // The sheet lives in the test case's folder, so it still exists when the rows run.
    QVERIFY(m_folder.isValid());
    const QString sheet = m_folder.filePath(QStringLiteral("red.qss"));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A style loud enough that, if it were applied, the reported style sheet would differ.
    file.write("* { background: red; color: yellow; font-size: 40px; }\n");
    file.close();

    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-stylesheet") << QStringList{u"-stylesheet"_s, sheet};
    // Qt accepts both the two-word and the '=' form, so both are tried.
    QTest::newRow("-stylesheet=") << QStringList{u"-stylesheet="_s + sheet};
    QTest::newRow("-qwindowtitle") << QStringList{u"-qwindowtitle"_s, u"Something else"_s};
    QTest::newRow("-reverse") << QStringList{u"-reverse"_s};
    QTest::newRow("-style") << QStringList{u"-style"_s, u"windows"_s};
    QTest::newRow("-platform") << QStringList{u"-platform"_s, u"minimal"_s};
    // Plain words, and an option the program could take as a request for help, must be ignored
    // just the same.
    QTest::newRow("words") << QStringList{u"level"_s, u"5"_s, u"--help"_s};
}

void TestCommandLine::qtOptionsChangeNothing()
{
    QFETCH(QStringList, arguments);
    const QMap<QString, QString> report = probe(arguments);
    // The application saw the program's name and nothing else.
    QCOMPARE(report.value(u"arguments"_s).split(QLatin1Char(' ')).size(), 1);
    // The whole report, exit code included, is the same as the plain run.
    QCOMPARE(report, m_plain);
}

void TestCommandLine::realProgramIgnoresAnUnknownPlatformOption()
{
    // Were the option read, Qt would stop at once for want of the platform.
    QProcess process;
    // The real program, not the probe: an unknown platform together with a style sheet that does
    // not exist.
    process.start(QStringLiteral(TOVIK_SPOTREL_PATH),
                  {u"-platform"_s, u"nowhere"_s, u"-stylesheet"_s, u"/nonexistent"_s});
    QVERIFY(process.waitForStarted());
    // Passes only if the program is still running after a second and a half; an early end shows
    // its error output.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    // The program is killed and then waited for, so no process outlives the test.
    process.kill();
    process.waitForFinished();
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
