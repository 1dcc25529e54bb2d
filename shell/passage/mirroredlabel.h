// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace Tovik {

// A label whose characters face the wrong way: the label's own bold glyphs
// drawn flipped left to right, at the same size and weight as the text beside
// them, in a box as wide as the unflipped text.
class MirroredLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MirroredLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Tovik
