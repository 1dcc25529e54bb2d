// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printerqueries.h"

#include <QPrinterInfo>

namespace Tovik {

// Qt reports no failure of its own: a printing system it cannot reach simply
// lists no printers.

PrinterQueryResult queryPrintersDetailed()
{
    QList<PrinterDescription> printers;
    const QList<QPrinterInfo> found = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &info : found) {
        PrinterDescription printer;
        printer.name = info.printerName();
        printer.server = info.location();
        // Every printer of the system is reached through its queue.
        printer.attributes = PrinterAttribute::Queued;
        printer.attributes |= info.isRemote() ? PrinterAttribute::Network : PrinterAttribute::Local;
        if (info.isDefault())
            printer.attributes |= PrinterAttribute::Default;
        if (info.state() == QPrinter::Aborted)
            printer.attributes |= PrinterAttribute::WorkOffline;
        printer.description = info.description();
        printers.append(printer);
    }
    return printers;
}

PrinterQueryResult queryPrintersBrief()
{
    QList<PrinterDescription> printers;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString &name : names) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        PrinterDescription printer;
        printer.name = name;
        printer.flags = PrinterFlag::Icon8;
        printer.description = info.description().isEmpty() ? info.makeAndModel() : info.description();
        printers.append(printer);
    }
    return printers;
}

} // namespace Tovik
