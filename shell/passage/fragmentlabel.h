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
// draws plain text; a label set up otherwise paints itself as QLabel does.
class FragmentLabel : public QLabel
{
    Q_OBJECT
public:
    FragmentLabel(const QString &text, FragmentCache *cache, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isPlainText() const;
    QString lookKey() const;
    void drawText(QPainter &painter) const;

    QPointer<FragmentCache> m_cache;
};

} // namespace Tovik
