// SPDX-License-Identifier: GPL-3.0-or-later
// Prev and Next as fields that show a caret while they hold the keyboard.
#include "screens/stepfield.h"

#include "testing/caretrows.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>

using namespace Tovik;

class TestStepField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void caretOnlyWhileHoldingTheKeyboard_data();
    void caretOnlyWhileHoldingTheKeyboard();
    void caretIsDrawnInTheTextColour();
    void caretBlinksWhileHoldingTheKeyboard_data();
    void caretBlinksWhileHoldingTheKeyboard();
    void caretBlinksAtThePlatformRate();
    void steadyCaretWhenThePlatformSaysSo();

private:
    std::unique_ptr<QWidget> m_window;
    StepField *m_prev = nullptr;
    StepField *m_next = nullptr;
    int m_flashTime = 0;
};

void TestStepField::init()
{
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    m_window = std::make_unique<QWidget>();
    m_window->resize(500, 200);
    m_prev = new StepField(QStringLiteral("<  Prev"), m_window.get());
    m_prev->setGeometry(20, 60, 200, 50);
    m_next = new StepField(QStringLiteral("Next  >"), m_window.get());
    m_next->setGeometry(260, 60, 200, 50);
    for (StepField *field : {m_prev, m_next}) {
        field->setAlignment(Qt::AlignCenter);
        field->setFrame(false);
        QPalette pal = field->palette();
        pal.setColor(QPalette::Text, QColor(255, 255, 0));
        pal.setColor(QPalette::Base, QColor(0, 0, 255));
        field->setPalette(pal);
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Showing the window gave the first field the keyboard; start with none.
    QApplication::focusWidget()->clearFocus();
    QVERIFY(!m_prev->hasFocus() && !m_next->hasFocus());
}

void TestStepField::cleanup()
{
    m_window.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

void TestStepField::caretOnlyWhileHoldingTheKeyboard_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("by Tab") << int(Qt::TabFocusReason);
    QTest::newRow("by Backtab") << int(Qt::BacktabFocusReason);
    QTest::newRow("by the program") << int(Qt::OtherFocusReason);
    QTest::newRow("by a click") << int(Qt::MouseFocusReason);
}

void TestStepField::caretOnlyWhileHoldingTheKeyboard()
{
    QFETCH(int, reason);
    QVERIFY(!m_prev->caretShown());
    m_prev->setFocus(Qt::FocusReason(reason));
    QVERIFY(m_prev->caretShown());
    QVERIFY(!m_next->caretShown());
    // Taking the keyboard selects nothing and leaves the caret at the start.
    QVERIFY(!m_prev->hasSelectedText());
    QCOMPARE(m_prev->cursorPosition(), 0);
    QVERIFY(m_prev->isReadOnly());

    m_next->setFocus(Qt::FocusReason(reason));
    QVERIFY(!m_prev->caretShown());
    QVERIFY(m_next->caretShown());

    // A field that takes no input shows no caret, and shows it again after.
    m_next->setEnabled(false);
    QVERIFY(!m_next->caretShown());
    m_next->setEnabled(true);
    m_next->setFocus(Qt::FocusReason(reason));
    QVERIFY(m_next->caretShown());
}

void TestStepField::caretIsDrawnInTheTextColour()
{
    const QRect box = m_prev->caretBox();
    QVERIFY(box.width() >= 2);
    QVERIFY(box.height() >= m_prev->fontMetrics().ascent());
    QVERIFY(m_prev->rect().contains(box));
    const QPoint at = box.center();
    QCOMPARE(m_prev->grab().toImage().pixelColor(at), QColor(0, 0, 255));
    m_prev->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_prev->grab().toImage().pixelColor(at), QColor(255, 255, 0));
    // Before the text: the first character is not covered.
    const QImage withCaret = m_prev->grab().toImage();
    m_next->setFocus();
    const QImage without = m_prev->grab().toImage();
    for (int x = box.right() + 1; x < m_prev->width(); ++x)
        for (int y = 0; y < m_prev->height(); ++y)
            QCOMPARE(withCaret.pixel(x, y), without.pixel(x, y));
}

void TestStepField::caretBlinksWhileHoldingTheKeyboard_data()
{
    Testing::addCaretBlinkRows();
}

void TestStepField::caretBlinksWhileHoldingTheKeyboard()
{
    QFETCH(bool, keyboard);
    QFETCH(bool, enabled);
    QFETCH(int, ticks);
    QFETCH(bool, shown);
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    m_prev->setFocus(Qt::TabFocusReason);
    if (!keyboard)
        m_next->setFocus(Qt::TabFocusReason);
    m_prev->setEnabled(enabled);
    for (int i = 0; i < ticks; ++i)
        m_prev->caretTick();
    QCOMPARE(m_prev->caretShown(), shown);
    // On the screen: the caret in the text's colour, or the field's blue.
    const QPoint at = m_prev->caretBox().center();
    QCOMPARE(m_prev->grab().toImage().pixelColor(at), shown ? QColor(255, 255, 0) : QColor(0, 0, 255));
}

void TestStepField::caretBlinksAtThePlatformRate()
{
    QGuiApplication::styleHints()->setCursorFlashTime(400);
    QCOMPARE(m_prev->blinkInterval(), 200);
    m_prev->setFocus(Qt::TabFocusReason);
    QVERIFY(m_prev->caretShown()); // a fresh caret starts visible
    // Real ticks of the blink timer arrive: off, then on again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_prev->caretShown(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(m_prev->caretShown(), 2000);
    // The other field, taking the keyboard, starts its own caret visible.
    m_next->setFocus();
    QVERIFY(!m_prev->caretShown());
    QVERIFY(m_next->caretShown());
}

void TestStepField::steadyCaretWhenThePlatformSaysSo()
{
    QCOMPARE(m_prev->blinkInterval(), 0);
    m_prev->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(m_prev->caretShown());
}

QTEST_MAIN(TestStepField)
#include "tst_stepfield.moc"
