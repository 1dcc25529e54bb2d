// SPDX-License-Identifier: GPL-3.0-or-later
// The print icon of both screens of every program: shown exactly when printer
// discovery found a printer, whenever its answer arrives, and a click on it
// prints one worksheet under the hourglass.
#include "app/appwindow.h"
#include "fakeprinting.h"
#include "printing/discoveryafterfirstframe.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;

Q_DECLARE_METATYPE(Tovik::PrinterPresence)

namespace {

// Each pass of sendPostedEvents handles the events queued so far. The second pass delivers
// anything that the first pass's handlers post in turn, before the caller checks the screen.
void deliver()
{
    // The answer travels as posted events from the future to its watcher.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// Eight ticks run the title animation to its end. titleScreenShowsIconNotBeforeItsEnd shows that
// seven ticks still leave the icon hidden and the eighth can show it, and cmdEnter is visible
// afterwards.
void finishTitle(TitleScreen &title)
{
    for (int tick = 0; tick < 8; ++tick)
        title.timer1Tick();
}

// Both the screen and the icon must show the wait cursor. A child widget's own cursor wins over
// its parent's, so checking only the screen could miss a pointer set on the icon.
bool showsHourglass(QWidget *screen, QWidget *icon)
{
    return screen->cursor().shape() == Qt::WaitCursor && icon->cursor().shape() == Qt::WaitCursor;
}

// The pointer the screens show when no print job is pending is Art::customCursor's shape. Both
// widgets must show it.
bool showsOwnPointer(QWidget *screen, QWidget *icon)
{
    const Qt::CursorShape own = Art::customCursor().shape();
    return screen->cursor().shape() == own && icon->cursor().shape() == own;
}

} // namespace

class TestPrintIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exerciseScreenShowsIconWhenPrinterFound_data();
    void exerciseScreenShowsIconWhenPrinterFound();
    void titleScreenShowsIconNotBeforeItsEnd_data();
    void titleScreenShowsIconNotBeforeItsEnd();
    void answerForAScreenThatIsGoneReachesNothing();
    void printClickPrintsOneSheetUnderTheHourglass_data();
    void printClickPrintsOneSheetUnderTheHourglass();
    void failedPrintJobRestoresThePointer();
    void printingSystemAskedOnlyAfterTheFirstFrame();
    void questionAskedBeforeTheFirstFrameIsNeverLost();

private:
    // Bundles the two fakes and a Services struct pointing at them. Members are built in
    // declaration order, so discovery and printer exist before services takes their addresses, and
    // they are destroyed after it.
    struct Screens
    {
        // The tests read `asked` to count questions and call answer(presence) to reply to every
        // question still pending.
        ControlledDiscovery discovery;
        // Records each ordered sheet in `sheets`. finish(ok) ends the pending job, and
        // finish(false) makes it fail.
        RecordingWorksheetPrinter printer;
        Services services;
        Screens()
        {
            services.programFolder = [] { return QStringLiteral("/opt/tovik"); };
            services.printers = &discovery;
            services.worksheetPrinter = &printer;
        }
        // The screen has no parent and is shown. A child widget's isVisible() stays false while
        // its top-level widget is hidden, so the icon checks need the screen shown.
        std::unique_ptr<ExerciseScreen> exercise(const QString &name)
        {
            std::unique_ptr<ExerciseScreen> screen(
                programNamed(name).createExerciseScreen(services, nullptr));
            screen->load();
            screen->resize(1188, 860);
            screen->show();
            return screen;
        }
        // Unlike exercise(), there is no load() call here. The title screen starts its own work on
        // construction, which the tests observe through discovery.asked.
        std::unique_ptr<TitleScreen> title(const QString &name)
        {
            auto screen = std::make_unique<TitleScreen>(programNamed(name), services);
            screen->resize(1188, 860);
            screen->show();
            return screen;
        }
    };
};

// Each program gets a one-printer row and a no-printer row. Only spotrel adds a failed-query row,
// which hides the icon and keeps the error text as its only line.
void TestPrintIcon::exerciseScreenShowsIconWhenPrinterFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PrinterPresence>("presence");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QStringList>("lines");
    for (const QString &name : programNames) {
        QTest::addRow("%s, one printer", qPrintable(name))
            << name << onePrinter() << true << QStringList{u"Office\ticon8 \tOffice laser"_s};
        QTest::addRow("%s, no printer", qPrintable(name)) << name << noPrinter() << false << QStringList();
    }
    QTest::newRow("spotrel, failed queries")
        << u"spotrel"_s << failedQueries() << false << QStringList{u"Error enumerating printers."_s};
}

