// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: a Qt plugin whose root object offers the printing
// system's calls (PrintingModule).
#include "printing/printerqueries.h"
#include "printing/printingmodule.h"

#include <QObject>
#include <QPrinter>
#include <QtPlugin>

namespace {

class PrintingPlugin : public QObject, public Tovik::PrintingModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TovikPrintingModule_iid)
    Q_INTERFACES(Tovik::PrintingModule)

public:
    Tovik::PrinterQueryResult queryPrintersDetailed() const override { return Tovik::queryPrintersDetailed(); }
    Tovik::PrinterQueryResult queryPrintersBrief() const override { return Tovik::queryPrintersBrief(); }

    bool printOnDefaultPrinter(const QString &documentName,
                               const std::function<bool(QPagedPaintDevice &)> &paint) const override
    {
        QPrinter printer(QPrinter::HighResolution);
        // Without any printer Qt falls back to writing a file, and there is
        // no file to write: the job is refused rather than sent nowhere.
        if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
            return false;
        printer.setCopyCount(1);
        printer.setDocName(documentName);
        return paint(printer);
    }
};

} // namespace

#include "printingmodule.moc"
