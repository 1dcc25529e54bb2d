// SPDX-License-Identifier: GPL-3.0-or-later
#include "gappicture.h"

#include "gapwisecontent.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>

namespace Gapwise {

namespace {

constexpr QSize sizes[levelCount] = {{285, 170}, {285, 240}, {285, 300}, {285, 370}, {470, 400}};
constexpr QRect boxes[levelCount] = {QRect(4440, 2520, 4275, 2550), QRect(4440, 2040, 4275, 3600),
                                     QRect(4440, 1560, 4275, 4500), QRect(4440, 1080, 4275, 5550),
                                     QRect(3240, 960, 6450, 5760)};

// Capitals and digits: the fewer the rows, the larger the characters. Every
// row keeps the same gap between the drawn shapes of neighbouring characters,
// whatever their widths, so a wide W does not crowd its neighbours and a
// narrow 1 leaves no hole; the gap shrinks only where a row would not fit.
constexpr int characterPixels[passageLevel] = {30, 28, 26, 26};
constexpr qreal characterGap = 0.62; // times the cap height
constexpr qreal characterMargin = 8; // at each side of the widest row
// The passages: about five lines each.
constexpr int passagePixels = 27;
constexpr qreal passageMargin = 14;

QFont pictureFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixels);
    // Unhinted outlines scale evenly, so the layout holds at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The band of the upper half that holds the items. Moved down by half the
// picture's height it lies wholly below the rule, in the same place in the
// lower half.
qreal bandTop()
{
    return ruleThickness / 2;
}

qreal bandHeight(const QSizeF &size)
{
    return size.height() / 2 - ruleThickness;
}

// The drawn shape of a character set at the origin.
QRectF inkBox(const QFont &font, const QString &text)
{
    QPainterPath path;
    path.addText(QPointF(), font, text);
    return path.boundingRect();
}

void layOutCharacters(PictureLayout &layout, const QList<QList<PictureItem>> &rows)
{
    const QFontMetricsF metrics(layout.font);
    const qreal slot = bandHeight(layout.size) / qMax<qsizetype>(1, rows.size());
    QList<QList<QRectF>> inks;
    qreal gap = metrics.capHeight() * characterGap;
    for (const QList<PictureItem> &row : rows) {
        QList<QRectF> boxes;
        qreal inked = 0;
        for (const PictureItem &item : row) {
            boxes.append(inkBox(layout.font, item.text));
            inked += boxes.last().width();
        }
        if (row.size() > 1)
            gap = qMin(gap, (layout.size.width() - 2 * characterMargin - inked) / qreal(row.size() - 1));
        inks.append(boxes);
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<PictureItem> &row = rows.at(r);
        const QList<QRectF> &boxes = inks.at(r);
        qreal width = gap * qMax<qsizetype>(0, row.size() - 1);
        for (const QRectF &box : boxes)
            width += box.width();
        const qreal top = bandTop() + slot * r;
        const qreal baseline = std::round(top + (slot + metrics.capHeight()) / 2);
        qreal x = (layout.size.width() - width) / 2;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QRectF &ink = boxes.at(i);
            // The cell is the character's own width: a left-out character
            // leaves exactly its space.
            const QRectF cell(x, top, ink.width(), slot);
            // On a whole pixel, where glyphs come out alike in both halves.
            const qreal originX = std::round(x - ink.left());
            layout.cells.append({row.at(i).text, cell, QPointF(originX, baseline), row.at(i).missing});
            x += ink.width() + gap;
        }
    }
}

// Where the lines of a passage begin (the last entry is the word count).
// Lines are set flush left with one blank between words, so that every gap
// is alike and only the space of a word left out stands out; no left-out
// word starts or ends a line, where its space would read as an indent or a
// short line. Among such breaks the one that spreads the spare room most
// evenly over the lines wins; a last line of one short word is avoided too.
// Unless strict, left-out words may end up at a line's ends (content that
// allows nothing else still gets set).
QList<qsizetype> breakLines(const QList<qreal> &advances, const QList<bool> &missing, qreal space,
                            qreal width, bool strict)
{
    const qsizetype n = advances.size();
    constexpr qreal unreachable = std::numeric_limits<qreal>::max();
    // best[i]: least cost of setting words i.. ; next[i]: where the line
    // beginning at word i ends.
    QList<qreal> best(n + 1, unreachable);
    QList<qsizetype> next(n + 1, n);
    best[n] = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (strict && missing.at(i))
            continue;
        qreal used = -space;
        for (qsizetype j = i; j < n; ++j) {
            used += space + advances.at(j);
            if (used > width && j > i)
                break;
            if ((strict && missing.at(j)) || best.at(j + 1) == unreachable)
                continue;
            const qreal slack = qMax<qreal>(0, width - used);
            const qreal shortLast = qMax<qreal>(0, width / 3 - used);
            const qreal cost = (j == n - 1 ? 4 * shortLast * shortLast : slack * slack) + width * width / 4;
            if (cost + best.at(j + 1) < best.at(i)) {
                best[i] = cost + best.at(j + 1);
                next[i] = j + 1;
            }
        }
    }
    if (n > 0 && best.at(0) == unreachable)
        return {};
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < n; i = next.at(i))
        starts.append(i);
    starts.append(n);
    return starts;
}

