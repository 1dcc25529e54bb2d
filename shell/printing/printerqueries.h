// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerlines.h"

namespace Tovik {

// The installed printers as Qt Print Support reports them (CUPS here, the
// spooler on Windows). Both block for as long as the printing system takes
// to answer: never call them on the user-interface thread.

// Every printer with its location and what it is: default, local or
// network, queued, offline when its queue is stopped.
PrinterQueryResult queryPrintersDetailed();

// Every printer by name, marked as a printer, with its description.
PrinterQueryResult queryPrintersBrief();

} // namespace Tovik
