// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/discoveryafterfirstframe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Tovik {

// Holds printer discovery back until a given window has painted, then forwards it. Early questions
// share one promised future. An application-wide event filter sees the window's first paint and
// starts the single-shot settle timer, whose timeout calls open(). open() emits opened() and
// answers the promise from one real discovery, or with an empty PrinterPresence when no discovery
// was given.
DiscoveryAfterFirstFrame::DiscoveryAfterFirstFrame(PrinterDiscovery *printers, QObject *parent)
    : QObject(parent), m_printers(printers), m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleMs);
    connect(m_settle, &QTimer::timeout, this, &DiscoveryAfterFirstFrame::open);
}

DiscoveryAfterFirstFrame::~DiscoveryAfterFirstFrame()
{
    stopWatching();
    // An answer still promised ends without a result: no printer is known.
    if (m_promised)
        m_promised->finish();
}

QFuture<PrinterPresence> DiscoveryAfterFirstFrame::discover()
{
    if (m_open)
        return m_printers ? m_printers->discover() : QtFuture::makeReadyFuture(PrinterPresence{});
    // Every caller before opening gets the same future, so several early questions lead to just
    // one discovery.
    if (!m_promised) {
        m_promised = std::make_shared<QPromise<PrinterPresence>>();
        m_promised->start();
    }
    return m_promised->future();
}

void DiscoveryAfterFirstFrame::openAfterFirstPaintOf(QWidget *window)
{
    // Calls after opening or without a window do nothing.
    if (m_open || !window)
        return;
    // Whichever widget of the window paints first: the window itself may be
    // covered all over by its screen and then never painted at all.
    if (!m_watching && qApp) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    m_window = window;
}

void DiscoveryAfterFirstFrame::stopWatching()
{
    if (m_watching && qApp)
        qApp->removeEventFilter(this);
    m_watching = false;
    m_window.clear();
}

bool DiscoveryAfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_window && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == m_window) {
        // Watching stops at the first match, so later paints cannot restart the timer and push
        // opening back; open() follows settleMs (250 ms) later.
        stopWatching();
        m_settle->start();
    }
    return QObject::eventFilter(watched, event);
}

void DiscoveryAfterFirstFrame::open()
{
    if (m_open)
        return;
    m_open = true;
    stopWatching();
    m_settle->stop();
    Q_EMIT opened();
    if (!m_promised)
        return;
    if (!m_printers) {
        m_promised->addResult(PrinterPresence{});
        m_promised->finish();
        m_promised.reset();
        return;
    }
    m_forwarding = new QFutureWatcher<PrinterPresence>(this);
    connect(m_forwarding, &QFutureWatcherBase::finished, this, [this] {
        const QFuture<PrinterPresence> answer = m_forwarding->future();
        // A discovery that ends with no result leaves the promised future without one too.
        if (answer.resultCount() > 0)
            m_promised->addResult(answer.result());
        m_promised->finish();
        m_promised.reset();
    });
    m_forwarding->setFuture(m_printers->discover());
}

} // namespace Tovik
