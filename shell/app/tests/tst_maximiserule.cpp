// SPDX-License-Identifier: GPL-3.0-or-later
// When the window asks the window manager to be maximised.
#include "app/maximiserule.h"

#include <QTest>

using namespace Tovik;

class TestMaximiseRule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowAsksToBeMaximisedOncePerSize_data();
    void windowAsksToBeMaximisedOncePerSize();
};

namespace {

// What the window system tells the window: a new state, or a new size.
struct WindowChange
{
    Qt::WindowStates states; // for a change of state
    QSize size;              // the size the window has after it
    bool resize = false;     // a change of size, not of state
};

WindowChange state(Qt::WindowStates states, QSize size)
{
    return {states, size, false};
}

WindowChange resized(QSize size)
{
    return {{}, size, true};
}

} // namespace

Q_DECLARE_METATYPE(QList<WindowChange>)

void TestMaximiseRule::windowAsksToBeMaximisedOncePerSize_data()
{
    QTest::addColumn<QList<WindowChange>>("changes");
    // After each change of state, whether the window asks to be maximised.
    QTest::addColumn<QList<bool>>("asks");
    const QSize full(1280, 800), small(800, 600), tiled(1280, 776);
    const Qt::WindowStates normal = Qt::WindowNoState;
    const Qt::WindowStates active = Qt::WindowActive;
    QTest::newRow("made smaller by the user, maximised again, twice")
        << QList<WindowChange>{resized(small), state(normal, small),
                               resized(full),  state(Qt::WindowMaximized, full),
                               resized(small), state(normal, small),
                               resized(full)}
        << QList<bool>{true, false, true};
    QTest::newRow("state change before the new size")
        << QList<WindowChange>{state(normal, full), resized(small), state(normal, small), resized(full)}
        << QList<bool>{true, true};
    QTest::newRow("a tiling compositor declines at the screen's size")
        << QList<WindowChange>{state(active, full), state(active, full), state(active, full),
                               state(normal, full)}
        << QList<bool>{true, false, false, false};
    QTest::newRow("declined below the screen's size, then given another size")
        << QList<WindowChange>{state(active, tiled), state(active, tiled), resized(small),
                               state(active, small), state(active, small)}
        << QList<bool>{true, false, true, false};
    QTest::newRow("minimised, full screen or maximised: never")
        << QList<WindowChange>{state(Qt::WindowMinimized, small), state(Qt::WindowFullScreen, full),
                               state(Qt::WindowMaximized | Qt::WindowActive, full),
                               state(Qt::WindowMinimized | Qt::WindowMaximized, full)}
        << QList<bool>{false, false, false, false};
}

void TestMaximiseRule::windowAsksToBeMaximisedOncePerSize()
{
    QFETCH(QList<WindowChange>, changes);
    MaximiseRule rule;
    QList<bool> asked;
    for (const WindowChange &change : changes) {
        if (change.resize)
            rule.resized(change.size);
        else
            asked.append(rule.shouldAsk(change.states, change.size));
    }
    QTEST(asked, "asks");
}

QTEST_APPLESS_MAIN(TestMaximiseRule)
#include "tst_maximiserule.moc"
