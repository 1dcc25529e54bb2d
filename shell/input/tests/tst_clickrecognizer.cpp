// SPDX-License-Identifier: GPL-3.0-or-later
// The click recogniser on real widgets in a window, with the mouse events a
// real mouse produces, sent to the window at a point.
#include "input/clickrecognizer.h"
#include "testing/pointer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Tovik;

class TestClickRecognizer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<QWidget *>();
        qRegisterMetaType<Qt::MouseButton>();
    }
    void init();
    void cleanup();
    void watchedControlClicks_data();
    void watchedControlClicks();
    void quickClicksOnNeighboursAreTwoClicks();
    void passOnControlSeesRealPressesOnly();
    void guardedButtonClicksOnceForADoubleClick_data();
    void guardedButtonClicksOnceForADoubleClick();
    void guardingTwiceAddsNoSecondFilter();
    void disabledControlMakesNoClick();
    void controlDeletedByItsClick();

private:
    std::unique_ptr<QWidget> m_window;
    QLabel *m_a = nullptr; // two touching pieces, like "c" and "a" of cat
    QLabel *m_b = nullptr;
    ClickRecognizer *m_clicks = nullptr;
};

void TestClickRecognizer::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_a = new QLabel(QStringLiteral("c"), m_window.get());
    m_a->setObjectName(QStringLiteral("a"));
    m_a->setGeometry(20, 20, 60, 40);
    m_b = new QLabel(QStringLiteral("a"), m_window.get());
    m_b->setObjectName(QStringLiteral("b"));
    m_b->setGeometry(80, 20, 60, 40);
    m_clicks = new ClickRecognizer(m_window.get());
    m_clicks->watch(m_a);
    m_clicks->watch(m_b);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestClickRecognizer::cleanup()
{
    m_window.reset();
}

void TestClickRecognizer::watchedControlClicks_data()
{
    QTest::addColumn<bool>("twice");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("mouseUps");
    QTest::newRow("click") << false << Qt::LeftButton << 1 << 1;
    QTest::newRow("double click") << true << Qt::LeftButton << 1 << 1;
    QTest::newRow("right click") << false << Qt::RightButton << 0 << 1;
    QTest::newRow("right double click") << true << Qt::RightButton << 0 << 1;
}

void TestClickRecognizer::watchedControlClicks()
{
    QFETCH(bool, twice);
    QFETCH(Qt::MouseButton, button);
    QSignalSpy clicked(m_clicks, &ClickRecognizer::clicked);
    QSignalSpy ups(m_clicks, &ClickRecognizer::mouseUp);
    // The window underneath sees nothing of a swallowed control's clicks.
    Pointer::ButtonEventCounter window([this](const QWidget *w) { return w == m_window.get(); });
    if (twice)
        Pointer::doubleClick(m_a, button);
    else
        Pointer::click(m_a, button);
    QTEST(int(clicked.size()), "clicks");
    QTEST(int(ups.size()), "mouseUps");
    for (const auto &signal : std::as_const(ups)) {
        QCOMPARE(signal.at(0).value<QWidget *>(), m_a);
        QCOMPARE(signal.at(1).value<Qt::MouseButton>(), button);
    }
    QCOMPARE(window.total(), 0);
    // Two separate clicks are two.
    Pointer::click(m_a, button);
    QTEST(int(clicked.size()) - (button == Qt::LeftButton ? 1 : 0), "clicks");
}

void TestClickRecognizer::quickClicksOnNeighboursAreTwoClicks()
{
    QSignalSpy clicked(m_clicks, &ClickRecognizer::clicked);
    Pointer::ButtonEventCounter atB([this](const QWidget *w) { return w == m_b; });
    // Either side of the edge the two pieces share, a pixel apart.
    Pointer::twoQuickClicks(m_a, QPoint(m_a->width() - 1, 20), m_b, QPoint(0, 20));
    // The window system took the second press for the second half of a
    // double click, and gave it to the other piece.
    QCOMPARE(atB.doubleClicks, 1);
    QCOMPARE(atB.presses, 0);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0).at(0).value<QWidget *>(), m_a);
    QCOMPARE(clicked.at(1).at(0).value<QWidget *>(), m_b);
}

