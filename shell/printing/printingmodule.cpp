// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module's one entry point (PrintingModule::EntryPoint).
#include "printing/printerqueries.h"
#include "printing/printingmodule.h"

#include <QPrinter>

namespace {

bool printOnDefaultPrinter(const QString &documentName, const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without any printer Qt falls back to writing a file, and there is no
    // file to write: the job is refused rather than sent nowhere.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return false;
    printer.setCopyCount(1);
    printer.setDocName(documentName);
    return paint(printer);
}

} // namespace

extern "C" Q_DECL_EXPORT const Tovik::PrintingModule *tovikPrintingV1()
{
    static const Tovik::PrintingModule module{&Tovik::queryPrintersDetailed, &Tovik::queryPrintersBrief,
                                              &printOnDefaultPrinter};
    return &module;
}
