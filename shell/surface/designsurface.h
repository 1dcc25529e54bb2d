// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;

namespace Tovik {

inline constexpr QColor screenBlue{0, 0, 255};

// A screen laid out on the fixed design of 11880 x 8595 twips. Every placed
// control keeps its design box; on each resize the whole design is scaled by
// one uniform factor, centred, and the margins are painted the screen's blue.
// Fonts scale with the design (one point is 20 twips).
class DesignSurface : public QWidget
{
    Q_OBJECT
public:
    static constexpr int designWidth = 11880;
    static constexpr int designHeight = 8595;

    enum class Sizing {
        Box,        // the control fills its design box
        Fit,        // sizes itself to its text; the box's left and top hold
        FitCentred, // sizes itself to its text, centred on the box's middle
        Wrap,       // the box's width; as high as its wrapped text needs
    };

    explicit DesignSurface(QWidget *parent = nullptr);

    // Places a child control on the design. fontPoints <= 0 leaves its font alone.
    void place(QWidget *control, const QRect &twips, qreal fontPoints = 0, Sizing sizing = Sizing::Box);
    QRect designBox(const QWidget *control) const;

    // Sets a label's text and fits it again at once (labels that size themselves).
    void setCaption(QLabel *label, const QString &text);

    qreal scale() const { return m_scale; } // pixels per twip
    QPointF origin() const { return m_origin; }
    QRect toPixels(const QRectF &twips) const;
    qreal pixelsForPoints(qreal points) const { return points * 20.0 * m_scale; }
    QFont scaledFont(qreal points) const;

    // Lays every control out again for the current size. Until the surface is
    // first shown or resized, placing a control only records its box.
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Placement
    {
        QPointer<QWidget> control;
        QRect twips;
        qreal fontPoints = 0;
        Sizing sizing = Sizing::Box;
    };
    void apply(Placement &placement);
    void updateScale();

    QList<Placement> m_placements;
    QHash<const QWidget *, qsizetype> m_index;
    qreal m_scale = 1.0 / 15.0;
    bool m_laidOut = false;
    QPointF m_origin;
};

} // namespace Tovik
