// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet of every program as printed from its screens, read back from
// the PDF files the prints made.
#include "app/appwindow.h"
#include "fakeprinting.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"
#include "testing/worksheetprobe.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {

// Two passes, because events posted while the first batch is being handled are left for the next
// call.
void deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestWorksheetPrints : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameSheetFromBothScreensAndEveryPrint_data();
    void sameSheetFromBothScreensAndEveryPrint();
};

void TestWorksheetPrints::sameSheetFromBothScreensAndEveryPrint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("rows");
    // Every program's sheet has the same column heading; only the title and the number of writing
    // rows differ.
    const QString header = QStringLiteral("Level Exercise Grade Date Completed");
    // Rows is the number of blank lines to fill in on the sheet: 25 for most programs, 20 for
    // pathlo.
    QTest::newRow("gapwise") << u"gapwise"_s << u"Gapwise?"_s << header << 25;
    QTest::newRow("pathlo") << u"pathlo"_s << u"Pathlo?"_s << header << 20;
    QTest::newRow("spotrel") << u"spotrel"_s << u"Spotrel?"_s << header << 25;
    QTest::newRow("mirrix") << u"mirrix"_s << u"Mirrix?"_s << header << 25;
    QTest::newRow("truvex") << u"truvex"_s << u"Truvex?"_s << header << 25;
}

void TestWorksheetPrints::sameSheetFromBothScreensAndEveryPrint()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(int, rows);

    // The recording printer writes each sheet as a PDF into this folder, which is removed with it
    // when the test ends.
    const QTemporaryDir dir;
    ControlledDiscovery discovery;
    RecordingWorksheetPrinter printer(dir.path());
    Services services;
    services.printers = &discovery;
    services.worksheetPrinter = &printer;
    AppWindow window(programNamed(name), services);
    window.start();

    // Each print first answers the printer search with one printer and lets that answer arrive, so
    // the print icon is visible before it is clicked; finish and a last delivery follow before the
    // test moves on.
    auto printHere = [&](ProgramScreen *screen) {
        discovery.answer(onePrinter());
        deliver();
        QWidget *icon = Testing::control(screen, "imgPrt");
        QVERIFY(icon->isVisible());
        QTest::mouseClick(icon, Qt::LeftButton);
        printer.finish();
        deliver();
    };

    auto *titleScreen = qobject_cast<TitleScreen *>(window.currentScreen());
    // Eight ticks bring the title's animation to its end before the first print.
    for (int tick = 0; tick < 8; ++tick)
        titleScreen->timer1Tick();
    printHere(titleScreen);

    QTest::mouseClick(Testing::control(titleScreen, "cmdEnter"), Qt::LeftButton);
    auto *exercise = qobject_cast<ExerciseScreen *>(window.currentScreen());
    QVERIFY(exercise);
    printHere(exercise);
    // Later, further on in the exercises.
    for (int step = 0; step < 7; ++step)
        QTest::mouseClick(Testing::control(exercise, "tbNext"), Qt::LeftButton);
    // The exercise has moved past the first level, so the third sheet comes from a later position
    // than the second.
    QVERIFY(exercise->level() > 0);
    printHere(exercise);
    window.quit();

    // One PDF per print: title, first exercise, later exercise. All three must read the same, so
    // the sheet depends on neither the screen nor the position.
    QCOMPARE(printer.pdfs.size(), 3);
    const QString first = pdfText(printer.pdfs.at(0));
    QCOMPARE(pdfText(printer.pdfs.at(1)), first);
    QCOMPARE(pdfText(printer.pdfs.at(2)), first);

    // Blanks are simplified so text read from the PDF compares the same however its lines and gaps
    // were laid out.
    const QString text = first.simplified();
    for (const QString &line :
         {QStringLiteral("Tovik KVR"), title, QStringLiteral("Name: ___________"),
          QStringLiteral("Date : ___________"), QStringLiteral("Grade Code:"), QStringLiteral("(+) correct"),
          QStringLiteral("(--) incorrect"), QStringLiteral("(0) did not attempt"), header})
        QVERIFY2(text.contains(line), qPrintable(line));
    // Each row holds one blank of eight underscores and one of nineteen. The Name and Date blanks
    // have eleven, so neither count includes them. For gapwise, 25 rows give 25 of each.
    const QStringList words = text.split(QLatin1Char(' '));
    QCOMPARE(words.count(QStringLiteral("________")), rows);
    QCOMPARE(words.count(QStringLiteral("___________________")), rows);
}

QTEST_MAIN(TestWorksheetPrints)
#include "tst_worksheetprints.moc"
