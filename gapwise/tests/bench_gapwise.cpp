// SPDX-License-Identifier: GPL-3.0-or-later
// How long judging takes when a child pastes a huge text into the grey box.
// A benchmark to run by hand (not a CTest test): its numbers depend on the
// machine and are never pass or fail.
//   bench_gapwise [-iterations N]
#include "gapwiseanswer.h"
#include "gapwisescreen.h"

#include <QLineEdit>
#include <QTest>

using namespace Gapwise;

class BenchGapwise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normaliseMegabyte_data();
    void normaliseMegabyte();
    void judgeFullBox_data() { normaliseMegabyte_data(); }
    void judgeFullBox();

private:
    static QString megabyte();
};

QString BenchGapwise::megabyte()
{
    QString text;
    while (text.size() < 1024 * 1024)
        text += QStringLiteral(" hill \x01\t\U0001F600 BDFG ");
    return text;
}

void BenchGapwise::normaliseMegabyte_data()
{
    QTest::addColumn<qint16>("level");
    QTest::newRow("characters") << qint16(0);
    QTest::newRow("passage") << qint16(4);
}

void BenchGapwise::normaliseMegabyte()
{
    QFETCH(qint16, level);
    const QString text = megabyte();
    QString shown;
    QBENCHMARK
    {
        shown = normaliseAnswer(text, level);
    }
    QVERIFY(!shown.isEmpty());
}

void BenchGapwise::judgeFullBox()
{
    // A megabyte pasted (the box keeps its limit of it), judged (the tidied
    // text written back and selected, as after any wrong answer) and drawn.
    QFETCH(qint16, level);
    GapwiseScreen screen(Tovik::Services{});
    screen.resize(1280, 800);
    screen.load();
    screen.show();
    auto *next = screen.findChild<QLineEdit *>(QStringLiteral("tbNext"));
    while (screen.levelctr != level)
        QTest::mouseClick(next, Qt::LeftButton);
    auto *box = screen.findChild<QLineEdit *>(QStringLiteral("tbEntry"));
    const QString text = megabyte();
    QBENCHMARK
    {
        box->clear();
        box->insert(text);
        screen.submitAnswer(box);
        box->grab();
    }
    QVERIFY(box->isEnabled());
}

QTEST_MAIN(BenchGapwise)
#include "bench_gapwise.moc"