void TestPrintIcon::exerciseScreenShowsIconWhenPrinterFound()
{
    QFETCH(QString, name);
    QFETCH(PrinterPresence, presence);
    QFETCH(bool, icon);
    QFETCH(QStringList, lines);

    Screens screens;
    auto screen = screens.exercise(name);
    // Building the screen asks discovery exactly once, before any answer.
    QCOMPARE(screens.discovery.asked, 1);
    // Until the answer comes the screen works without the icon.
    QVERIFY(!Testing::control(screen.get(), "imgPrt")->isVisible());
    // An empty printerFlag and level 0 show the screen is already usable while the answer is
    // pending.
    QVERIFY(screen->printerPresence().printerFlag.isEmpty());
    QCOMPARE(screen->level(), 0);

    screens.discovery.answer(presence);
    deliver();
    QCOMPARE(Testing::control(screen.get(), "imgPrt")->isVisible(), icon);
    // The flag is "1" exactly when the icon shows. The counts and lines are copied from the answer
    // unchanged.
    QCOMPARE(screen->printerPresence().printerFlag, icon ? QStringLiteral("1") : QString());
    QCOMPARE(screen->printerPresence().detailedCount, presence.detailedCount);
    QCOMPARE(screen->printerPresence().briefCount, presence.briefCount);
    QCOMPARE(screen->printerPresence().lines, lines);
}

// answerFirst chooses whether the answer is delivered before the animation ticks or after all of
// them. The truvex rows check that a no-printer answer keeps the icon hidden either way.
void TestPrintIcon::titleScreenShowsIconNotBeforeItsEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("answerFirst");
    QTest::addColumn<PrinterPresence>("presence");
    QTest::newRow("gapwise, answer during the animation") << u"gapwise"_s << true << onePrinter();
    QTest::newRow("pathlo, answer after the animation") << u"pathlo"_s << false << onePrinter();
    QTest::newRow("spotrel, answer during the animation") << u"spotrel"_s << true << onePrinter();
    QTest::newRow("mirrix, answer after the animation") << u"mirrix"_s << false << onePrinter();
    QTest::newRow("truvex, no printer") << u"truvex"_s << true << noPrinter();
    QTest::newRow("truvex, no printer, late answer") << u"truvex"_s << false << noPrinter();
}

void TestPrintIcon::titleScreenShowsIconNotBeforeItsEnd()
{
    QFETCH(QString, name);
    QFETCH(bool, answerFirst);
    QFETCH(PrinterPresence, presence);

    Screens screens;
    auto title = screens.title(name);
    QWidget *icon = Testing::control(title.get(), "imgPrt");
    QCOMPARE(screens.discovery.asked, 1);
    // The icon is expected only when the answer carries a non-empty flag. For noPrinter() it must
    // stay hidden after all eight ticks.
    const bool printer = !presence.printerFlag.isEmpty();
    if (answerFirst) {
        screens.discovery.answer(presence);
        deliver();
        QCOMPARE(title->printerPresence().printerFlag, presence.printerFlag);
        // The answer is already stored, yet ticks 1 to 7 must not show the icon. Only the eighth
        // tick, the animation's end, may show it.
        for (int tick = 0; tick < 7; ++tick) {
            title->timer1Tick();
            QVERIFY(!icon->isVisible());
        }
        title->timer1Tick();
        QCOMPARE(icon->isVisible(), printer);
    } else {
        // With the animation over, the enter button is up but the icon waits. The late answer
        // alone must show it, with no further tick.
        finishTitle(*title);
        QVERIFY(Testing::control(title.get(), "cmdEnter")->isVisible());
        QVERIFY(!icon->isVisible());
        screens.discovery.answer(presence);
        deliver();
        QCOMPARE(icon->isVisible(), printer);
    }
}

// The title screen is destroyed before its question is answered. answer() then replies to both
// pending questions, and only the exercise screen may react, with no access to the deleted title.
void TestPrintIcon::answerForAScreenThatIsGoneReachesNothing()
{
    Screens screens;
    AppWindow window(programNamed(QStringLiteral("mirrix")), screens.services);
    window.start();
    QPointer<TitleScreen> title = qobject_cast<TitleScreen *>(window.currentScreen());
    QVERIFY(title);
    // After one animation tick, clicking imgBoy(1) moves the window on to the exercise screen,
    // which asks discovery a second time.
    title->timer1Tick();
    QTest::mouseClick(Testing::control(title, "imgBoy(1)"), Qt::LeftButton);
    // The old screen goes away through deferred deletion. Only this flush destroys it, which the
    // QPointer then confirms by turning null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(title.isNull());
    auto *exercise = qobject_cast<ExerciseScreen *>(window.currentScreen());
    QVERIFY(exercise);
    QCOMPARE(screens.discovery.asked, 2);

    // Both questions are answered now, the title screen's long after it went.
    screens.discovery.answer(onePrinter());
    deliver();
    QVERIFY(Testing::control(exercise, "imgPrt")->isVisible());
    window.quit();
}

