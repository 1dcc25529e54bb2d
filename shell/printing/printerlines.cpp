// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printerlines.h"

#include <utility>

namespace Tovik {

namespace {

using Word = std::pair<quint32, const char *>;

// Turns printer query results into tab-separated text lines and counts for a PrinterPresence.
// wordsOf builds a label from a bit set by appending, in table order, the space-ended word of each
// set bit, and attributeWords and flagWords apply it to fixed tables. listDetailed and listBrief
// write one line per printer, or the error text with a count of 0 when the query gave no result.
QString wordsOf(quint32 bits, std::initializer_list<Word> table)
{
    QString words;
    for (const Word &word : table)
        if (bits & word.first)
            words += QLatin1String(word.second);
    return words;
}

const QChar tab(u'\t');

} // namespace

QString attributeWords(quint32 attributes)
{
    using namespace PrinterAttribute;
    // Attributes holding Default and Network give "default net ", with a trailing space, because
    // words come in table order.
    return wordsOf(attributes, {{Default, "default "},
                                {Direct, "direct "},
                                {Bidirectional, "bidirectional "},
                                {Local, "local "},
                                {Network, "net "},
                                {Queued, "queued "},
                                {Shared, "shared "},
                                {WorkOffline, "offline "}});
}

QString flagWords(quint32 flags)
{
    using namespace PrinterFlag;
    return wordsOf(flags, {{Enumerable, "enumerable "},
                           {Expand, "expand "},
                           {Icon1, "icon1 "},
                           {Icon2, "icon2 "},
                           {Icon3, "icon3 "},
                           {Icon8, "icon8 "}});
}

qint32 listDetailed(const PrinterQueryResult &detailed, QStringList &list)
{
    list.clear();
    if (!detailed) {
        list.append(printerQueryError);
        return 0;
    }
    for (const PrinterDescription &printer : *detailed)
        list.append(printer.name + tab + printer.server + tab + attributeWords(printer.attributes));
    // The count is the number of printers in the result, so an empty but successful query gives 0
    // with no printer lines.
    return qint32(detailed->size());
}

qint32 listBrief(const PrinterQueryResult &brief, QStringList &list)
{
    list.clear();
    if (!brief) {
        list.append(printerQueryError);
        return 0;
    }
    for (const PrinterDescription &printer : *brief)
        list.append(printer.name + tab + flagWords(printer.flags) + tab + printer.description);
    return qint32(brief->size());
}

PrinterPresence printerPresence(const PrinterQueryResult &detailed, const PrinterQueryResult &brief)
{
    PrinterPresence presence;
    presence.detailedCount = listDetailed(detailed, presence.lines);
    presence.briefCount = listBrief(brief, presence.lines);
    // A printer found by either query sets the flag: a failed detailed query (0) and a brief one
    // listing 2 still give "1". With none found, the flag stays as PrinterPresence starts it.
    if (presence.detailedCount > 0 || presence.briefCount > 0)
        presence.printerFlag = QString::number(1);
    return presence;
}

} // namespace Tovik
