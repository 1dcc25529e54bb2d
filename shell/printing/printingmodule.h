// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerlines.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace Tovik {

// What the printing module beside the programs offers. Qt Print Support
// lives there alone: linked into the programs, it cost each of them about
// 2 ms before its first frame, and the printing system is reached only
// after that frame, on the printing worker (SystemPrinting).
//
// The module's one entry point returns these calls; each blocks for as long
// as the printing system takes to answer.
struct PrintingModule
{
    static constexpr const char *EntryPoint = "tovikPrintingV1";

    // The installed printers, in detail and by name (printerqueries.h).
    PrinterQueryResult (*queryPrintersDetailed)();
    PrinterQueryResult (*queryPrintersBrief)();
    // One copy on the default printer, without a dialog: `paint` draws the
    // pages on the printer. False when there is no printer to take it, or
    // `paint` fails.
    bool (*printOnDefaultPrinter)(const QString &documentName,
                                  const std::function<bool(QPagedPaintDevice &)> &paint);
};

} // namespace Tovik
