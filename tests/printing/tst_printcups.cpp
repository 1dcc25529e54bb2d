// SPDX-License-Identifier: GPL-3.0-or-later
// The programs against a real printing system: a CUPS server of the test's
// own with one PDF printer that writes what it prints into a file.
#include "app/appwindow.h"
#include "printing/printerqueries.h"
#include "printing/systemprinting.h"
#include "privatecupsd.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"
#include "testing/worksheetprobe.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Tovik;
using namespace std::chrono_literals;

namespace {

// The single queue in the test's server, which discovery must report as the only printer.
const QString queue = QStringLiteral("tovik_pdf");

} // namespace

// initTestCase starts one server for all slots; slots that remove the queue add it back at their
// end, so each slot begins with the queue present.
class TestPrintCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void discoveryListsTheDefaultPrinter();
    void iconOnBothScreensPrintsTheWorksheet();
    void printerGoneAfterDiscoveryHarmsNothing();
    void withoutPrinterTheIconNeverShows();

private:
    // The program's window on the real printing services.
    struct Run
    {
        // Declared before window, so it is destroyed after it, and the window's pointers to it
        // stay valid for the window's whole life.
        SystemPrinting printing{QStringLiteral(TOVIK_PRINTING_MODULE_PATH)};
        std::unique_ptr<AppWindow> window;
        // The same SystemPrinting serves as printer discovery and as worksheet printer; after
        // start() the current screen is the title screen, which title() relies on.
        explicit Run(const QString &name)
        {
            Services services;
            services.printers = &printing;
            services.worksheetPrinter = &printing;
            window = std::make_unique<AppWindow>(programNamed(name), services);
            window->start();
        }
        // The window goes first, then the test waits up to 60 s for printing's pending work, so no
        // worker is left running when printing is destroyed.
        ~Run()
        {
            window->quit();
            window.reset();
            printing.waitForIdle(60s);
        }
        // Both casts yield null when the current screen is of the other type.
        TitleScreen *title() const { return qobject_cast<TitleScreen *>(window->currentScreen()); }
        ExerciseScreen *exercise() const { return qobject_cast<ExerciseScreen *>(window->currentScreen()); }
        // Drives the title timer by hand; after these eight ticks the tests expect the animation
        // to be over and the icon shown.
        void finishTitle() const
        {
            for (int tick = 0; tick < 8; ++tick)
                title()->timer1Tick();
        }
        // Until the answer to every question asked so far has reached the screens.
        void awaitDiscovery()
        {
            // waitForIdle is true once all work asked so far is done within 60 s; the second
            // sendPostedEvents delivers anything the first pass posted in turn.
            QVERIFY(printing.waitForIdle(60s));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
        }
    };

    PrivateCupsd m_cupsd;
};

void TestPrintCups::initTestCase()
{
    // Skipping here skips every slot, for example when the test does not run as root.
    if (!m_cupsd.start())
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: %1").arg(m_cupsd.error())));
    // The queue is made the default, which the discovery slot checks for.
    QVERIFY2(m_cupsd.addPdfQueue(queue), qPrintable(m_cupsd.error()));
    // Every worker thread of the program reads this when it first asks.
    qputenv("CUPS_SERVER", QFile::encodeName(m_cupsd.socket()));
}

// Discovery on SystemPrinting alone, with no window.
void TestPrintCups::discoveryListsTheDefaultPrinter()
{
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    const QFuture<PrinterPresence> answer = printing.discover();
    QVERIFY(printing.waitForIdle(60s));
    QVERIFY(answer.isFinished());
    const PrinterPresence presence = answer.result();
    QCOMPARE(presence.detailedCount, 1);
    QCOMPARE(presence.briefCount, 1);
    QCOMPARE(presence.printerFlag, QStringLiteral("1"));
    QCOMPARE(presence.lines.size(), 1);
    // Of the three tab-separated columns of the one line, the first is the queue's name.
    const QStringList columns = presence.lines.first().split(QLatin1Char('\t'));
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(0), queue);
    QCOMPARE(columns.at(1), QStringLiteral("icon8 "));

    // The detailed query, asked here directly now that no worker asks.
    QStringList detailed;
    // listDetailed fills detailed with one line per printer and returns how many it found.
    QCOMPARE(listDetailed(queryPrintersDetailed(), detailed), 1);
    QCOMPARE(detailed.first(), queue + QStringLiteral("\t\tdefault local queued "));
}