// The rows alternate between title and exercise screens. `title` is the title the ordered sheet
// must carry for that program.
void TestPrintIcon::printClickPrintsOneSheetUnderTheHourglass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromTitle");
    QTest::addColumn<QString>("title");
    QTest::newRow("gapwise exercise screen") << u"gapwise"_s << false << u"Gapwise?"_s;
    QTest::newRow("pathlo title screen") << u"pathlo"_s << true << u"Pathlo?"_s;
    QTest::newRow("spotrel exercise screen") << u"spotrel"_s << false << u"Spotrel?"_s;
    QTest::newRow("mirrix title screen") << u"mirrix"_s << true << u"Mirrix?"_s;
    QTest::newRow("truvex exercise screen") << u"truvex"_s << false << u"Truvex?"_s;
}

void TestPrintIcon::printClickPrintsOneSheetUnderTheHourglass()
{
    QFETCH(QString, name);
    QFETCH(bool, fromTitle);
    QFETCH(QString, title);

    Screens screens;
    // The base-class pointer holds either kind of screen. A title screen is first run to its end,
    // since its icon stays hidden during the animation.
    std::unique_ptr<ProgramScreen> screen;
    if (fromTitle) {
        auto titleScreen = screens.title(name);
        finishTitle(*titleScreen);
        screen = std::move(titleScreen);
    } else {
        screen = screens.exercise(name);
    }
    screens.discovery.answer(onePrinter());
    deliver();
    QWidget *icon = Testing::control(screen.get(), "imgPrt");
    QVERIFY(icon->isVisible());
    QVERIFY(showsOwnPointer(screen.get(), icon));

    QTest::mouseClick(icon, Qt::LeftButton);
    // The click orders the sheet at once and switches both widgets to the hourglass until the job
    // ends.
    QCOMPARE(screens.printer.sheets.size(), 1);
    QCOMPARE(screens.printer.sheets.first().title, title);
    QVERIFY(showsHourglass(screen.get(), icon));
    // The sheet ordered is still on its way: this click is no second order.
    QTest::mouseClick(icon, Qt::LeftButton);
    QCOMPARE(screens.printer.sheets.size(), 1);

    // Ending the job and delivering its result restores the custom pointer. The icon stays visible
    // and the next click orders a second sheet.
    screens.printer.finish();
    deliver();
    QVERIFY(showsOwnPointer(screen.get(), icon));
    QVERIFY(icon->isVisible());
    QTest::mouseClick(icon, Qt::LeftButton);
    QCOMPARE(screens.printer.sheets.size(), 2);
    // Finishes the second job as well, so the test ends with no job pending.
    screens.printer.finish();
    deliver();
}

void TestPrintIcon::failedPrintJobRestoresThePointer()
{
    Screens screens;
    auto screen = screens.exercise(QStringLiteral("spotrel"));
    screens.discovery.answer(onePrinter());
    deliver();
    QWidget *icon = Testing::control(screen.get(), "imgPrt");
    QTest::mouseClick(icon, Qt::LeftButton);
    QVERIFY(showsHourglass(screen.get(), icon));
    // finish(false) makes the job fail. The failure must still take the hourglass away.
    screens.printer.finish(false);
    deliver();
    QVERIFY(showsOwnPointer(screen.get(), icon));
    // The screen goes on as before, and the icon still prints.
    QTest::mouseClick(Testing::control(screen.get(), "tbNext"), Qt::LeftButton);
    // From level 0, exercise 0, one tbNext click moves one step, so the two add up to 1 wherever
    // the step lands.
    QCOMPARE(screen->exercise() + screen->level(), 1);
    QTest::mouseClick(icon, Qt::LeftButton);
    // The failed sheet stays recorded, so this new order is the second sheet.
    QCOMPARE(screens.printer.sheets.size(), 2);
    screens.printer.finish();
    deliver();
}

