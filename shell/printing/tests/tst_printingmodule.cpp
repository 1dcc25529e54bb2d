// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Print Support is reached through the printing module alone. Without a
// usable module the printers cannot be asked for and no worksheet is
// printed: the screens learn that the query failed, the print job is
// refused, and the program says why once.
#include "printing/systemprinting.h"
#include "testing/libraries.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Tovik;

class TestPrintingModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void programsLeaveQtPrintSupportToTheModule_data();
    void programsLeaveQtPrintSupportToTheModule();
    void withoutTheModuleNothingIsPrinted_data();
    void withoutTheModuleNothingIsPrinted();
};

void TestPrintingModule::programsLeaveQtPrintSupportToTheModule_data()
{
    Testing::addProgramsAndModuleRows(QStringLiteral(TOVIK_PROGRAMS),
                                      QStringLiteral(TOVIK_PRINTING_MODULE_PATH), "the printing module");
}

void TestPrintingModule::programsLeaveQtPrintSupportToTheModule()
{
    QFETCH(QString, file);
    QFETCH(bool, module);
    const QStringList needed = Testing::neededLibraries(file);
    QVERIFY2(needed.contains(QLatin1String("libQt6Core.so.6")), qPrintable(needed.join(QLatin1Char(' '))));
    QCOMPARE(needed.contains(QLatin1String("libQt6PrintSupport.so.6")), module);
}

void TestPrintingModule::withoutTheModuleNothingIsPrinted_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("why"); // the end of the warning
    QTest::newRow("missing") << QStringLiteral("modules/libtovik-printing.so")
                             << QStringLiteral("libtovik-printing.so: .+");
    // A plugin that is there but is no printing module.
    QTest::newRow("another module") << QStringLiteral(TOVIK_SOUND_MODULE_PATH)
                                    << QStringLiteral("is no printing module");
}

void TestPrintingModule::withoutTheModuleNothingIsPrinted()
{
    QFETCH(QString, module);
    QFETCH(QString, why);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir::isAbsolutePath(module) ? module : folder.filePath(module);
    SystemPrinting printing(path);
    // Once, for the first job: the second does not try again.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^no printing: .+") + why + QLatin1Char('$')));
    QFuture<PrinterPresence> discovery = printing.discover();
    QVERIFY(printing.waitForIdle(std::chrono::seconds(10)));
    QVERIFY(discovery.isFinished() && discovery.resultCount() == 1);
    const PrinterPresence presence = discovery.result();
    QCOMPARE(presence.lines, QStringList{printerQueryError});
    QCOMPARE(presence.detailedCount, 0);
    QCOMPARE(presence.briefCount, 0);
    QCOMPARE(presence.printerFlag, QString());

    Worksheet sheet;
    sheet.caption = QStringLiteral("Spotrel");
    QFuture<bool> job = printing.print(sheet);
    QVERIFY(printing.waitForPrints(std::chrono::seconds(10)));
    QVERIFY(job.isFinished() && job.resultCount() == 1);
    QCOMPARE(job.result(), false);
}

QTEST_GUILESS_MAIN(TestPrintingModule)
#include "tst_printingmodule.moc"
