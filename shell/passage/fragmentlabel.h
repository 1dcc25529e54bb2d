// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

namespace Tovik {

class FragmentCache;

// The label of one passage fragment: plain text, painted from a picture of
// it rendered once. Passage text is drawn far larger than the glyph sizes
// that Qt keeps rendered, so each paint would fill every glyph from its
// outline again; a page with Try Again over it, a letter turning red or a
// window uncovered would repaint dozens of them. The picture is keyed by
// everything that decides the label's look, so a change of text, font,
// colour, size or device pixel ratio draws it afresh. It is drawn as QLabel
// draws plain text, on one line or wrapped at word boundaries; a label set
// up otherwise paints itself as QLabel does.
class FragmentLabel : public QLabel
{
    Q_OBJECT
public:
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
    // The kept picture of the present look, rendered first when missing; a
    // picture too large to keep is rendered into uncached.
    const QPixmap *picture(QPixmap &uncached) const;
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
