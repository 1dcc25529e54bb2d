// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden printer list, the two counts and the printer flag, from what the
// printing system tells about its printers.
#include "printing/printerlines.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;

// Registers the optional printer list as a metatype so that addColumn and QFETCH can carry it; an
// empty optional stands for a failed query, an empty list for a query that found nothing.
Q_DECLARE_METATYPE(Tovik::PrinterQueryResult)

namespace {

// A local default printer: with no server, its detailed line has an empty middle field ("Office",
// tab, tab, words), and its attribute words come out in table order as "default local queued
// shared ".
PrinterDescription defaultLocal()
{
    return {QStringLiteral("Office"), QString(),
            PrinterAttribute::Default | PrinterAttribute::Local | PrinterAttribute::Queued |
                PrinterAttribute::Shared,
            PrinterFlag::Icon8, QStringLiteral("Office laser")};
}

// A network printer with its server set and its queue offline; flags Icon8|Icon1 come out as
// "icon1 icon8 ", because the words follow the table order and not the order the bits were given
// in.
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
    // The first column chooses attributeWords (true) or flagWords (false); no bit set gives an
    // empty string, not a lone blank.
    QTest::newRow("no attribute") << true << quint32(0) << QString();
    // The bits are given shuffled, and the words come out in the fixed order default, direct,
    // bidirectional, local, net, queued, shared, offline; that order is not the order of the bit
    // values, and Network is written "net".
    QTest::newRow("every attribute") << true << quint32(0x4 | 0x2 | 0x800 | 0x40 | 0x10 | 0x1 | 0x8 | 0x400)
                                     << u"default direct bidirectional local net queued shared offline "_s;
    QTest::newRow("queued default, asked the other way round")
        << true << quint32(PrinterAttribute::Queued | PrinterAttribute::Default) << u"default queued "_s;
    // 0x20 and 0x80 have no PrinterAttribute constant, so only 0x4 ("default ") is written.
    QTest::newRow("unknown attribute bits are left out")
        << true << quint32(0x20 | 0x80 | 0x4) << u"default "_s;
    QTest::newRow("no flag") << false << quint32(0) << QString();
    QTest::newRow("every flag") << false << quint32(0x8000 | 0x4000 | 0x10000 | 0x20000 | 0x40000 | 0x800000)
                                << u"enumerable expand icon1 icon2 icon3 icon8 "_s;
    // The bits between Icon3 (0x40000) and Icon8 (0x800000) have no word, so the result is empty.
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

    // Present but empty: both counts are 0, no lines are written, and the flag stays empty.
    const QList<PrinterDescription> none;
    QTest::newRow("default local printer")
        << PrinterQueryResult({defaultLocal()}) << PrinterQueryResult({defaultLocal()}) << 1 << 1
        << QStringList{u"Office\t\tdefault local queued shared "_s}
        << QStringList{u"Office\ticon8 \tOffice laser"_s} << u"1"_s;
    QTest::newRow("network printer") << PrinterQueryResult({network()}) << PrinterQueryResult({network()})
                                     << 1 << 1 << QStringList{u"Hall\tprintserver\tnet queued offline "_s}
                                     << QStringList{u"Hall\ticon1 icon8 \tHall colour"_s} << u"1"_s;
    QTest::newRow("two printers in the order reported")
        << PrinterQueryResult({network(), defaultLocal()}) << PrinterQueryResult({network(), defaultLocal()})
        << 2 << 2
        << QStringList{u"Hall\tprintserver\tnet queued offline "_s,
                       u"Office\t\tdefault local queued shared "_s}
        << QStringList{u"Hall\ticon1 icon8 \tHall colour"_s, u"Office\ticon8 \tOffice laser"_s} << u"1"_s;
    QTest::newRow("no printer") << PrinterQueryResult(none) << PrinterQueryResult(none) << 0 << 0
                                << QStringList() << QStringList() << QString();
    // A default-constructed description has empty fields and no bits, yet it still counts as a
    // printer: its line is only the two tabs, and the flag becomes "1".
    QTest::newRow("nameless printer")
        << PrinterQueryResult({PrinterDescription{}}) << PrinterQueryResult({PrinterDescription{}}) << 1 << 1
        << QStringList{u"\t\t"_s} << QStringList{u"\t\t"_s} << u"1"_s;
    // Each failed query leaves the error line and counts 0; the flag depends on the counts alone,
    // so it stays empty.
    QTest::newRow("both queries fail") << PrinterQueryResult() << PrinterQueryResult() << 0 << 0
                                       << QStringList{u"Error enumerating printers."_s}
                                       << QStringList{u"Error enumerating printers."_s} << QString();
    // The flag is "1" when either count is above 0, so the brief query alone is enough.
    QTest::newRow("failed detailed query, printer found by the brief one")
        << PrinterQueryResult() << PrinterQueryResult({defaultLocal()}) << 0 << 1
        << QStringList{u"Error enumerating printers."_s} << QStringList{u"Office\ticon8 \tOffice laser"_s}
        << u"1"_s;
    // The flag is "1" from the detailed count, but the brief query runs last, so the error line is
    // what stays in the list.
    QTest::newRow("printer found, failed brief query")
        << PrinterQueryResult({defaultLocal()}) << PrinterQueryResult() << 1 << 0
        << QStringList{u"Office\t\tdefault local queued shared "_s}
        << QStringList{u"Error enumerating printers."_s} << u"1"_s;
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

    // The stale line shows that listDetailed empties the list before it fills it.
    QStringList lines{QStringLiteral("left from before")};
    QCOMPARE(listDetailed(detailed, lines), detailedCount);
    QCOMPARE(lines, detailedLines);

    // printerPresence runs both queries over one list of its own, apart from the listDetailed call
    // above.
    const PrinterPresence presence = printerPresence(detailed, brief);
    QCOMPARE(presence.detailedCount, detailedCount);
    QCOMPARE(presence.briefCount, briefCount);
    // The brief query runs last over the same list: its lines are what stays.
    QCOMPARE(presence.lines, keptLines);
    QCOMPARE(presence.printerFlag, printerFlag);
}

QTEST_MAIN(TestPrinterLines)
#include "tst_printerlines.moc"
