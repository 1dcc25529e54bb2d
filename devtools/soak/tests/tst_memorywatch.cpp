// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's rule for memory that grows without bound: the floor of each
// block of samples, fitted over the second half of the run.
#include "memorywatch.h"

#include <QTest>

using Soak::MemoryWatch;

class TestMemoryWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unboundedGrowthIsTold_data();
    void unboundedGrowthIsTold();
};

namespace {
constexpr qint64 mb = 1024 * 1024;
constexpr qint64 events = 100000;
constexpr qint64 every = 250;
} // namespace

// Each series: a base, a warm-up that rises until warmUpUntil, steady
// growth per event, and a tall peak every peakEvery-th sample (a big
// window's backing store).
void TestMemoryWatch::unboundedGrowthIsTold_data()
{
    QTest::addColumn<qint64>("warmUpUntil");
    QTest::addColumn<qint64>("bytesPerEvent");
    QTest::addColumn<int>("peakEvery");
    QTest::addColumn<bool>("unbounded");
    QTest::addColumn<qint64>("leastRise");
    QTest::addColumn<qint64>("mostRise");
    QTest::newRow("flat") << qint64(0) << qint64(0) << 0 << false << qint64(0) << qint64(0);
    QTest::newRow("flat floor, tall peaks") << qint64(0) << qint64(0) << 5 << false << qint64(0) << qint64(0);
    QTest::newRow("warm-up, then flat") << events / 4 << qint64(0) << 7 << false << qint64(0) << qint64(0);
    // 50 MB over the second half, under the allowance.
    QTest::newRow("slow steady growth") << qint64(0) << qint64(1024) << 0 << false << 45 * mb << 55 * mb;
    // 200 MB over the second half.
    QTest::newRow("leak") << qint64(0) << qint64(4096) << 0 << true << 180 * mb << 210 * mb;
    QTest::newRow("leak under peaks") << qint64(0) << qint64(4096) << 3 << true << 180 * mb << 210 * mb;
    QTest::newRow("leak after warm-up") << events / 4 << qint64(4096) << 0 << true << 180 * mb << 210 * mb;
}

void TestMemoryWatch::unboundedGrowthIsTold()
{
    QFETCH(qint64, warmUpUntil);
    QFETCH(qint64, bytesPerEvent);
    QFETCH(int, peakEvery);
    QFETCH(bool, unbounded);
    QFETCH(qint64, leastRise);
    QFETCH(qint64, mostRise);
    MemoryWatch watch;
    for (qint64 e = every; e <= events; e += every) {
        qint64 bytes = 100 * mb + e * bytesPerEvent + qMin(e, warmUpUntil) * 4096;
        if (peakEvery > 0 && (e / every) % peakEvery == 0)
            bytes += 400 * mb;
        watch.add(e, bytes);
    }
    QCOMPARE(watch.unbounded(64 * mb), unbounded);
    QVERIFY2(watch.secondHalfRise() >= leastRise && watch.secondHalfRise() <= mostRise,
             qPrintable(QStringLiteral("rise %1 MB").arg(double(watch.secondHalfRise()) / mb)));
}

QTEST_APPLESS_MAIN(TestMemoryWatch)
#include "tst_memorywatch.moc"
