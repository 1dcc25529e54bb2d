// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/glyphpictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>

#include <cmath>
#include <optional>

namespace Tovik {

namespace {

// The uniform scale from the painter's coordinates to device pixels, or
// nothing if the painter also rotates, shears or stretches.
std::optional<qreal> uniformScale(const QTransform &toDevice)
{
    if (toDevice.type() > QTransform::TxScale)
        return std::nullopt;
    const qreal scale = toDevice.m11();
    if (!(scale > 0) || !qFuzzyCompare(scale, toDevice.m22()))
        return std::nullopt;
    return scale;
}

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

size_t qHash(const GlyphPictures::Key &key, size_t seed)
{
    return qHashMulti(seed, key.font, key.glyph, key.scale, key.offset, key.colour);
}

GlyphPictures::GlyphPictures(qint64 maxBytes) : m_pictures(qMax<qint64>(1, maxBytes / 1024)) {}

GlyphPictures &GlyphPictures::shared()
{
    // Its keys hold fonts, which must go before the application does.
    static std::optional<GlyphPictures> pictures;
    if (!pictures) {
        pictures.emplace();
        qAddPostRoutine([] { pictures.reset(); });
    }
    return *pictures;
}

bool GlyphPictures::takesPictures(const QPainter &painter, const QGlyphRun &run)
{
    if (run.underline() || run.overline() || run.strikeOut())
        return false;
    const std::optional<qreal> scale = uniformScale(painter.deviceTransform());
    return scale && run.rawFont().pixelSize() * *scale > largestQtPicture;
}

QPainterPath GlyphPictures::outline(const QRawFont &font, quint32 glyph)
{
    const qreal size = font.pixelSize();
    if (!(size > 0))
        return font.pathForGlyph(glyph);
    // Two files may share a name but not their header, which holds the
    // face's checksum and dates; weight and style tell a face emboldened or
    // slanted by FreeType from the face itself.
    QByteArray face = font.familyName().toUtf8();
    face += '|' + font.styleName().toUtf8() + '|' + QByteArray::number(font.weight()) + '|' +
            QByteArray::number(int(font.style())) + '|' + font.fontTable("head");
    const QPair<QByteArray, quint32> key(face, glyph);
    auto found = m_outlines.constFind(key);
    if (found == m_outlines.cend()) {
        // A few faces of a hundred glyphs or so are all the programs use.
        if (m_outlines.size() >= 4096)
            m_outlines.clear();
        ++m_outlinesLoaded;
        found =
            m_outlines.insert(key, QTransform::fromScale(1 / size, 1 / size).map(font.pathForGlyph(glyph)));
    }
    return QTransform::fromScale(size, size).map(*found);
}

const GlyphPictures::Picture *GlyphPictures::picture(const Key &key, qreal scale)
{
    if (const Picture *kept = m_pictures.object(key))
        return kept;
    auto made = std::make_unique<Picture>();
    const QPointF within(qreal(key.offset) / stepsPerPixel, 0);
    QPainterPath outline = this->outline(key.font, key.glyph);
    const QRectF bounds = QTransform::fromScale(scale, scale).mapRect(outline.boundingRect());
    const QRect box = bounds.translated(within).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!bounds.isEmpty()) {
        made->image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        made->image.fill(Qt::transparent);
        made->topLeft = box.topLeft();
        outline.setFillRule(Qt::WindingFill);
        QPainter painter(&made->image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(within - box.topLeft());
        painter.scale(scale, scale);
        painter.fillPath(outline, QColor::fromRgba(key.colour));
    }
    ++m_drawn;
    const qsizetype kib = qMax<qsizetype>(1, made->image.sizeInBytes() / 1024);
    if (kib > m_pictures.maxCost()) {
        // Larger than the whole cache: drawn, and dropped with the next one.
        m_oversized = std::move(made);
        return m_oversized.get();
    }
    Picture *stored = made.get();
    m_pictures.insert(key, made.release(), kib);
    return stored;
}

void GlyphPictures::draw(QPainter &painter, const QPointF &origin, const QGlyphRun &run, const QColor &colour)
{
    if (!takesPictures(painter, run)) {
        painter.save();
        painter.setPen(colour);
        painter.drawGlyphRun(origin, run);
        painter.restore();
        return;
    }
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    painter.save();
    // Undo every scaling, the device's own pixel ratio included, so that
    // each picture lands pixel for pixel.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QPointF at = toDevice.map(origin + positions.at(i));
        const int steps = int(std::lround(at.x() * stepsPerPixel));
        const QPoint whole(floorDiv(steps, stepsPerPixel), int(std::lround(at.y())));
        const Key key{run.rawFont(), glyphs.at(i), int(std::lround(scale * 1024)),
                      steps - whole.x() * stepsPerPixel, colour.rgba()};
        const Picture *shown = picture(key, scale);
        if (!shown->image.isNull())
            painter.drawImage(whole + shown->topLeft, shown->image);
        ++m_copied;
    }
    painter.restore();
}

bool GlyphPictures::drawText(QPainter &painter, const QRect &area, int flags, const QString &text,
                             const QColor &colour)
{
    if (text.isEmpty() || (flags & (Qt::AlignRight | Qt::AlignJustify)) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t')) ||
        text.contains(QChar::LineSeparator) || text.contains(QChar::ParagraphSeparator))
        return false;
    // The lines as QPainter::drawText() lays them out: wrapped at the
    // area's width or not at all, each on a whole pixel down, one leading
    // apart, each placed across by the alignment and the block down.
    const bool wrap = flags & Qt::TextWordWrap;
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(painter.font(), painter.device()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? qMax<qreal>(0, area.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return false;
    for (int i = 0; i < layout.lineCount(); ++i) {
        for (const QGlyphRun &run : layout.lineAt(i).glyphRuns()) {
            if (!takesPictures(painter, run))
                return false;
        }
    }
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    GlyphPictures &pictures = shared();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal left = (flags & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        for (const QGlyphRun &run : line.glyphRuns())
            pictures.draw(painter, QPointF(area.x() + left, area.y() + top), run, colour);
    }
    painter.restore();
    return true;
}

} // namespace Tovik
