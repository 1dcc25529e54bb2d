// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace Tovik {

// One row of the progress table: the exercise it stands for (both counted
// from 1) and its top on the sheet, in twips.
struct WorksheetRow
{
    int level = 0;
    int exercise = 0;
    int top = 0;
};

// The one-page progress sheet of a program: everything on it is fixed, so
// two prints of it are always the same.
struct Worksheet
{
    QString title;   // the program's name under "Tovik KVR"
    QString caption; // the print job's name
    QString header;  // caption of the table's header
    int headerLeft = 0;
    QSize size; // twips
    QList<WorksheetRow> rows;
    QList<int> levelTops; // top of each level's number, level 1 first
    QString webAddress;   // printed at the foot when not empty
};

// The sheet of a program of five levels with five exercises each, under the
// given title and print job name; a program changes what differs on its own.
Worksheet standardWorksheet(const QString &title, const QString &caption);

// The top of an exercise's row in the standard table (both counted from 1).
int worksheetRowTop(int level, int exercise);

// Paints the sheet with the painter's window in twips (0, 0 the sheet's top
// left corner).
void paintWorksheet(QPainter &painter, const Worksheet &sheet);

// Where the sheet lands on a page, in the device's coordinates: at its true
// size, centred across the paper and half an inch from its top; shrunk to fit
// only on paper smaller than the sheet.
QRect worksheetViewport(const QPagedPaintDevice &device, QSize sheetTwips);

// One page with the sheet on it: the painter must be active on the device.
void printWorksheet(QPainter &painter, const QPagedPaintDevice &device, const Worksheet &sheet);

// The whole job on a device of its own; false when the device takes no
// painting (a printer that is gone, a file that cannot be written).
bool printWorksheet(QPagedPaintDevice &device, const Worksheet &sheet);

} // namespace Tovik
