// SPDX-License-Identifier: GPL-3.0-or-later
// How long judging takes when a child pastes a huge text into the grey box.
// A benchmark to run by hand (not a CTest test): its numbers depend on the
// machine and are never pass or fail.
//   bench_gapwise [-iterations N]
#include "gapwiseanswer.h"
#include "gapwisescreen.h"

#include "framewait.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace Gapwise;

class BenchGapwise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normaliseMegabyte_data();
    void normaliseMegabyte();
    void judgeFullBox_data();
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

void BenchGapwise::judgeFullBox_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<QSize>("window");
    for (const QSize window : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const QByteArray at = QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
        QTest::newRow("characters, " + at) << qint16(0) << window;
        QTest::newRow("passage, " + at) << qint16(4) << window;
    }
}

void BenchGapwise::judgeFullBox()
{
    // A megabyte pasted (the box keeps its limit of it), judged (the tidied
    // text written back and selected, as after any wrong answer) and drawn,
    // until the window system has the frame.
    QFETCH(qint16, level);
    QFETCH(QSize, window);
    GapwiseScreen screen(Tovik::Services{});
    screen.resize(window);
    screen.load();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *next = screen.findChild<QLineEdit *>(QStringLiteral("tbNext"));
    while (screen.level() != level)
        QTest::mouseClick(next, Qt::LeftButton);
    auto *box = screen.findChild<QLineEdit *>(QStringLiteral("tbEntry"));
    const QString text = megabyte();
    // Once before measuring: the window settles at its size and the glyphs
    // of the box's text are met for the first time.
    box->insert(text);
    screen.submitAnswer(box);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    const double median = TovikBench::medianOfSteps(
        25, [](int) {},
        [&](int) {
            box->clear();
            box->insert(text);
            screen.submitAnswer(box);
            TovikBench::paintAndWaitForServer();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    QVERIFY(box->isEnabled());
}

QTEST_MAIN(BenchGapwise)
#include "bench_gapwise.moc"
