// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of passage programs (spotrel, mirrix, truvex): what a
// passage screen shows, read back from its widgets, and clicks on it.
#pragma once

#include "passage/passagerules.h"
#include "passage/passagescreen.h"
#include "passage/passageview.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>
#include <span>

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
        const auto shown = screen.fragment(passage.level, f.index);
        boxes.append(shown ? toTwips(screen, shown->box) : QRectF());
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
        const auto shown = screen.fragment(passage.level, f.index);
        if (!shown || !shown->shown || !screen.passageView()->isVisible())
            continue;
        if (i > 0)
            text += passage.fragments.at(i - 1).line != f.line   ? QStringLiteral(" / ")
                    : passage.fragments.at(i - 1).word != f.word ? QStringLiteral(" ")
                                                                 : QString();
        text += shown->caption;
    }
    return text;
}

// Where a fragment lies in the passage view, for the mouse.
inline QPoint fragmentPoint(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    const auto shown = screen.fragment(level, index);
    if (!shown)
        qFatal("no fragment lblLevel%d(%d)", level, index);
    return shown->box.center() - screen.passageView()->pos();
}

// Whether a fragment is on display: shown on the passage view, and the view
// with it.
inline bool isShown(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    const auto shown = screen.fragment(level, index);
    return shown && shown->shown && screen.passageView()->isVisible();
}

// The place of a fragment among the pieces of the passage view, or -1.
inline qsizetype pieceOf(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    const QList<Tovik::PassageView::Piece> &pieces = screen.passageView()->pieces();
    const QString name = QStringLiteral("lblLevel%1(%2)").arg(level).arg(index);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).name == name)
            return i;
    }
    return -1;
}

// The pointer over a fragment, once the mouse has moved onto it.
inline Qt::CursorShape pointerOver(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    QTest::mouseMove(screen.passageView(), fragmentPoint(screen, level, index));
    return screen.passageView()->cursor().shape();
}

// A left click in the middle of a fragment, as the user gives it.
inline void clickFragment(const Tovik::PassageScreen &screen, qint16 level, qint16 index)
{
    QTest::mouseClick(screen.passageView(), Qt::LeftButton, Qt::NoModifier,
                      fragmentPoint(screen, level, index));
}

// Presents every exercise of rows on the screen in turn, as Next would, and
// checks each as shown: its layout against the rules given for it, and that
// exactly its fragments and its page are visible. With TOVIK_SHOT_DIR set,
// saves a picture of each there (<program>-<W>x<H>-L<level>E<exercise>.png).
// Returns the problems found, one line each.
inline QStringList
checkEveryPassageAsShown(Tovik::PassageScreen &screen, std::span<const Tovik::PassageExercise> rows,
                         const std::function<Tovik::PassageRules(const Tovik::PassageExercise &)> &rulesFor,
                         const QString &program)
{
    const QString shots = qEnvironmentVariable("TOVIK_SHOT_DIR");
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    const auto &levels = screen.content().levels;
    QStringList problems;
    for (const Tovik::PassageExercise &row : rows) {
        screen.showPosition(row.level, row.exercise);
        const Tovik::Passage *passage = screen.passage(row.level, row.exercise);
        if (!passage) {
            problems << QStringLiteral("level %1 exercise %2: no passage").arg(row.level).arg(row.exercise);
            continue;
        }
        problems << Tovik::checkPassageLayout(*passage, shownBoxes(screen, *passage),
                                              levels[size_t(row.level)], rulesFor(row), pixelInTwips(screen));
        // Exactly this passage and its page are on display.
        for (qint16 level = 0; level < qint16(levels.size()); ++level) {
            for (qint16 index = 0; const auto fragment = screen.fragment(level, index); ++index) {
                const bool shown = level == row.level && index >= row.first && index <= row.last;
                if (fragment->shown != shown)
                    problems << QStringLiteral("level %1 exercise %2: %3 is %4")
                                    .arg(row.level)
                                    .arg(row.exercise)
                                    .arg(fragment->name,
                                         shown ? QStringLiteral("hidden") : QStringLiteral("shown"));
            }
            for (qint16 exercise = 0; const QWidget *page = screen.page(level, exercise); ++exercise) {
                const bool shown = level == row.level && exercise == row.exercise;
                if (page->isVisible() != shown)
                    problems << QStringLiteral("level %1 exercise %2: %3 is %4")
                                    .arg(row.level)
                                    .arg(row.exercise)
                                    .arg(page->objectName(),
                                         shown ? QStringLiteral("hidden") : QStringLiteral("shown"));
            }
        }
        if (!shots.isEmpty())
            screen.grab().save(QStringLiteral("%1/%2-%3x%4-L%5E%6.png")
                                   .arg(shots, program)
                                   .arg(screen.width())
                                   .arg(screen.height())
                                   .arg(row.level + 1)
                                   .arg(row.exercise + 1));
    }
    return problems;
}

} // namespace PassageTesting
