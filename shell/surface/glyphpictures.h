// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>

#include <memory>

class QGlyphRun;
class QPainter;
class QPointF;
class QRect;
class QString;

namespace Tovik {

// Draws large text from pictures of its glyphs.
//
// Qt keeps a picture of every glyph up to 64 device pixels and draws larger
// ones from their outlines on every paint; at 3840x2160 nearly all of our
// text is larger than that, and filling outlines makes a box of text slow to
// repaint.
// This cache fills each large glyph's outline once per size, colour and
// quarter-pixel position across, as the outline path would, and copies the
// picture afterwards; the outline itself is read from the face once for all
// sizes. As in Qt's own glyph pictures, a glyph stands on a whole pixel
// down: the baseline moves by half a pixel at most, and a line of text has
// one picture per glyph and quarter pixel however its lines fall. Smaller
// glyphs, decorated runs and transformations other than moving and uniform
// scaling go to Qt as before.
class GlyphPictures
{
public:
    // Above this size in device pixels Qt draws glyphs from outlines.
    static constexpr qreal largestQtPicture = 64;
    // Glyphs are placed to a quarter of a pixel across, to a whole one down.
    static constexpr int stepsPerPixel = 4;

    explicit GlyphPictures(qint64 maxBytes = 16 * 1024 * 1024);

    // The one every widget of the GUI thread shares, emptied with the application.
    static GlyphPictures &shared();

    // Draws `run` (positions relative to `origin`, in the painter's
    // coordinates) in `colour`.
    void draw(QPainter &painter, const QPointF &origin, const QGlyphRun &run, const QColor &colour);

    // Whether `run` drawn by `painter` would come from pictures.
    static bool takesPictures(const QPainter &painter, const QGlyphRun &run);

    // Draws text in the painter's font as QPainter::drawText(area, flags,
    // text) lays it out, on one line or wrapped at word boundaries, its
    // glyphs copied from the shared pictures; false (nothing drawn) where
    // that would not be the same: glyphs Qt keeps pictures of itself,
    // right-aligned or justified text, line breaks and tabs.
    static bool drawText(QPainter &painter, const QRect &area, int flags, const QString &text,
                         const QColor &colour);

    // Pictures drawn so far (not only those still kept), and the bytes kept.
    qint64 picturesDrawn() const { return m_drawn; }
    // Glyphs drawn from pictures so far, each time one was.
    qint64 glyphsCopied() const { return m_copied; }
    qint64 bytesKept() const { return qint64(m_pictures.totalCost()) * 1024; }
    // Outlines taken from a font so far. Qt reads a glyph's outline from the
    // face unscaled and scales it, so one outline serves every size: the
    // same to within FreeType's rounding (1/60 of a pixel at 150 pixels).
    qint64 outlinesLoaded() const { return m_outlinesLoaded; }

private:
    struct Key
    {
        QRawFont font;
        quint32 glyph;
        int scale;  // device pixels per 1024 logical ones
        int offset; // quarter pixels right of the whole pixel the glyph stands on
        QRgb colour;
        bool operator==(const Key &other) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    struct Picture
    {
        QImage image;
        QPoint topLeft; // of the image, from the glyph's origin on a whole pixel
    };

    const Picture *picture(const Key &key, qreal scale);
    // The glyph's outline at the font's size.
    QPainterPath outline(const QRawFont &font, quint32 glyph);

    // Outlines at a size of one pixel, by face (its names, weight, style
    // and header table) and glyph.
    QHash<QPair<QByteArray, quint32>, QPainterPath> m_outlines;
    qint64 m_outlinesLoaded = 0;
    QCache<Key, Picture> m_pictures; // cost in KiB
    std::unique_ptr<Picture> m_oversized;
    qint64 m_drawn = 0;
    qint64 m_copied = 0;
};

} // namespace Tovik
