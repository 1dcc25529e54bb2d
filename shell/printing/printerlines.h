// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace Tovik {

// One printer as the printing system describes it.
struct PrinterDescription
{
    QString name;
    QString server;         // print server or location; empty for a local printer
    quint32 attributes = 0; // PrinterAttribute bits
    quint32 flags = 0;      // PrinterFlag bits
    QString description;
};

// What a printer is and how it is reached (the detailed query).
namespace PrinterAttribute {
enum : quint32 {
    Queued = 0x1,
    Direct = 0x2,
    Default = 0x4,
    Shared = 0x8,
    Network = 0x10,
    Local = 0x40,
    WorkOffline = 0x400,
    Bidirectional = 0x800,
};
}

// How a printer is listed (the brief query).
namespace PrinterFlag {
enum : quint32 {
    Expand = 0x4000,
    Enumerable = 0x8000,
    Icon1 = 0x10000,
    Icon2 = 0x20000,
    Icon3 = 0x40000,
    Icon8 = 0x800000, // a printer rather than a container of printers
};
}

// The answer to one query of the installed printers; nothing when the query failed.
using PrinterQueryResult = std::optional<QList<PrinterDescription>>;

inline const QString printerQueryError = QStringLiteral("Error enumerating printers.");

// The words of the set bits, each followed by one blank, in a fixed order.
QString attributeWords(quint32 attributes);
QString flagWords(quint32 flags);

// Fill a printer list the way a list box is filled: emptied first, then one
// line per printer (name, tab, server, tab, attribute words; or name, tab,
// flag words, tab, description), or the error line when the query failed.
// Each returns the number of printers the query reported.
qint32 listDetailed(const PrinterQueryResult &detailed, QStringList &list);
qint32 listBrief(const PrinterQueryResult &brief, QStringList &list);

// What a screen learns from printer discovery.
struct PrinterPresence
{
    qint32 detailedCount = 0;
    qint32 briefCount = 0;
    QStringList lines;   // what the brief query, run last over the same list, left in it
    QString printerFlag; // "1" when either count is above 0, else empty

    bool hasPrinter() const { return !printerFlag.isEmpty(); }
};

// Both queries in order, their lines in one list.
PrinterPresence printerPresence(const PrinterQueryResult &detailed, const PrinterQueryResult &brief);

} // namespace Tovik
