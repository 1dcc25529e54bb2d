// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of passage programs (spotrel, mirrix, truvex): what a
// passage screen shows, read back from its widgets, and clicks on it.
#pragma once

#include "passage/passagecheck.h"
#include "passage/passagescreen.h"

#include <QLabel>
#include <QTest>

namespace PassageTesting {

// A widget's box on the screen, back in twips of the design.
inline QRectF toTwips(const Tovik::DesignSurface &surface, const QRect &pixels)
{
    const qreal s = surface.scale();
    const QPointF o = surface.origin();
    return QRectF((pixels.left() - o.x()) / s, (pixels.top() - o.y()) / s, pixels.width() / s,
                  pixels.height() / s);
}

// The boxes of a passage's fragments as shown, in reading order.
inline QList<QRectF> shownBoxes(const Tovik::PassageScreen &screen, const Tovik::Passage &passage)
{
    QList<QRectF> boxes;
    for (const Tovik::Fragment &f : passage.fragments) {
        const QLabel *label = screen.fragment(passage.level, f.index);
        boxes.append(label ? toTwips(screen, label->geometry()) : QRectF());
    }
    return boxes;
}

// One pixel in twips: how far rounding to whole pixels may move an edge.
inline qreal pixelInTwips(const Tovik::DesignSurface &surface)
{
    return 1.0 / surface.scale();
}

// The passage as a reader sees it: the visible captions of each line in
// order, pieces of a word joined, words separated by one blank, lines by '/'.
inline QString shownText(const Tovik::PassageScreen &screen, const Tovik::Passage &passage)
{
    QString text;
    for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
        const Tovik::Fragment &f = passage.fragments.at(i);
        const QLabel *label = screen.fragment(passage.level, f.index);
        if (!label || !label->isVisible())
            continue;
        if (i > 0)
            text += passage.fragments.at(i - 1).line != f.line   ? QStringLiteral(" / ")
                    : passage.fragments.at(i - 1).word != f.word ? QStringLiteral(" ")
                                                                 : QString();
        text += label->text();
    }
    return text;
}

// A left click in the middle of a fragment, as the user gives it.
inline void clickFragment(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    QLabel *label = screen.fragment(level, index);
    if (!label)
        qFatal("no fragment lblLevel%d(%d)", level, index);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

} // namespace PassageTesting
