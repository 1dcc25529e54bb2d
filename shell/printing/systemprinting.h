// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerservices.h"

#include <QString>

#include <chrono>
#include <memory>

namespace Tovik {

// The system's own printers, through Qt Print Support in the printing module
// (PrintingModule): discovery and the printing of the worksheet both run on a
// worker thread, one job after the other, so that a printing system that is
// slow to answer, or never answers, never holds up the screens. The worker
// loads the module with its first job. Without a usable module every query
// fails (the screens show the error line) and no worksheet is printed, with
// one warning; the program goes on working.
//
// The worker is a plain thread that nobody joins: a call into the printing
// system cannot be interrupted, and a thread pool would wait for it when it
// is destroyed (the global one at application exit), which is exactly the
// wait this is here to avoid.
class SystemPrinting : public PrinterDiscovery, public WorksheetPrinter
{
public:
    explicit SystemPrinting(const QString &modulePath = besideProgram());
    // Returns at once; work still running finishes (or stays stuck) on its own.
    ~SystemPrinting() override;

    // While one discovery is under way, every caller shares its answer.
    QFuture<PrinterPresence> discover() override;
    QFuture<bool> print(const Worksheet &sheet) override;

    // Waits up to the timeout for the print jobs handed in so far; true when
    // none is left.
    bool waitForPrints(std::chrono::milliseconds timeout);
    // Waits up to the timeout until no work at all is left; true when none is.
    bool waitForIdle(std::chrono::milliseconds timeout);

    // The module in the program's own folder (its modules/ folder).
    static QString besideProgram();

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
    QFuture<PrinterPresence> m_discovery;
};

} // namespace Tovik
