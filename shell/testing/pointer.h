// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse as a child uses it, for tests: events go to the top-level window
// at a point, so that they reach whatever lies under the pointer there, in
// the order the window system delivers them.
#pragma once

#include <QPointer>
#include <QTest>

#include <QWidget>
#include <QWindow>
#include <functional>

namespace Pointer {

// The control's window, and a point of the control in that window's pixels.
inline QWindow *windowOf(const QWidget *control)
{
    QWindow *window = control->window()->windowHandle();
    if (!window)
        qFatal("%s is in no window", qPrintable(control->objectName()));
    return window;
}

inline QPoint inWindow(const QWidget *control, QPoint local = QPoint(-1, -1))
{
    if (local == QPoint(-1, -1))
        local = control->rect().center();
    return control->mapTo(control->window(), local);
}

// Press and release over the control.
inline void click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton,
                  QPoint local = QPoint(-1, -1))
{
    QTest::mouseClick(windowOf(control), button, Qt::NoModifier, inWindow(control, local));
}

// A double click over the control. QTest::mouseDClick on a window sends what
// a mouse does: press, release, and a second press and release at once, from
// which the window system makes press, release, double-click press, release.
// (On a widget it would send the double-click press alone.)
inline void doubleClick(const QWidget *control, Qt::MouseButton button = Qt::LeftButton,
                        QPoint local = QPoint(-1, -1))
{
    QTest::mouseDClick(windowOf(control), button, Qt::NoModifier, inWindow(control, local));
}

// Raw events at window points with their own timestamps, for what QTest
// cannot send: a second press soon after the first, a little to one side.
inline void send(QWindow *window, QPoint at, Qt::MouseButtons state, Qt::MouseButton button,
                 QEvent::Type type, int timestamp)
{
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), state, button, type, Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
}

// Two left clicks ms apart: the first at a point of one control, the second
// at a point of another. Close together in time and place, the window system
// hands the second press over as a double-click press.
inline void twoQuickClicks(const QWidget *first, QPoint firstLocal, const QWidget *second, QPoint secondLocal,
                           int ms = 100)
{
    QWindow *window = windowOf(first);
    const QPoint a = inWindow(first, firstLocal);
    const QPoint b = inWindow(second, secondLocal);
    // Carry on from QTest's clock, past any double click it may have begun.
    QTest::lastMouseTimestamp += 1000;
    const int t = QTest::lastMouseTimestamp;
    send(window, a, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, t);
    send(window, a, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, t + 10);
    send(window, b, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, t + ms / 2);
    send(window, b, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, t + ms);
    send(window, b, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, t + ms + 10);
    QTest::lastMouseTimestamp = t + ms + 10 + 1000;
}

// Counts the mouse button events that reach widgets, per kind; the test says
// which widgets count. Watching the application, it sees each event before
// any filter of the widget itself; watching one widget, it sees what the
// filters installed on it after the counter leave over.
class ButtonEventCounter : public QObject
{
public:
    explicit ButtonEventCounter(std::function<bool(const QWidget *)> counts) : m_counts(std::move(counts))
    {
        qApp->installEventFilter(this);
    }
    explicit ButtonEventCounter(QWidget *widget)
        : m_counts([widget](const QWidget *w) { return w == widget; }), m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~ButtonEventCounter() override
    {
        if (!m_widget)
            qApp->removeEventFilter(this);
    }

    int presses = 0;
    int doubleClicks = 0;
    int releases = 0;
    int total() const { return presses + doubleClicks + releases; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !m_counts(widget))
            return false;
        if (type == QEvent::MouseButtonPress)
            ++presses;
        else if (type == QEvent::MouseButtonDblClick)
            ++doubleClicks;
        else
            ++releases;
        return false;
    }

private:
    std::function<bool(const QWidget *)> m_counts;
    QPointer<QWidget> m_widget;
};

} // namespace Pointer
