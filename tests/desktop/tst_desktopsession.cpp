// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session of every program on a real desktop: tovik_fault_probe (a
// program started as its main starts it, with its real window, sound player
// and printing) used from the title's figure through a wrong and a right
// answer, the feedback, Return to Main and a new visit to Quit, on the
// platform of the desktop that sessionondesktop.sh started and named in the
// environment (TOVIK_TEST_DESKTOP: xcb or wayland). Without one it skips.
#include "faults/session.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Faults;

class TestDesktopSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wholeSessionOnTheDesktop_data();
    void wholeSessionOnTheDesktop();

private:
    QString m_platform;
};

void TestDesktopSession::initTestCase()
{
    m_platform = qEnvironmentVariable("TOVIK_TEST_DESKTOP");
    if (m_platform.isEmpty())
        QSKIP("no desktop named in TOVIK_TEST_DESKTOP (sessionondesktop.sh starts one)");
    QVERIFY2(m_platform == QLatin1String("xcb") || m_platform == QLatin1String("wayland"),
             qPrintable(m_platform));
}

void TestDesktopSession::wholeSessionOnTheDesktop_data()
{
    QTest::addColumn<QString>("program");
    for (const QString &name : programNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestDesktopSession::wholeSessionOnTheDesktop()
{
    QFETCH(QString, program);
    Scratch scratch;
    QVERIFY(scratch.prepare());
    const QString folder = scratch.program();
    QVERIFY(makeProgramFolder(folder));

    // The desktop session's own environment: the platform is Qt's choice,
    // from the session's type and display.
    QProcessEnvironment env = baseEnvironment(scratch.home(), scratch.runtime());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Report report = runProbe(folder, program, env);
    verifySession(report, program, QDir(folder).filePath(QStringLiteral("right.wav")),
                  QDir(folder).filePath(QStringLiteral("wrong.wav")));
    QCOMPARE(report.value(QStringLiteral("platform")), m_platform);
}

QTEST_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