void TestPrintCups::iconOnBothScreensPrintsTheWorksheet()
{
    // Cleared first, so the wait below sees only this click's output.
    QFile::remove(m_cupsd.outputFile(queue));
    Run run(QStringLiteral("spotrel"));
    TitleScreen *title = run.title();
    run.awaitDiscovery();
    QCOMPARE(title->printerPresence().printerFlag, QStringLiteral("1"));
    QVERIFY(!Testing::control(title, "imgPrt")->isVisible()); // not before the end of the animation
    run.finishTitle();
    QWidget *icon = Testing::control(title, "imgPrt");
    QVERIFY(icon->isVisible());

    QTest::mouseClick(icon, Qt::LeftButton);
    // The wait cursor is set as soon as the click is handled, and it returns to the program's
    // cursor once the job is done.
    QCOMPARE(icon->cursor().shape(), Qt::WaitCursor);
    QTRY_COMPARE_WITH_TIMEOUT(icon->cursor().shape(), Art::customCursor().shape(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!PrivateCupsd::printedPdf(m_cupsd.outputFile(queue)).isEmpty(), 60000);
    // The PDF part goes into a file of its own because pdfText reads from a path.
    const QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QFile file(printed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PrivateCupsd::printedPdf(m_cupsd.outputFile(queue)));
    }
    const QString text = pdfText(printed).simplified();
    // Each line named is a string the printed sheet must contain; a failure names it.
    for (const char *line : {"Tovik KVR", "Spotrel?", "Name: ___________",
                             "Grade Code:", "(0) did not attempt", "Level Exercise Grade Date Completed"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    // Counts, after simplified(), the words that are exactly eight underscores.
    QCOMPARE(text.split(QLatin1Char(' ')).count(QStringLiteral("________")), 25);

    // The exercise screen offers the icon at once and prints the same sheet.
    QTest::mouseClick(Testing::control(title, "cmdEnter"), Qt::LeftButton);
    ExerciseScreen *exercise = run.exercise();
    QVERIFY(exercise);
    // The exercise screen asks for printers again, so the test waits for that answer too.
    run.awaitDiscovery();
    icon = Testing::control(exercise, "imgPrt");
    QVERIFY(icon->isVisible());
    // Cleared before the second click, so the wait cannot be met by the first print.
    QFile::remove(m_cupsd.outputFile(queue));
    QTest::mouseClick(icon, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(icon->cursor().shape(), Art::customCursor().shape(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!PrivateCupsd::printedPdf(m_cupsd.outputFile(queue)).isEmpty(), 60000);
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    {
        QFile file(again);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PrivateCupsd::printedPdf(m_cupsd.outputFile(queue)));
    }
    // The two prints are compared by their text, not byte for byte.
    QCOMPARE(pdfText(again), pdfText(printed));
}

void TestPrintCups::printerGoneAfterDiscoveryHarmsNothing()
{
    Run run(QStringLiteral("gapwise"));
    run.finishTitle();
    QTest::mouseClick(Testing::control(run.title(), "cmdEnter"), Qt::LeftButton);
    ExerciseScreen *exercise = run.exercise();
    run.awaitDiscovery();
    QWidget *icon = Testing::control(exercise, "imgPrt");
    QVERIFY(icon->isVisible());

    // The queue goes away after discovery reported it, so the click prints to a printer that no
    // longer exists.
    QVERIFY2(m_cupsd.removeQueue(queue), qPrintable(m_cupsd.error()));
    QTest::mouseClick(icon, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(icon->cursor().shape(), Art::customCursor().shape(), 60000);
    // Neither the icon nor the screen is left with the wait cursor.
    QCOMPARE(exercise->cursor().shape(), Art::customCursor().shape());
    QTest::mouseClick(Testing::control(exercise, "tbNext"), Qt::LeftButton);
    // Next must still act on the screen after the failed print; the check is on the sum of
    // exercise and level.
    QCOMPARE(exercise->exercise() + exercise->level(), 1);
    // Restored for the slots that follow.
    QVERIFY2(m_cupsd.addPdfQueue(queue), qPrintable(m_cupsd.error()));
}

void TestPrintCups::withoutPrinterTheIconNeverShows()
{
    // Removed before the window exists, so the very first discovery finds no printer.
    QVERIFY2(m_cupsd.removeQueue(queue), qPrintable(m_cupsd.error()));
    Run run(QStringLiteral("pathlo"));
    TitleScreen *title = run.title();
    run.awaitDiscovery();
    run.finishTitle();
    // No flag and both counts zero, with the icon hidden even after the animation is over.
    QVERIFY(title->printerPresence().printerFlag.isEmpty());
    QCOMPARE(title->printerPresence().detailedCount, 0);
    QCOMPARE(title->printerPresence().briefCount, 0);
    QVERIFY(!Testing::control(title, "imgPrt")->isVisible());

    QTest::mouseClick(Testing::control(title, "cmdEnter"), Qt::LeftButton);
    ExerciseScreen *exercise = run.exercise();
    run.awaitDiscovery();
    QVERIFY(exercise->printerPresence().printerFlag.isEmpty());
    QVERIFY(!Testing::control(exercise, "imgPrt")->isVisible());
    // Restored for the slots that follow.
    QVERIFY2(m_cupsd.addPdfQueue(queue), qPrintable(m_cupsd.error()));
}

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
