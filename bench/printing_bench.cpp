// SPDX-License-Identifier: GPL-3.0-or-later
// What printing costs the screens: the load of a screen with printer
// discovery against a real CUPS server of our own and against no server at
// all, beside the same load without discovery; the time until discovery's
// answer has reached the screen; painting one worksheet into a PDF, and
// printing one on the private server's PDF printer.
// Run by hand, offscreen: QT_QPA_PLATFORM=offscreen build/<preset>/bench/
// tovik_printing_bench; root is needed for the server.
#include "printing/systemprinting.h"
#include "printing/worksheet.h"
#include "privatecupsd.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "spotrelprogram.h"
#include "surface/fonts.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QTest>

#include <utility>

using namespace Tovik;
using namespace std::chrono_literals;

namespace {
enum class Server { None, PrivateCupsd, Missing };
}
Q_DECLARE_METATYPE(Server)

class BenchPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void screenLoad_data();
    void screenLoad();
    void screenLoadUntilAnswer_data();
    void screenLoadUntilAnswer();
    void worksheetToPdf();
    void worksheetToPrivateCupsd();

private:
    bool useServer(Server server);
    void addRows();

    PrivateCupsd m_cupsd;
    bool m_cupsdRunning = false;
};

void BenchPrinting::initTestCase()
{
    ensureFonts();
    m_cupsdRunning = m_cupsd.start() && m_cupsd.addPdfQueue(QStringLiteral("tovik_pdf"));
    if (!m_cupsdRunning)
        qWarning("no private CUPS server (%s): its rows are skipped", qPrintable(m_cupsd.error()));
}

bool BenchPrinting::useServer(Server server)
{
    switch (server) {
    case Server::None:
        return true;
    case Server::PrivateCupsd:
        qputenv("CUPS_SERVER", QFile::encodeName(m_cupsd.socket()));
        return m_cupsdRunning;
    case Server::Missing:
        qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/cups.sock"));
        return true;
    }
    return false;
}

void BenchPrinting::addRows()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<Server>("server");
    QTest::addColumn<bool>("discovery");
    for (bool title : {true, false}) {
        const char *screen = title ? "title screen" : "exercise screen";
        QTest::addRow("%s, no discovery", screen) << title << Server::None << false;
        QTest::addRow("%s, discovery, private cupsd", screen) << title << Server::PrivateCupsd << true;
        QTest::addRow("%s, discovery, no server", screen) << title << Server::Missing << true;
    }
}

void BenchPrinting::screenLoad_data()
{
    addRows();
}

// The screens' services: discovery through the real printing system, or none.
static Services servicesWith(SystemPrinting &printing, bool discovery)
{
    Services services;
    services.programFolder = [] { return QStringLiteral("/opt/tovik"); };
    if (discovery)
        services.printers = &printing;
    return services;
}

// The screen's construction and load, on the user-interface thread: what the
// user waits for before the screen appears.
void BenchPrinting::screenLoad()
{
    QFETCH(bool, title);
    QFETCH(Server, server);
    QFETCH(bool, discovery);
    if (!useServer(server))
        QSKIP("no private CUPS server");
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    const Services services = servicesWith(printing, discovery);
    const Program program = Spotrel::program();
    // Timed by hand, so that each load starts with the worker of the one
    // before at rest: the load alone, not two loads' workers fighting over
    // the processor.
    constexpr int loads = 40;
    qint64 nanoseconds = 0;
    for (int run = 0; run < loads; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (title) {
            TitleScreen screen(program, services);
            nanoseconds += clock.nsecsElapsed();
        } else {
            std::unique_ptr<ExerciseScreen> screen(program.createExerciseScreen(services, nullptr));
            screen->load();
            nanoseconds += clock.nsecsElapsed();
        }
        printing.waitForIdle(120s);
        QCoreApplication::sendPostedEvents();
    }
    QTest::setBenchmarkResult(nanoseconds / 1e6 / loads, QTest::WalltimeMilliseconds);
}

void BenchPrinting::screenLoadUntilAnswer_data()
{
    addRows();
}

// From the start of the load until discovery's answer has been applied.
void BenchPrinting::screenLoadUntilAnswer()
{
    QFETCH(bool, title);
    QFETCH(Server, server);
    QFETCH(bool, discovery);
    if (!useServer(server))
        QSKIP("no private CUPS server");
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    const Services services = servicesWith(printing, discovery);
    const Program program = Spotrel::program();
    QBENCHMARK
    {
        std::unique_ptr<ProgramScreen> screen;
        if (title) {
            screen = std::make_unique<TitleScreen>(program, services);
        } else {
            auto exercise = std::unique_ptr<ExerciseScreen>(program.createExerciseScreen(services, nullptr));
            exercise->load();
            screen = std::move(exercise);
        }
        printing.waitForIdle(120s);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        if (discovery && server == Server::PrivateCupsd && screen->printerPresence().printerFlag.isEmpty())
            QFAIL("the private server's printer was not found");
    }
}

void BenchPrinting::worksheetToPdf()
{
    const Worksheet sheet = Spotrel::programIdentity().worksheet;
    qint64 size = 0;
    QBENCHMARK
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        printWorksheet(writer, sheet);
        size = buffer.size();
    }
    static bool told = false;
    if (!std::exchange(told, true))
        qInfo("one worksheet: %lld bytes of PDF", size);
}

// The whole print job through the printing system: the default printer of
// the private server, from the click's request until the job is handed over.
void BenchPrinting::worksheetToPrivateCupsd()
{
    if (!useServer(Server::PrivateCupsd))
        QSKIP("no private CUPS server");
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    const Worksheet sheet = Spotrel::programIdentity().worksheet;
    QBENCHMARK
    {
        const QFuture<bool> job = printing.print(sheet);
        printing.waitForPrints(120s);
        if (!job.result())
            QFAIL("the job was not handed over");
    }
}

QTEST_MAIN(BenchPrinting)
#include "printing_bench.moc"