void layOutPassage(PictureLayout &layout, const QList<PictureItem> &words)
{
    const QFontMetricsF metrics(layout.font);
    const qreal width = layout.size.width() - 2 * passageMargin;
    const qreal space = metrics.horizontalAdvance(u' ');
    QList<qreal> advances;
    QList<bool> missing;
    for (const PictureItem &word : words) {
        advances.append(metrics.horizontalAdvance(word.text));
        missing.append(word.missing);
    }
    QList<qsizetype> lineStarts = breakLines(advances, missing, space, width, true);
    if (lineStarts.isEmpty())
        lineStarts = breakLines(advances, missing, space, width, false);
    const qsizetype lines = lineStarts.size() - 1;
    const qreal lineHeight = metrics.lineSpacing();
    const qreal top = bandTop() + (bandHeight(layout.size) - lineHeight * lines) / 2;
    const qreal ascent = (lineHeight - metrics.height()) / 2 + metrics.ascent();
    for (qsizetype line = 0; line < lines; ++line) {
        qreal x = passageMargin;
        const qreal y = top + lineHeight * line;
        for (qsizetype i = lineStarts.at(line); i < lineStarts.at(line + 1); ++i) {
            layout.cells.append({words.at(i).text, QRectF(x, y, advances.at(i), lineHeight),
                                 QPointF(x, y + ascent), words.at(i).missing});
            x += advances.at(i) + space;
        }
    }
}

// The digit zero carries a short stroke across its middle, so that it cannot
// be taken for the capital O that stands beside it in some rows.
void drawZeroStroke(QPainter &painter, const PictureCell &cell, const QFont &font)
{
    // Measured at the origin and moved: alike in both halves.
    QPainterPath glyph;
    glyph.addText(QPointF(), font, cell.text);
    const QRectF ink = glyph.boundingRect().translated(cell.origin);
    QPen pen(Qt::black, ink.width() * 0.16, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(ink.left() + ink.width() * 0.34, ink.bottom() - ink.height() * 0.3),
                     QPointF(ink.right() - ink.width() * 0.34, ink.top() + ink.height() * 0.3));
}

} // namespace

QSize pictureSize(qint16 level)
{
    return level >= 0 && level < levelCount ? sizes[level] : QSize();
}

QRect pictureBox(qint16 level)
{
    return level >= 0 && level < levelCount ? boxes[level] : QRect();
}

PictureLayout pictureLayout(qint16 level, qint16 exercise)
{
    PictureLayout layout;
    if (!isPosition(level, exercise))
        return layout;
    layout.size = pictureSize(level);
    layout.lowerOffset = layout.size.height() / 2;
    layout.rule = QRectF(0, (layout.size.height() - ruleThickness) / 2, layout.size.width(), ruleThickness);
    const QList<QList<PictureItem>> items = pictureItems(level, exercise);
    if (level == passageLevel) {
        layout.font = pictureFont(passagePixels);
        layOutPassage(layout, items.value(0));
    } else {
        layout.font = pictureFont(characterPixels[level]);
        layOutCharacters(layout, items);
    }
    return layout;
}

void paintPicture(QPainter &painter, const QRectF &target, const PictureLayout &layout)
{
    if (layout.size.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.fillRect(target, Qt::white);

    QTransform toTarget;
    toTarget.translate(target.left(), target.top());
    toTarget.scale(target.width() / layout.size.width(), target.height() / layout.size.height());

    // The rule on whole device pixels, at least one pixel thick.
    const QTransform toDevice = toTarget * painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(layout.rule);
    const qreal top = qRound(onDevice.top());
    const qreal thickness = qMax(1, qRound(onDevice.height()));
    const QRectF ruleOnDevice(qRound(onDevice.left()), top,
                              qRound(onDevice.right()) - qRound(onDevice.left()), thickness);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(painter.deviceTransform().inverted().mapRect(ruleOnDevice), ruleColour);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setTransform(toTarget, true);
    painter.setFont(layout.font);
    for (int half = 0; half < 2; ++half) {
        const QPointF shift(0, half * layout.lowerOffset);
        for (const PictureCell &cell : layout.cells) {
            if (half == 1 && cell.missing)
                continue;
            PictureCell placed = cell;
            placed.origin += shift;
            painter.setPen(Qt::black);
            painter.drawText(placed.origin, placed.text);
            if (placed.text == QLatin1String("0"))
                drawZeroStroke(painter, placed, layout.font);
        }
    }
    painter.restore();
}

GapPicture::GapPicture(qint16 level, qint16 exercise, QWidget *parent)
    : QWidget(parent), m_level(level), m_exercise(exercise)
{
    setObjectName(QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QStringList above;
    QStringList below;
    for (const QList<PictureItem> &row : pictureItems(level, exercise)) {
        for (const PictureItem &item : row) {
            above.append(item.text);
            below.append(item.missing ? QStringLiteral("_") : item.text);
        }
    }
    setAccessibleName(above.join(u' '));
    setAccessibleDescription(QStringLiteral("Below the line: ") + below.join(u' '));
}

const PictureLayout &GapPicture::layout() const
{
    if (!m_layout)
        m_layout = pictureLayout(m_level, m_exercise);
    return *m_layout;
}

void GapPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, QRectF(rect()), layout());
}

} // namespace Gapwise
