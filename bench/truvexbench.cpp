// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_truvex_bench: what the truvex screen costs, each measurement with
// the repaint it causes: judging a click on a word, judging a typed
// sentence, presenting a typing exercise, at 1920x1080 and 3840x2160. One
// display frame at 60 Hz is 16.7 ms.
//
//   QT_QPA_PLATFORM=offscreen tovik_truvex_bench [Qt Test options, e.g. -iterations 200]
#include "truvexcontent.h"
#include "truvexscreen.h"
#include "typing/sentenceentry.h"

#include "framewait.h"
#include "judgeclick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Tovik;

class TruvexBench : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void judgeClick_data();
    void judgeClick();
    void judgeTypedSentence_data();
    void judgeTypedSentence();
    void presentTypingExercise_data();
    void presentTypingExercise();
    void repaintWholeScreen_data();
    void repaintWholeScreen();

private:
    static void addSizes();
    // Lets the screen paint what the last step made dirty and, on a real X
    // server, waits until the server has taken the frame: what a user sees.
    static void repaint() { TovikBench::paintAndWaitForServer(); }
    // After showing or resizing, the window manager and the server have
    // their say too: everything is let through until the server has answered.
    static void settle()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    void goTo(qint16 level, qint16 exercise);
    SentenceEntry *box() const { return m_screen->findChild<SentenceEntry *>(QStringLiteral("tbEntry")); }

    std::unique_ptr<Truvex::TruvexScreen> m_screen;
};

void TruvexBench::initTestCase()
{
    m_screen = std::make_unique<Truvex::TruvexScreen>(Services{});
    m_screen->resize(1920, 1080);
    m_screen->load();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    settle();
}

void TruvexBench::cleanupTestCase()
{
    m_screen.reset();
}

void TruvexBench::addSizes()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TruvexBench::goTo(qint16 level, qint16 exercise)
{
    m_screen->stopTimers();
    m_screen->showPosition(level, exercise);
    settle();
}

void TruvexBench::judgeClick_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("right");
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("right click: word turns red, " + at) << size << true;
        QTest::newRow("wrong click: Try Again shown, " + at) << size << false;
    }
}

void TruvexBench::judgeClick()
{
    QFETCH(QSize, window);
    QFETCH(bool, right);
    m_screen->resize(window);
    // Level 3, exercise 3: the longest answer list of the largest array.
    goTo(2, 2);
    QWidget *tryAgain = m_screen->findChild<QWidget *>(QStringLiteral("imgWrong"));
    const double median = TovikBench::medianJudgeClick(m_screen.get(), right);
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    QCOMPARE(tryAgain->isVisible(), !right);
}

void TruvexBench::judgeTypedSentence_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("typed");
    const QString target = QString::fromUtf8(Truvex::findSentence(3, 1)->target);
    QString megabyte;
    while (megabyte.size() < 1024 * 1024)
        megabyte += QStringLiteral("Words are funny\t\U0001F600 ");
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("wrong: outer blanks trimmed and written back, " + at)
            << size << u"   "_s + target.chopped(1) + u"   "_s;
        QTest::newRow("wrong: a pasted megabyte, cut to the box's limit, " + at) << size << megabyte;
    }
}

void TruvexBench::judgeTypedSentence()
{
    QFETCH(QSize, window);
    QFETCH(QString, typed);
    m_screen->resize(window);
    goTo(3, 1);
    SentenceEntry *entry = box();
    QVERIFY(entry->isVisible());
    // Each round puts the typed text back, as pasting it would, and hands it in.
    QBENCHMARK
    {
        entry->clear();
        entry->insertPlainText(typed.left(SentenceEntry::maxAnswerLength));
        m_screen->submitAnswer();
        repaint();
    }
    QVERIFY(m_screen->findChild<QWidget *>(QStringLiteral("imgWrong"))->isVisible());
}

void TruvexBench::presentTypingExercise_data()
{
    addSizes();
}

void TruvexBench::presentTypingExercise()
{
    // The median of Next through the ten typing exercises, twice.
    QFETCH(QSize, window);
    m_screen->resize(window);
    goTo(3, 0);
    const double median = TovikBench::medianOfSteps(
        20, [](int) {},
        [this](int round) {
            const qint16 step = qint16((round + 1) % 10);
            m_screen->stopTimers();
            m_screen->showPosition(qint16(3 + step / 5), qint16(step % 5));
            repaint();
        });
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    QVERIFY(box()->hasFocus() || !QApplication::activeWindow());
}

void TruvexBench::repaintWholeScreen_data()
{
    addSizes();
}

void TruvexBench::repaintWholeScreen()
{
    // For comparison: painting every pixel of the screen with a typing
    // exercise on it, without any change.
    QFETCH(QSize, window);
    m_screen->resize(window);
    goTo(4, 2);
    QBENCHMARK
    {
        m_screen->repaint();
        TovikBench::waitForServer();
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TruvexBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "truvexbench.moc"
