// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden printer list, the two counts and the printer flag, from what the
// printing system tells about its printers.
#include "printing/printerlines.h"

#include <QTest>

using namespace Tovik;

Q_DECLARE_METATYPE(Tovik::PrinterQueryResult)

namespace {

PrinterDescription defaultLocal()
{
    return {QStringLiteral("Office"), QString(),
            PrinterAttribute::Default | PrinterAttribute::Local | PrinterAttribute::Queued |
                PrinterAttribute::Shared,
            PrinterFlag::Icon8, QStringLiteral("Office laser")};
}

PrinterDescription network()
{
    return {QStringLiteral("Hall"), QStringLiteral("printserver"),
            PrinterAttribute::Network | PrinterAttribute::Queued | PrinterAttribute::WorkOffline,
            PrinterFlag::Icon8 | PrinterFlag::Icon1, QStringLiteral("Hall colour")};
}

} // namespace

class TestPrinterLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wordsFollowTheirTableOrder_data();
    void wordsFollowTheirTableOrder();
    void discoveryFillsListCountsAndFlag_data();
    void discoveryFillsListCountsAndFlag();
};

void TestPrinterLines::wordsFollowTheirTableOrder_data()
{
    QTest::addColumn<bool>("attributes");
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("words");
    QTest::newRow("no attribute") << true << quint32(0) << QString();
    QTest::newRow("every attribute") << true << quint32(0x4 | 0x2 | 0x800 | 0x40 | 0x10 | 0x1 | 0x8 | 0x400)
                                     << "default direct bidirectional local net queued shared offline ";
    QTest::newRow("queued default, asked the other way round")
        << true << quint32(PrinterAttribute::Queued | PrinterAttribute::Default) << "default queued ";
    QTest::newRow("unknown attribute bits are left out") << true << quint32(0x20 | 0x80 | 0x4) << "default ";
    QTest::newRow("no flag") << false << quint32(0) << QString();
    QTest::newRow("every flag") << false << quint32(0x8000 | 0x4000 | 0x10000 | 0x20000 | 0x40000 | 0x800000)
                                << "enumerable expand icon1 icon2 icon3 icon8 ";
    QTest::newRow("icons 4 to 7 have no word")
        << false << quint32(0x80000 | 0x100000 | 0x200000 | 0x400000) << QString();
}

void TestPrinterLines::wordsFollowTheirTableOrder()
{
    QFETCH(bool, attributes);
    QFETCH(quint32, bits);
    QFETCH(QString, words);
    QCOMPARE(attributes ? attributeWords(bits) : flagWords(bits), words);
}

void TestPrinterLines::discoveryFillsListCountsAndFlag_data()
{
    QTest::addColumn<PrinterQueryResult>("detailed");
    QTest::addColumn<PrinterQueryResult>("brief");
    QTest::addColumn<qint32>("detailedCount");
    QTest::addColumn<qint32>("briefCount");
    QTest::addColumn<QStringList>("detailedLines");
    QTest::addColumn<QStringList>("keptLines");
    QTest::addColumn<QString>("printerFlag");

    const QList<PrinterDescription> none;
    QTest::newRow("default local printer")
        << PrinterQueryResult({defaultLocal()}) << PrinterQueryResult({defaultLocal()}) << 1 << 1
        << QStringList{"Office\t\tdefault local queued shared "}
        << QStringList{"Office\ticon8 \tOffice laser"} << "1";
    QTest::newRow("network printer") << PrinterQueryResult({network()}) << PrinterQueryResult({network()})
                                     << 1 << 1 << QStringList{"Hall\tprintserver\tnet queued offline "}
                                     << QStringList{"Hall\ticon1 icon8 \tHall colour"} << "1";
    QTest::newRow("two printers in the order reported")
        << PrinterQueryResult({network(), defaultLocal()}) << PrinterQueryResult({network(), defaultLocal()})
        << 2 << 2
        << QStringList{"Hall\tprintserver\tnet queued offline ", "Office\t\tdefault local queued shared "}
        << QStringList{"Hall\ticon1 icon8 \tHall colour", "Office\ticon8 \tOffice laser"} << "1";
    QTest::newRow("no printer") << PrinterQueryResult(none) << PrinterQueryResult(none) << 0 << 0
                                << QStringList() << QStringList() << QString();
    QTest::newRow("nameless printer")
        << PrinterQueryResult({PrinterDescription{}}) << PrinterQueryResult({PrinterDescription{}}) << 1 << 1
        << QStringList{"\t\t"} << QStringList{"\t\t"} << "1";
    QTest::newRow("both queries fail") << PrinterQueryResult() << PrinterQueryResult() << 0 << 0
                                       << QStringList{"Error enumerating printers."}
                                       << QStringList{"Error enumerating printers."} << QString();
    QTest::newRow("failed detailed query, printer found by the brief one")
        << PrinterQueryResult() << PrinterQueryResult({defaultLocal()}) << 0 << 1
        << QStringList{"Error enumerating printers."} << QStringList{"Office\ticon8 \tOffice laser"} << "1";
    QTest::newRow("printer found, failed brief query")
        << PrinterQueryResult({defaultLocal()}) << PrinterQueryResult() << 1 << 0
        << QStringList{"Office\t\tdefault local queued shared "} << QStringList{"Error enumerating printers."}
        << "1";
}

void TestPrinterLines::discoveryFillsListCountsAndFlag()
{
    QFETCH(PrinterQueryResult, detailed);
    QFETCH(PrinterQueryResult, brief);
    QFETCH(qint32, detailedCount);
    QFETCH(qint32, briefCount);
    QFETCH(QStringList, detailedLines);
    QFETCH(QStringList, keptLines);
    QFETCH(QString, printerFlag);

    QStringList lines{QStringLiteral("left from before")};
    QCOMPARE(listDetailed(detailed, lines), detailedCount);
    QCOMPARE(lines, detailedLines);

    const PrinterPresence presence = printerPresence(detailed, brief);
    QCOMPARE(presence.detailedCount, detailedCount);
    QCOMPARE(presence.briefCount, briefCount);
    // The brief query runs last over the same list: its lines are what stays.
    QCOMPARE(presence.lines, keptLines);
    QCOMPARE(presence.printerFlag, printerFlag);
}

QTEST_MAIN(TestPrinterLines)
#include "tst_printerlines.moc"
