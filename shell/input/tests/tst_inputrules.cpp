// SPDX-License-Identifier: GPL-3.0-or-later
// The click rule and the key rule, by tables.
#include "input/clickrule.h"
#include "input/keypress.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {

// A double-click press at most 400 ms after the last real press counts as its second half. A press
// at 0 and a double-click press at 400 gives 400 - 0 <= 400, which is dropped.
constexpr int interval = 400; // the platform's double-click interval in these rows

// One mouse event: "p A L 0" is a press at control A with the left button at
// 0 ms; d is a double-click press, r a release over the control, o a release
// outside it. Controls A and B, buttons L and R.
ClickOutcome feed(ClickRule &rule, const QString &event)
{
    // The two array elements give two distinct addresses, which are all the rule needs for two
    // controls.
    static const char controls[2] = {'A', 'B'};
    const QStringList part = event.split(QLatin1Char(' '));
    const QChar kind = part.at(0).at(0);
    const void *control = part.at(1) == QLatin1String("A") ? &controls[0] : &controls[1];
    // 0x1 is the value the rule compares with for a click. 0x2 is some other single button, so it
    // yields MouseUps but never Clicks.
    const int button = part.at(2) == QLatin1String("L") ? 0x1 : 0x2;
    const quint64 time = part.at(3).toULongLong();
    const MouseStep step = kind == QLatin1Char('p')   ? MouseStep::Press
                           : kind == QLatin1Char('d') ? MouseStep::DoubleClick
                                                      : MouseStep::Release;
    // Only an "o" event is a release outside the control. Presses are always passed as inside,
    // which the rule ignores for them.
    return rule.step(step, control, button, kind != QLatin1Char('o'), time, interval);
}

// "drop" for an event the control never sees, "click" for a Click (which is
// also a MouseUp), "up" for a MouseUp alone, "-" for a plain delivery.
QString describe(const ClickOutcome &outcome)
{
    // A dropped outcome never has click or mouseUp set, so checking deliver first loses nothing.
    if (!outcome.deliver)
        return QStringLiteral("drop");
    if (outcome.click)
        return QStringLiteral("click");
    return outcome.mouseUp ? QStringLiteral("up") : QStringLiteral("-");
}

} // namespace

class TestInputRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickRule_data();
    void clickRule();
    void forgottenControlMakesNoClick();
    void keyPress_data();
    void keyPress();
};

void TestInputRules::clickRule_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("outcomes");
    QTest::newRow("one click") << QStringList{u"p A L 0"_s, u"r A L 80"_s} << QStringList{u"-"_s, u"click"_s};
    QTest::newRow("double click is one click")
        << QStringList{u"p A L 0"_s, u"r A L 60"_s, u"d A L 120"_s, u"r A L 180"_s}
        << QStringList{u"-"_s, u"click"_s, u"drop"_s, u"drop"_s};
    QTest::newRow("double click at the edge of the interval")
        << QStringList{u"p A L 0"_s, u"r A L 60"_s, u"d A L 400"_s, u"r A L 450"_s}
        << QStringList{u"-"_s, u"click"_s, u"drop"_s, u"drop"_s};
    QTest::newRow("click after a double click counts")
        << QStringList{u"p A L 0"_s,   u"r A L 60"_s,  u"d A L 120"_s,
                       u"r A L 180"_s, u"p A L 900"_s, u"r A L 950"_s}
        << QStringList{u"-"_s, u"click"_s, u"drop"_s, u"drop"_s, u"-"_s, u"click"_s};
    // The window system sends the third press as a plain Press. That clears the pending swallow
    // for the left button and starts a new click.
    QTest::newRow("triple click: the third press is a new click")
        << QStringList{u"p A L 0"_s,   u"r A L 60"_s,  u"d A L 120"_s,
                       u"r A L 180"_s, u"p A L 240"_s, u"r A L 300"_s}
        << QStringList{u"-"_s, u"click"_s, u"drop"_s, u"drop"_s, u"-"_s, u"click"_s};
    // B is not the control of the last press, so the double-click press falls through to the Press
    // case and B gets a click of its own.
    QTest::newRow("quick clicks on two neighbours are two clicks")
        << QStringList{u"p A L 0"_s, u"r A L 60"_s, u"d B L 120"_s, u"r B L 180"_s}
        << QStringList{u"-"_s, u"click"_s, u"-"_s, u"click"_s};
    // 5000 - 0 exceeds 400, so the double-click press is taken as a fresh press.
    QTest::newRow("double-click press long after the last press is a fresh press")
        << QStringList{u"p A L 0"_s, u"r A L 60"_s, u"d A L 5000"_s, u"r A L 5060"_s}
        << QStringList{u"-"_s, u"click"_s, u"-"_s, u"click"_s};
    // With no last press recorded, the comparison fails and the event is an ordinary press.
    QTest::newRow("double-click press with no press before")
        << QStringList{u"d A L 100"_s, u"r A L 160"_s} << QStringList{u"-"_s, u"click"_s};
    QTest::newRow("double click with the other button")
        << QStringList{u"p A L 0"_s, u"r A L 60"_s, u"d A R 120"_s, u"r A R 180"_s}
        << QStringList{u"-"_s, u"click"_s, u"-"_s, u"up"_s};
    QTest::newRow("right button: a release, no click")
        << QStringList{u"p A R 0"_s, u"r A R 60"_s} << QStringList{u"-"_s, u"up"_s};
    QTest::newRow("right double click is one release")
        << QStringList{u"p A R 0"_s, u"r A R 60"_s, u"d A R 120"_s, u"r A R 180"_s}
        << QStringList{u"-"_s, u"up"_s, u"drop"_s, u"drop"_s};
    QTest::newRow("released outside: no click")
        << QStringList{u"p A L 0"_s, u"o A L 60"_s} << QStringList{u"-"_s, u"-"_s};
    // The release over B has a held press, but on A. It clears the press and gives no MouseUp, so
    // the later release at A finds nothing held.
    QTest::newRow("pressed on one, released on the other")
        << QStringList{u"p A L 0"_s, u"r B L 60"_s, u"r A L 70"_s} << QStringList{u"-"_s, u"-"_s, u"-"_s};
    QTest::newRow("release without a press") << QStringList{u"r A L 0"_s} << QStringList{u"-"_s};
    // The right release does not match the held left button, so the left press survives and its
    // own release clicks.
    QTest::newRow("second button released while the first is held")
        << QStringList{u"p A L 0"_s, u"r A R 30"_s, u"r A L 60"_s} << QStringList{u"-"_s, u"-"_s, u"click"_s};
}

