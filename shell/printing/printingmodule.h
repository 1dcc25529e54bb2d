// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerlines.h"

#include <QObject>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace Tovik {

// What the printing module beside the programs offers. Qt Print Support
// lives there alone, so that loading and relocating it is no part of a
// program's start before its first frame; the printing system is reached
// only after that frame, on the printing worker (SystemPrinting).
//
// The module is a Qt plugin whose root object offers these calls; each
// blocks for as long as the printing system takes to answer.
class PrintingModule
{
public:
    virtual ~PrintingModule() = default;

    // The installed printers, in detail and by name (printerqueries.h).
    virtual PrinterQueryResult queryPrintersDetailed() const = 0;
    virtual PrinterQueryResult queryPrintersBrief() const = 0;
    // One copy on the default printer, without a dialog: `paint` draws the
    // pages on the printer. False when there is no printer to take it, or
    // `paint` fails.
    virtual bool printOnDefaultPrinter(const QString &documentName,
                                       const std::function<bool(QPagedPaintDevice &)> &paint) const = 0;
};

} // namespace Tovik

#define TovikPrintingModule_iid "org.tovik.kvr.PrintingModule/1"
Q_DECLARE_INTERFACE(Tovik::PrintingModule, TovikPrintingModule_iid)
