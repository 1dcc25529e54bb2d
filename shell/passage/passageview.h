// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/clickrule.h"

#include <QAccessible>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHash>
#include <QWidget>

namespace Tovik {

// The pieces of one passage, painted by one widget.
//
// Each piece is data: its caption, its box, its colour, whether it is shown
// and whether its characters face the wrong way. The view lies over the
// pieces it shows and no further, paints them on white from their font
// (large glyphs copied from GlyphPictures, unless told otherwise) and makes clicks of the mouse
// events over them with the shared click rule: a double click on a piece is
// one click, two quick clicks on two touching pieces are two. Events between
// the pieces go on to the widget beneath, as if the view were not there.
//
// To assistive technology (and to tests) every shown piece is an accessible
// child of the view: static text named by its caption, with its rectangle on
// the screen and a press action that clicks it; its given name
// ("lblLevel0(12)") is its identity, the accessible UserText.
class PassageView : public QWidget
{
    Q_OBJECT
public:
    enum class Look {
        Plain,
        Mirrored, // each character flipped left to right about its own middle
    };

    struct Piece
    {
        int key = 0;  // stands for the piece in clicks; distinct, not 0
        QString name; // the given name, e.g. lblLevel0(12)
        QString caption;
        QRect box; // in the parent's coordinates
        QColor colour;
        Look look = Look::Plain;
        bool shown = true;
    };

    explicit PassageView(QWidget *parent = nullptr);
    ~PassageView() override;

    // Shows these pieces in this font instead of what was shown; the view
    // moves over the shown ones, and hides itself while there are none.
    void setPieces(const QList<Piece> &pieces, const QFont &font);
    const QList<Piece> &pieces() const { return m_pieces; }
    // Changes one piece and repaints only it.
    void setColour(qsizetype piece, const QColor &colour);

    // The shown piece at a point of the view, or -1.
    qsizetype pieceAt(const QPoint &local) const;
    // A piece's box in the view's coordinates.
    QRect pieceRect(qsizetype piece) const;

    // Where a piece's text stands in its box; left and centred from top to
    // bottom unless set.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

    // Whether plain pieces are drawn from glyph pictures (as every caption
    // is) or by Qt from the glyphs' outlines; on unless set.
    void setGlyphPictures(bool on);

    // The pointer shown over a piece; elsewhere the parent's is.
    void setPiecePointer(const QCursor &pointer);

    // What the press action of a piece's accessible child does.
    void press(qsizetype piece);

Q_SIGNALS:
    void clicked(qsizetype piece);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    friend class PassageViewAccessible;

    void mouseStep(MouseStep step, QMouseEvent *event);
    void fitToPieces();
    void updatePointer(const QPoint &local);
    void paintPiece(QPainter &painter, const Piece &piece) const;
    // The accessible child of a shown piece, made on first asking.
    QAccessibleInterface *accessibleChild(qsizetype piece) const;
    void forgetAccessibleChildren();

    QList<Piece> m_pieces;
    QFont m_font;
    QCursor m_piecePointer;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_glyphPictures = true;
    bool m_overPiece = false;
    ClickRule m_clicks;
    mutable QHash<QString, QAccessible::Id> m_accessibleChildren; // by piece name
};

} // namespace Tovik
