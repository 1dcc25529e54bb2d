// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerservices.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPromise>

#include <memory>

class QTimer;
class QWidget;

namespace Tovik {

// Printer discovery that leaves the printing system alone until the program's
// first frame is on the display. Starting it (loading the print plugin,
// connecting to the print server, a worker thread) costs memory and CPU time
// that the first screen would otherwise wait for, and its answer is needed
// only later: the print icon shows at the end of the title animation, or on
// the exercise screen whenever the answer arrives. Whoever asks before that
// gets a future that the one real discovery answers once it has run.
class DiscoveryAfterFirstFrame : public QObject, public PrinterDiscovery
{
    Q_OBJECT

public:
    explicit DiscoveryAfterFirstFrame(PrinterDiscovery *printers, QObject *parent = nullptr);
    ~DiscoveryAfterFirstFrame() override;

    QFuture<PrinterPresence> discover() override;

    // Opens a moment (settleMs) after window has painted its first frame:
    // the window system still has to take in and show that frame, and on a
    // machine with few cores the printing system's start and the sound
    // module's loading would hold it up.
    void openAfterFirstPaintOf(QWidget *window);
    static constexpr int settleMs = 250;
    // Runs from the first paint until open().
    QTimer *settleTimer() const { return m_settle; }
    // From now on every question goes straight to the printing system; one
    // asked before is passed on now.
    void open();
    bool isOpen() const { return m_open; }

Q_SIGNALS:
    // The first frame is out and the printing system open: the moment for
    // other work put off until then.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWatching();

    PrinterDiscovery *m_printers; // not owned; may be null: no printer is ever found
    bool m_open = false;
    bool m_watching = false; // the application's event filter is in place
    QPointer<QWidget> m_window;
    QTimer *m_settle;
    // The answer promised to those who asked before opening.
    std::shared_ptr<QPromise<PrinterPresence>> m_promised;
    QFutureWatcher<PrinterPresence> *m_forwarding = nullptr;
};

} // namespace Tovik