void TestPrintIcon::printingSystemAskedOnlyAfterTheFirstFrame()
{
    // As the programs start: the title screen asks at once, the printing
    // system hears of it once the window has painted, and its answer shows
    // the icon at the end of the animation; later screens ask it directly.
    Screens screens;
    // Wraps the controlled discovery. The copied services send every question through the wrapper,
    // while screens.discovery.asked counts only questions passed on to it.
    DiscoveryAfterFirstFrame deferred(&screens.discovery);
    Services services = screens.services;
    services.printers = &deferred;
    AppWindow window(programNamed(QStringLiteral("spotrel")), services);
    // What else waits for the first frame (the sound module) hears of it
    // once, with the printing system.
    QSignalSpy opened(&deferred, &DiscoveryAfterFirstFrame::opened);
    // Arming happens before start(), so the window's first paint cannot pass unnoticed.
    deferred.openAfterFirstPaintOf(&window);
    window.start();
    auto *title = qobject_cast<TitleScreen *>(window.currentScreen());
    QVERIFY(title);
    // The title screen has asked the wrapper, but nothing reaches the printing system before the
    // first frame.
    QCOMPARE(screens.discovery.asked, 0);
    QVERIFY(!deferred.isOpen());
    QCOMPARE(opened.count(), 0);

    // A moment after the first paint: the window system shows the frame
    // first. One real tick of the settle timer opens it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Exposure starts the settle timer, which may already have fired by the time this check runs.
    // Either state is accepted, and the next line checks that the count agrees with it.
    QTRY_VERIFY(deferred.settleTimer()->isActive() || deferred.isOpen());
    QCOMPARE(screens.discovery.asked, deferred.isOpen() ? 1 : 0);
    QCOMPARE(deferred.settleTimer()->interval(), DiscoveryAfterFirstFrame::settleMs);
    QVERIFY(deferred.settleTimer()->isSingleShot());
    // The single-shot timer needs real time to fire. QTRY spins the event loop until it opens the
    // wrapper and the held question is passed on once.
    QTRY_COMPARE(screens.discovery.asked, 1);
    QVERIFY(deferred.isOpen());
    QVERIFY(!deferred.settleTimer()->isActive());
    QCOMPARE(opened.count(), 1);
    screens.discovery.answer(onePrinter());
    // QTRY spins the event loop until the answer passes through the wrapper to the title screen.
    QTRY_COMPARE(title->printerPresence().printerFlag, QStringLiteral("1"));
    finishTitle(*title);
    QVERIFY(Testing::control(title, "imgPrt")->isVisible());

    QTest::mouseClick(Testing::control(title, "cmdEnter"), Qt::LeftButton);
    auto *exercise = qobject_cast<ExerciseScreen *>(window.currentScreen());
    QVERIFY(exercise);
    // Once the wrapper is open, the exercise screen's question goes straight through, so the count
    // rises to 2 with no further frame.
    QCOMPARE(screens.discovery.asked, 2);
    QVERIFY(!Testing::control(exercise, "imgPrt")->isVisible());
    screens.discovery.answer(onePrinter());
    deliver();
    QVERIFY(Testing::control(exercise, "imgPrt")->isVisible());
    window.quit();
}

void TestPrintIcon::questionAskedBeforeTheFirstFrameIsNeverLost()
{
    ControlledDiscovery printers;
    // The futures are declared outside the blocks so their state can still be checked after each
    // wrapper is destroyed.
    QFuture<PrinterPresence> early;
    QFuture<PrinterPresence> second;
    {
        // Opened by hand: every early question shares the one real answer.
        DiscoveryAfterFirstFrame deferred(&printers);
        early = deferred.discover();
        second = deferred.discover();
        QVERIFY(!early.isFinished());
        deferred.open();
        // Two early questions produce one real question, asked only at open().
        QCOMPARE(printers.asked, 1);
        printers.answer(noPrinter());
        QTRY_VERIFY(early.isFinished() && second.isFinished());
        QCOMPARE(early.resultCount(), 1);
        QCOMPARE(second.result().printerFlag, QString());
    }
    {
        // A program that ends before its first frame leaves the question
        // finished without an answer (no printer is known), never hanging.
        DiscoveryAfterFirstFrame deferred(&printers);
        early = deferred.discover();
    }
    QVERIFY(early.isFinished());
    // The wrapper died unopened: the future is finished with no result. The inner count stays 1
    // because nothing was passed on.
    QCOMPARE(early.resultCount(), 0);
    QCOMPARE(printers.asked, 1);
    {
        // Without a printing system the answer is: no printer.
        DiscoveryAfterFirstFrame deferred(nullptr);
        early = deferred.discover();
        deferred.open();
        // With no printing system, open() finishes the question at once with an empty flag.
        QVERIFY(early.isFinished());
        QCOMPARE(early.result().printerFlag, QString());
    }
}

QTEST_MAIN(TestPrintIcon)
#include "tst_printicon.moc"
