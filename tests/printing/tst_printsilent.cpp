// SPDX-License-Identifier: GPL-3.0-or-later
// A print server that accepts the connection and never answers: the
// printing system's own call then blocks for a minute and more. The screens
// must not wait for it.
#include "app/appwindow.h"
#include "printing/systemprinting.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace Tovik;
using namespace std::chrono_literals;

class TestPrintSilent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void screensLoadAndWorkWhileTheServerIsSilent();
    void printingServicesGoWithoutWaiting();

private:
    // Lets the silent server's callers through: they see the connection
    // closed and give up.
    void hangUp()
    {
        m_server.close();
        for (QTcpSocket *socket : std::as_const(m_accepted))
            socket->abort();
        qDeleteAll(m_accepted);
        m_accepted.clear();
    }
    void listen()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, m_port));
        m_port = m_server.serverPort();
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    QList<QTcpSocket *> m_accepted;
};

void TestPrintSilent::initTestCase()
{
    listen();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            m_accepted.append(socket); // read nothing, answer nothing
    });
    qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(m_port).toLatin1());
}

void TestPrintSilent::screensLoadAndWorkWhileTheServerIsSilent()
{
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    Services services;
    services.printers = &printing;
    services.worksheetPrinter = &printing;
    {
        AppWindow window(programNamed(QStringLiteral("truvex")), services);
        window.start();
        auto *title = qobject_cast<TitleScreen *>(window.currentScreen());
        QVERIFY(title);
        // The question has reached the server, which keeps quiet.
        QTRY_VERIFY_WITH_TIMEOUT(!m_accepted.isEmpty(), 20000);
        QVERIFY(!printing.waitForIdle(0ms));

        for (int tick = 0; tick < 8; ++tick)
            title->timer1Tick();
        QVERIFY(Testing::control(title, "cmdEnter")->isVisible());
        QVERIFY(!Testing::control(title, "imgPrt")->isVisible());
        QTest::mouseClick(Testing::control(title, "cmdEnter"), Qt::LeftButton);
        auto *exercise = qobject_cast<ExerciseScreen *>(window.currentScreen());
        QVERIFY(exercise);
        QCOMPARE(Testing::control(exercise, "lblLevel")->property("text").toString(),
                 QStringLiteral("Level  1"));
        QTest::mouseClick(Testing::control(exercise, "tbNext"), Qt::LeftButton);
        QCOMPARE(exercise->exercise() + exercise->level(), 1);
        QVERIFY(!Testing::control(exercise, "imgPrt")->isVisible());
        QTest::mouseClick(Testing::control(exercise, "imgIcon"), Qt::LeftButton);
        QVERIFY(qobject_cast<TitleScreen *>(window.currentScreen()));

        // Still no answer: the screens went on without one.
        QVERIFY(!printing.waitForIdle(0ms));
        window.quit();
    }
    hangUp();
    QVERIFY(printing.waitForIdle(60s));
    listen();
}

void TestPrintSilent::printingServicesGoWithoutWaiting()
{
    QFuture<PrinterPresence> answer;
    {
        SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
        answer = printing.discover();
        QTRY_VERIFY_WITH_TIMEOUT(!m_accepted.isEmpty(), 20000);
        // Gone while its worker waits on the server: this returns at once.
    }
    QVERIFY(!answer.isFinished());
    hangUp();
    // The worker, let go, finishes on its own and finds no printer.
    QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 60000);
    QVERIFY(answer.result().printerFlag.isEmpty());
    listen();
}

QTEST_MAIN(TestPrintSilent)
#include "tst_printsilent.moc"
