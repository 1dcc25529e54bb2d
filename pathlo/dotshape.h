// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace Pathlo {

// One dot of a figure (`imgEx0(i)`, `imgEx1(i)`): a filled circle over its
// whole box, with an outline and a fill colour.
class DotShape : public QWidget
{
    Q_OBJECT
public:
    DotShape(int array, qint16 index, QWidget *parent = nullptr);

    void setColours(const QColor &outline, const QColor &fill);
    QColor outlineColour() const { return m_outline; }
    QColor fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Design colours, before the reset paints every dot white.
    QColor m_outline{0, 0, 0};
    QColor m_fill{0, 0, 0};
};

} // namespace Pathlo
