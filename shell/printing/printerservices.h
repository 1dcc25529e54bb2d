// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerlines.h"
#include "printing/worksheet.h"

#include <QFuture>

namespace Tovik {

// Finds out which printers are installed. The printing system may take its
// time (a print server that never answers keeps it waiting), so the answer
// comes later, in the future; asking never blocks.
class PrinterDiscovery
{
public:
    virtual ~PrinterDiscovery() = default;
    virtual QFuture<PrinterPresence> discover() = 0;
};

// Prints one copy of a worksheet on the default printer, without a dialog.
// Returns at once; the future tells whether the job was handed over.
class WorksheetPrinter
{
public:
    virtual ~WorksheetPrinter() = default;
    virtual QFuture<bool> print(const Worksheet &sheet) = 0;
};

} // namespace Tovik
