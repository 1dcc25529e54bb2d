// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace Tovik {

// A label of plain text whose large glyphs are copied from GlyphPictures.
//
// The screens' captions are drawn far larger than the glyph sizes Qt keeps
// pictures of, and Qt fills every outline again on each paint; copying
// pictures keeps a repaint of the screen cheap. The label draws as QLabel
// draws plain text, on one line or wrapped; a label set up otherwise (rich
// text, a frame, a margin, disabled) paints itself as QLabel does.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsOneLine() const;
};

} // namespace Tovik
