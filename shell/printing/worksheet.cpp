// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/worksheet.h"

#include "pictures/art.h"
#include "surface/fonts.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#ifndef TOVIK_WEB_ADDRESS
// With no address defined, the string is empty and paintWorksheet draws no web line.
#define TOVIK_WEB_ADDRESS ""
#endif

namespace Tovik {

namespace {

// Every sheet coordinate is in twips, 1440 to the inch.
constexpr int twipsPerInch = 1440;
// Exercises within a level are 240 twips apart (one sixth of an inch); levels are 1440 twips apart
// (an inch).
constexpr int rowPitch = 240;
constexpr int levelPitch = 1440;
constexpr int firstRowTop = 1560;
constexpr int numberLeft = 7080; // exercise numbers, centred in numberWidth
constexpr int levelLeft = 5880;  // level numbers, likewise
constexpr int numberWidth = 135;
constexpr int gradeLeft = 8040;
constexpr int dateLeft = 9240;

const QColor webBlue(0, 0, 255);

// Text on the sheet is sized in twips, the sheet's own unit, so that it keeps
// its size in points whatever the device's resolution.
QFont arial(qreal points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    // A point is 20 twips, so 14.25 pt becomes a pixel size of 285 in the painter's twip window.
    font.setPixelSize(qRound(points * 20));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

void text(QPainter &painter, const QFont &font, int left, int top, const QString &caption,
          int centredWidth = 0, const QColor &colour = Qt::black)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Centred text sits in a box centredWidth wide and four rows tall, e.g. each number is centred
    // in a 135-twip column.
    if (centredWidth > 0) {
        painter.drawText(QRectF(left, top, centredWidth, rowPitch * 4), Qt::AlignHCenter | Qt::AlignTop,
                         caption);
        return;
    }
    // A label that fits its caption: the text starts at its top left corner.
    painter.drawText(QRectF(left, top, 20000, 4000), Qt::AlignLeft | Qt::AlignTop, caption);
}

} // namespace

// Level and exercise both count from 1: (1,1) gives 1560, and (2,3) gives 1560 + 1440 + 480 =
// 3480.
int worksheetRowTop(int level, int exercise)
{
    return firstRowTop + levelPitch * (level - 1) + rowPitch * (exercise - 1);
}

Worksheet standardWorksheet(const QString &title, const QString &caption)
{
    Worksheet sheet;
    sheet.title = title;
    sheet.caption = caption;
    // 11880 by 9090 twips is 8.25 by about 6.31 inches.
    sheet.size = QSize(11880, 9090);
    sheet.header = QStringLiteral("Level     Exercise     Grade     Date Completed");
    sheet.headerLeft = 5520;
    // 25 rows, level by level, each with exercises 1 to 5.
    for (int level = 1; level <= 5; ++level)
        for (int exercise = 1; exercise <= 5; ++exercise)
            sheet.rows.append({level, exercise, worksheetRowTop(level, exercise)});
    // Each level number lines up with its third exercise row: worksheetRowTop(L, 3) gives 2040 for
    // L = 1 and steps by 1440 after that.
    sheet.levelTops = {2040, 3480, 4920, 6360, 7800};
    sheet.webAddress = QStringLiteral(TOVIK_WEB_ADDRESS);
    return sheet;
}

void paintWorksheet(QPainter &painter, const Worksheet &sheet)
{
    ensureRegularFont();
    // The state is saved and restored so that the render hints, font and pen set here do not carry
    // over into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), sheet.size), Qt::white);

    text(painter, arial(20.25, true), 360, 360, QStringLiteral("Tovik KVR"));
    painter.setFont(arial(20.25, true));
    painter.setPen(Qt::black);
    // The title wraps within 4800 twips; the word-wrap flag lets a long title take more than one
    // line.
    painter.drawText(QRectF(360, 960, 4800, 1400), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     sheet.title);

    const QFont legend = arial(14.25);
    text(painter, legend, 360, 2400, QStringLiteral("Name: ___________"));
    text(painter, legend, 360, 3120, QStringLiteral("Date  : ___________"));
    text(painter, legend, 360, 3840, QStringLiteral("Grade Code:"));
    text(painter, legend, 1200, 4320, QStringLiteral("(+)   correct"));
    text(painter, legend, 1200, 4800, QStringLiteral("(--)   incorrect"));
    text(painter, legend, 1200, 5280, QStringLiteral("(0)   did not attempt"));
    Art::paint(painter, QRectF(840, 5880, 2445, 2655), Art::Picture::WorksheetBoy);
    if (!sheet.webAddress.isEmpty())
        text(painter, legend, 240, 8640, sheet.webAddress, 0, webBlue);

    text(painter, arial(14.25, false, true), sheet.headerLeft, 1080, sheet.header);
    const QFont small = arial(9.75);
    // The level labels are numbered from 1 and centred like the exercise numbers, in their own
    // column.
    for (int level = 0; level < sheet.levelTops.size(); ++level)
        text(painter, small, levelLeft, sheet.levelTops.at(level), QString::number(level + 1), numberWidth);
    for (const WorksheetRow &row : sheet.rows) {
        text(painter, small, numberLeft, row.top, QString::number(row.exercise), numberWidth);
        text(painter, small, gradeLeft, row.top, QStringLiteral("________"));
        text(painter, small, dateLeft, row.top, QStringLiteral("___________________"));
    }
    painter.restore();
}

QRect worksheetViewport(const QPagedPaintDevice &device, QSize sheetTwips)
{
    const qreal dpiX = device.logicalDpiX();
    const qreal dpiY = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    const QRect paper = layout.fullRectPixels(qRound(dpiX));
    const QRect paintable = layout.paintRectPixels(qRound(dpiX));
    // Twips become device pixels: at 600 dpi, 11880 twips gives 4950 px; a sheet larger than the
    // paper is scaled down to fit, keeping its aspect ratio.
    QSizeF size(sheetTwips.width() * dpiX / twipsPerInch, sheetTwips.height() * dpiY / twipsPerInch);
    if (size.width() > paper.width() || size.height() > paper.height())
        size.scale(paper.size(), Qt::KeepAspectRatio);
    const qreal halfInch = dpiY / 2;
    const qreal left = (paper.width() - size.width()) / 2;
    // The sheet is centred across the page, and its top lies at most half an inch down: on tall
    // paper it starts 0.5 inch from the top rather than being centred.
    const qreal top = qMin(halfInch, (paper.height() - size.height()) / 2);
    // The device's origin is the corner of its paintable area, not of the paper.
    return QRectF(QPointF(left, top) - paintable.topLeft(), size).toRect();
}

void printWorksheet(QPainter &painter, const QPagedPaintDevice &device, const Worksheet &sheet)
{
    painter.save();
    // The viewport is in device pixels and the window in twips, so paintWorksheet draws in twips
    // and the painter maps them onto the page.
    painter.setViewport(worksheetViewport(device, sheet.size));
    painter.setWindow(QRect(QPoint(0, 0), sheet.size));
    paintWorksheet(painter, sheet);
    painter.restore();
}

bool printWorksheet(QPagedPaintDevice &device, const Worksheet &sheet)
{
    QPainter painter;
    // A device the painter cannot open gives false; otherwise the result is what end() reports
    // after the one page is drawn.
    if (!painter.begin(&device))
        return false;
    printWorksheet(painter, device, sheet);
    return painter.end();
}

} // namespace Tovik
