// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking shared by the carets the program draws itself: its phases,
// what shows it again at once, and the platform's rate.
#include "typing/caretblink.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

using namespace Tovik;

class TestCaretBlink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void ticksTurnThePhase_data();
    void ticksTurnThePhase();
    void restartShowsAWantedCaretAtOnce();
    void rateIsHalfThePlatformFlashTime_data();
    void rateIsHalfThePlatformFlashTime();
    void realTickArrives();

private:
    int m_flashTime = 0;
    bool m_wanted = true;
    std::unique_ptr<CaretBlink> m_blink;
};

void TestCaretBlink::init()
{
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    m_wanted = true;
    m_blink = std::make_unique<CaretBlink>([this] { return m_wanted; });
}

void TestCaretBlink::cleanup()
{
    m_blink.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

void TestCaretBlink::ticksTurnThePhase_data()
{
    QTest::addColumn<bool>("wantedAtRestart");
    QTest::addColumn<bool>("wantedWhileTicking");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("on");
    QTest::newRow("fresh") << true << true << 0 << true;
    QTest::newRow("one tick: hidden") << true << true << 1 << false;
    QTest::newRow("two ticks: shown again") << true << true << 2 << true;
    QTest::newRow("five ticks") << true << true << 5 << false;
    QTest::newRow("not wanted") << false << false << 0 << false;
    QTest::newRow("not wanted, ticked") << false << false << 3 << false;
    QTest::newRow("no longer wanted, one tick") << true << false << 1 << false;
    QTest::newRow("no longer wanted, two ticks: stays hidden") << true << false << 2 << false;
}

void TestCaretBlink::ticksTurnThePhase()
{
    QFETCH(bool, wantedAtRestart);
    QFETCH(bool, wantedWhileTicking);
    QFETCH(int, ticks);
    QFETCH(bool, on);
    QSignalSpy repaints(m_blink.get(), &CaretBlink::repaintNeeded);
    m_wanted = wantedAtRestart;
    m_blink->restart();
    // The timer runs from a restart that wants the caret; ticks leave it be.
    QCOMPARE(m_blink->timer()->isActive(), wantedAtRestart);
    m_wanted = wantedWhileTicking;
    for (int i = 0; i < ticks; ++i)
        m_blink->tick();
    QCOMPARE(m_blink->isOn(), on);
    QCOMPARE(m_blink->timer()->isActive(), wantedAtRestart);
    // Every step has the widget paint its caret again.
    QCOMPARE(repaints.count(), 1 + ticks);
}

void TestCaretBlink::restartShowsAWantedCaretAtOnce()
{
    m_blink->restart();
    m_blink->tick();
    QVERIFY(!m_blink->isOn());
    m_blink->restart();
    QVERIFY(m_blink->isOn());
    QVERIFY(m_blink->timer()->isActive());

    // The widget let go of the keyboard: hidden, and nothing ticks.
    m_wanted = false;
    m_blink->restart();
    QVERIFY(!m_blink->isOn());
    QVERIFY(!m_blink->timer()->isActive());

    m_wanted = true;
    m_blink->restart();
    QVERIFY(m_blink->isOn());
    QVERIFY(m_blink->timer()->isActive());
}

void TestCaretBlink::rateIsHalfThePlatformFlashTime_data()
{
    QTest::addColumn<int>("flashTime");
    QTest::addColumn<int>("interval");
    QTest::newRow("usual") << 1000 << 500;
    QTest::newRow("fast") << 400 << 200;
    QTest::newRow("odd") << 533 << 266;
    QTest::newRow("no blinking") << 0 << 0;
    QTest::newRow("too short to blink") << 1 << 0;
}

void TestCaretBlink::rateIsHalfThePlatformFlashTime()
{
    QFETCH(int, flashTime);
    QFETCH(int, interval);
    // Set after the blink was made: the rate is the platform's at the restart.
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    QCOMPARE(CaretBlink::interval(), interval);
    m_blink->restart();
    // A caret that does not blink shows all the time.
    QVERIFY(m_blink->isOn());
    QCOMPARE(m_blink->timer()->isActive(), interval > 0);
    if (interval > 0)
        QCOMPARE(m_blink->timer()->interval(), interval);
}

void TestCaretBlink::realTickArrives()
{
    QGuiApplication::styleHints()->setCursorFlashTime(400);
    m_blink->restart();
    QCOMPARE(m_blink->timer()->interval(), 200);
    QVERIFY(m_blink->isOn());
    QSignalSpy repaints(m_blink.get(), &CaretBlink::repaintNeeded);
    QTRY_VERIFY_WITH_TIMEOUT(!m_blink->isOn(), 2000);
    QCOMPARE(repaints.count(), 1);
}

QTEST_MAIN(TestCaretBlink)
#include "tst_caretblink.moc"
