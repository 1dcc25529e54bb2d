// SPDX-License-Identifier: GPL-3.0-or-later
#include "soakservices.h"

#include "printing/worksheet.h"

#include <QPainter>
#include <QPicture>

namespace Soak {

// Nothing is played; only the count of requests changes.
void CountingSound::play(const QString &)
{
    ++m_plays;
}

// Answers at once with one listed printer, through a future that is already finished.
QFuture<Tovik::PrinterPresence> ListedPrinters::discover()
{
    Tovik::PrinterPresence presence;
    presence.detailedCount = 1;
    presence.lines = {QStringLiteral("Soak Printer")};
    presence.printerFlag = QStringLiteral("1");
    return QtFuture::makeReadyFuture(presence);
}

// The worksheet is painted in a logical window of 11880 by 9090 into a recording that is then
// dropped. The call always reports success.
QFuture<bool> ListedPrinters::print(const Tovik::Worksheet &sheet)
{
    QPicture page;
    QPainter painter(&page);
    painter.setWindow(0, 0, 11880, 9090);
    Tovik::paintWorksheet(painter, sheet);
    painter.end();
    ++m_sheets;
    return QtFuture::makeReadyFuture(true);
}

} // namespace Soak
