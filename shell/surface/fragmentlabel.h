// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

namespace Tovik {

class FragmentCache;

// A label of plain text that draws its large glyphs from GlyphPictures and,
// given a cache, itself from a picture of its whole look rendered ahead.
//
// Passage fragments, and the screens' captions, are drawn far larger than the
// glyph sizes that Qt keeps rendered; Qt fills every outline again on each
// paint. A page with Try Again over it, a letter turning red, a window
// uncovered or resized repaints dozens of these labels, and copying pictures
// is the cheapest way to do it. The label's picture is keyed by everything
// that decides its look, so a change of text, font, colour, size or device
// pixel ratio needs a new one. Until the picture of its present look is
// rendered (prepare(), which the screen calls when it has a moment to
// itself), or where there is no cache, the label draws its text straight
// onto the screen: a new picture costs more than that at the moment it is
// needed (it is filled before the text goes on it, and then copied). It is
// drawn as QLabel draws plain text, on one line or wrapped at word
// boundaries; a label set up otherwise paints itself as QLabel does.
class FragmentLabel : public QLabel
{
    Q_OBJECT
public:
    // Without a cache the label keeps no picture of itself.
    FragmentLabel(const QString &text, FragmentCache *cache, QWidget *parent = nullptr);

    // Renders the picture of the label's present look now, unless it is kept
    // already, so that the label's next paint only copies it. Hidden labels
    // can be prepared too: their box, font and colours are set.
    void prepare();
    // Whether the picture of the label's present look is kept.
    bool isPrepared() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isPlainText() const;
    bool paintsFromPicture() const;
    QString lookKey() const;
    void drawText(QPainter &painter) const;
    // Draws one unwrapped line of text as drawItemText() would, its glyphs
    // copied from GlyphPictures; false (nothing drawn) where that would not
    // be the same: glyphs Qt keeps pictures of itself, wrapped or
    // right-aligned text, line breaks and tabs, a disabled label or a brush
    // that is no plain colour.
    bool drawFromGlyphPictures(QPainter &painter, const QRect &area, int flags, const QBrush &brush) const;

    QPointer<FragmentCache> m_cache;
};

} // namespace Tovik
