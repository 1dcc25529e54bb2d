// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Tovik::Bench {

// What one measurement puts on the screen: the bare maximised window that
// Qt gives for nothing, or one program's title or exercise screen in its
// AppWindow.
struct Scenario
{
    enum class Screen { Bare, Title, Exercise };

    QString name; // "bare", "spotrel/title", ...
    Screen screen = Screen::Bare;
    std::function<Program()> program; // empty for the bare window
};

// The bare window first, then each program's title and exercise screen.
const QList<Scenario> &allScenarios();
const Scenario *scenarioNamed(const QString &name);

// One showing of a scenario, from construction of its window to its first
// completed paint. The window stays up until the showing is destroyed.
class Showing
{
public:
    explicit Showing(const Scenario &scenario);
    ~Showing();
    Showing(const Showing &) = delete;
    Showing &operator=(const Showing &) = delete;

    // Processes events until the watched widget has had its first paint and
    // the frame holding it has been flushed. False if that did not happen
    // within the time limit.
    bool waitForFirstPaint(int timeoutMs = 20000);

    // Nanoseconds from just before the window was constructed until
    // waitForFirstPaint() saw the paint completed; -1 before that.
    qint64 elapsedNs() const { return m_elapsedNs; }
    // The same span in CPU time of this process: what the showing costs the
    // machine, and less disturbed than elapsedNs() when others share the CPU.
    qint64 cpuNs() const { return m_cpuNs; }

    // The widget whose paint counts: the bare window, or the program's screen.
    QWidget *watched() const { return m_watched; }

    // Size of the top-level window when its watched widget was first painted,
    // to see whether it was maximised by then.
    QSize paintedWindowSize() const;

private:
    class PaintSpy;

    void watch(QWidget *widget);

    qint64 m_startNs = 0;
    qint64 m_elapsedNs = -1;
    qint64 m_startCpuNs = 0;
    qint64 m_cpuNs = -1;
    Services m_services; // no sound player: the screens stay silent
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PaintSpy> m_spy;
    QPointer<QWidget> m_watched;
};

// Removes what destroyed windows left in the event queue, so that one
// showing's leftovers are not charged to the next.
void settleEvents();

} // namespace Tovik::Bench