void TestClickRecognizer::passOnControlSeesRealPressesOnly()
{
    auto *field = new QLineEdit(QStringLiteral("Next  >"), m_window.get());
    field->setGeometry(20, 100, 200, 40);
    field->show();
    // Installed before the recogniser, so it runs after it: what the
    // control's own handling gets.
    Pointer::ButtonEventCounter seen(field);
    auto *own = new ClickRecognizer(field);
    own->watch(field, ClickRecognizer::Delivery::PassOn);
    QSignalSpy clicked(own, &ClickRecognizer::clicked);
    Pointer::doubleClick(field);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(seen.presses, 1);
    QCOMPARE(seen.releases, 1);
    QCOMPARE(seen.doubleClicks, 0);
    QVERIFY(!field->hasSelectedText()); // QLineEdit would select the word on a double-click press
}

void TestClickRecognizer::guardedButtonClicksOnceForADoubleClick_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("keyboardInBox");
    QTest::newRow("plain button clicks twice") << false << 2 << false;
    QTest::newRow("guarded button clicks once") << true << 1 << true;
}

void TestClickRecognizer::guardedButtonClicksOnceForADoubleClick()
{
    QFETCH(bool, guarded);
    auto *button = new QPushButton(QStringLiteral("Start"), m_window.get());
    button->setGeometry(200, 100, 120, 50);
    button->show();
    if (guarded)
        ClickRecognizer::guardButton(button);
    // The first click hands the keyboard to an answer box, as gapwise's Enter
    // does after a wrong answer.
    auto *box = new QLineEdit(m_window.get());
    box->setGeometry(20, 200, 200, 40);
    box->show();
    connect(button, &QPushButton::clicked, box, [box, first = true]() mutable {
        if (std::exchange(first, false))
            box->setFocus(Qt::OtherFocusReason);
    });
    QSignalSpy clicked(button, &QPushButton::clicked);
    Pointer::doubleClick(button);
    QTEST(int(clicked.size()), "clicks");
    QVERIFY(!button->isDown());
    QTEST(box->hasFocus(), "keyboardInBox");
    // A later click and the keyboard still work.
    Pointer::click(button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTEST(int(clicked.size()) - 2, "clicks");
}

void TestClickRecognizer::guardingTwiceAddsNoSecondFilter()
{
    auto *button = new QPushButton(QStringLiteral("Enter"), m_window.get());
    ClickRecognizer::guardButton(button);
    ClickRecognizer::guardButton(button);
    QCOMPARE(button->findChildren<ClickRecognizer *>().size(), 1);
    ClickRecognizer::guardButton(nullptr); // nothing to guard, nothing happens
}

void TestClickRecognizer::disabledControlMakesNoClick()
{
    QSignalSpy clicked(m_clicks, &ClickRecognizer::clicked);
    m_a->setEnabled(false);
    Pointer::doubleClick(m_a);
    Pointer::click(m_a);
    QCOMPARE(clicked.size(), 0);
    m_a->setEnabled(true);
    Pointer::click(m_a);
    QCOMPARE(clicked.size(), 1);
}

void TestClickRecognizer::controlDeletedByItsClick()
{
    // A click that closes what it was made on (a screen change) leaves the
    // rest of a double click nothing to reach.
    connect(m_clicks, &ClickRecognizer::clicked, this, [](QWidget *control) { delete control; });
    QPointer<QLabel> a = m_a;
    Pointer::doubleClick(m_a);
    QVERIFY(a.isNull());
    Pointer::click(m_b);
    QVERIFY(!m_window->findChild<QLabel *>(QStringLiteral("b")));
}

QTEST_MAIN(TestClickRecognizer)
#include "tst_clickrecognizer.moc"