void TestInputRules::clickRule()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, outcomes);
    // Each row gets a new rule, so no press or swallow state carries over between rows.
    ClickRule rule;
    QStringList got;
    for (const QString &event : std::as_const(events))
        got << describe(feed(rule, event));
    QCOMPARE(got, outcomes);
}

void TestInputRules::forgottenControlMakesNoClick()
{
    ClickRule rule;
    const char a = 'A';
    QCOMPARE(describe(rule.step(MouseStep::Press, &a, 1, true, 0, interval)), QStringLiteral("-"));
    // forget() clears both the held press and the last press for this control.
    rule.forget(&a);
    // With the held press gone, the release produces no MouseUp.
    QCOMPARE(describe(rule.step(MouseStep::Release, &a, 1, true, 50, interval)), QStringLiteral("-"));
    // Nor is a later double-click press there taken for the second half.
    QCOMPARE(describe(rule.step(MouseStep::DoubleClick, &a, 1, true, 100, interval)), QStringLiteral("-"));
}

void TestInputRules::keyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyPress>("expected");
    // The text column is what the key types. Rows with empty text must give None unless the key is
    // Enter. Tab and Delete are listed with non-empty text to show their key code wins. Ctrl+A and
    // the composed accent fall to the default case, where any non-empty text counts as a
    // Character.
    const struct
    {
        const char *name;
        Qt::Key key;
        const char *text;
        KeyPress expected;
    } rows[] = {
        {"Shift", Qt::Key_Shift, "", KeyPress::None},
        {"Ctrl", Qt::Key_Control, "", KeyPress::None},
        {"Alt", Qt::Key_Alt, "", KeyPress::None},
        {"AltGr", Qt::Key_AltGr, "", KeyPress::None},
        {"Meta", Qt::Key_Meta, "", KeyPress::None},
        {"Caps Lock", Qt::Key_CapsLock, "", KeyPress::None},
        {"Num Lock", Qt::Key_NumLock, "", KeyPress::None},
        {"left arrow", Qt::Key_Left, "", KeyPress::None},
        {"up arrow", Qt::Key_Up, "", KeyPress::None},
        {"F1", Qt::Key_F1, "", KeyPress::None},
        {"F12", Qt::Key_F12, "", KeyPress::None},
        {"Home", Qt::Key_Home, "", KeyPress::None},
        {"End", Qt::Key_End, "", KeyPress::None},
        {"Page Up", Qt::Key_PageUp, "", KeyPress::None},
        {"Page Down", Qt::Key_PageDown, "", KeyPress::None},
        {"Insert", Qt::Key_Insert, "", KeyPress::None},
        {"Delete with its DEL text", Qt::Key_Delete, "\x7f", KeyPress::None},
        {"Tab", Qt::Key_Tab, "\t", KeyPress::None},
        {"Backtab", Qt::Key_Backtab, "", KeyPress::None},
        {"Enter", Qt::Key_Return, "\r", KeyPress::Enter},
        {"keypad Enter", Qt::Key_Enter, "\r", KeyPress::Enter},
        {"keypad Enter without text", Qt::Key_Enter, "", KeyPress::Enter},
        {"letter", Qt::Key_A, "a", KeyPress::Character},
        {"capital", Qt::Key_A, "A", KeyPress::Character},
        {"digit", Qt::Key_5, "5", KeyPress::Character},
        {"Space", Qt::Key_Space, " ", KeyPress::Character},
        {"Backspace", Qt::Key_Backspace, "\b", KeyPress::Character},
        {"Escape", Qt::Key_Escape, "\x1b", KeyPress::Character},
        {"Ctrl+A", Qt::Key_A, "\x01", KeyPress::Character},
        {"composed accent", Qt::Key_unknown, "\xc3\xa9", KeyPress::Character},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.key) << QString::fromUtf8(row.text) << row.expected;
}

void TestInputRules::keyPress()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QTEST(keyPressOf(key, text), "expected");
}

// The rule and the key mapping need no widgets or window, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestInputRules)
#include "tst_inputrules.moc"
