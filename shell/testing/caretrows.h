// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

namespace Testing {

// The rows of a caret's blinking as a widget that draws one shows it: whether
// the widget holds the keyboard and is enabled, how many ticks have run, and
// whether the caret is drawn then.
inline void addCaretBlinkRows()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("shown");
    QTest::newRow("fresh") << true << true << 0 << true;
    QTest::newRow("one tick: off") << true << true << 1 << false;
    QTest::newRow("two ticks: on again") << true << true << 2 << true;
    QTest::newRow("five ticks") << true << true << 5 << false;
    QTest::newRow("keyboard elsewhere") << false << true << 0 << false;
    QTest::newRow("keyboard elsewhere, ticked") << false << true << 1 << false;
    QTest::newRow("disabled") << true << false << 0 << false;
    QTest::newRow("disabled, ticked") << true << false << 3 << false;
}

} // namespace Testing
