// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <array>
#include <utility>

namespace Pathlo {

// The letter-number pictures are drawn on a canvas of 324 x 346 units,
// stretched into their box of 4860 x 5190 twips (15 twips a unit).
inline constexpr QSizeF matchCanvas(324, 346);
inline constexpr QRect matchPictureBox(3960, 1080, 4860, 5190);

// The letters and numbers stand on four lanes, top to bottom; every line
// leaves its letter and reaches its number on the lane's height.
inline constexpr qreal laneTop = 46;
inline constexpr qreal laneSpacing = 85;
inline constexpr qreal letterCentreX = 24;
inline constexpr qreal numberCentreX = 300;
inline constexpr qreal glyphCapHeight = 34;
inline constexpr qreal lineStartX = 50;
inline constexpr qreal lineEndX = 274;
inline constexpr qreal laneY(int lane)
{
    return laneTop + laneSpacing * lane;
}

// How the lines of a picture run. A curved route is a braid: it advances
// in equal steps from left to right, and in each step the lines on the
// lanes a step names swap places along S-shaped curves, crossing once in
// the middle; the others keep their lane. A wave moves all lanes up and
// down together from step to step, so that no line runs ruler-straight.
enum Swap : quint8 {
    Keep = 0,
    Swap01 = 1, // the lines on lanes 0 and 1 cross
    Swap12 = 2,
    Swap23 = 4,
};

struct Route
{
    std::array<quint8, 6> steps{};
    int stepCount = 0;
    qreal wave = 0;
};

// Level 3 draws straight lines; levels 4 and 5 follow these routes. Level 4
// crosses the lines no more than its matches need; level 5 crosses them
// six to eight times.
inline constexpr std::array<std::array<Route, 5>, 2> routeTable = {{
    {{
        {{Keep, Swap01 | Swap23, Swap12, Keep}, 4, 12},
        {{Keep, Swap12, Swap01 | Swap23, Keep}, 4, 12},
        {{Swap01 | Swap23, Swap12, Swap01 | Swap23, Keep}, 4, 10},
        {{Keep, Swap12, Keep}, 3, 16},
        {{Swap23, Swap12, Swap01, Keep}, 4, 10},
    }},
    {{
        {{Swap12, Swap01 | Swap23, Swap12, Swap01 | Swap23}, 4, 6},
        {{Swap12, Swap01, Swap12, Swap01, Swap12, Swap23}, 6, 0},
        {{Swap01 | Swap23, Swap12, Swap01 | Swap23, Swap12, Swap01 | Swap23}, 5, 6},
        {{Swap01 | Swap23, Swap12, Swap01, Swap12, Swap01}, 5, 6},
        {{Swap12, Swap01 | Swap23, Swap12, Swap01 | Swap23, Swap12}, 5, 6},
    }},
}};

// The matches a route draws: a letter's line ends on the lane it reaches
// once every step has swapped its lines.
constexpr Matches routeMatches(const Route &route)
{
    std::array<int, 4> letterOnLane = {0, 1, 2, 3};
    for (int step = 0; step < route.stepCount; ++step) {
        const quint8 swaps = route.steps[std::size_t(step)];
        for (std::size_t lane = 0; lane < 3; ++lane) {
            if (swaps & (1u << lane))
                std::swap(letterOnLane[lane], letterOnLane[lane + 1]);
        }
    }
    Matches matches{};
    for (std::size_t lane = 0; lane < 4; ++lane)
        matches[std::size_t(letterOnLane[lane])] = int(lane) + 1;
    return matches;
}

// The routes draw the answers the typed answers are judged by.
constexpr bool routesDrawTheMatchTable()
{
    for (std::size_t level = 0; level < routeTable.size(); ++level) {
        for (std::size_t exercise = 0; exercise < routeTable[level].size(); ++exercise) {
            if (routeMatches(routeTable[level][exercise]) != matchTable[level + 1][exercise])
                return false;
        }
    }
    return true;
}
static_assert(routesDrawTheMatchTable(), "a route of levels 4 and 5 draws other matches than matchTable's");

// Level 3's straight lines run from the middle of their letter's height to
// the middle of their number's, unless three of them would cross in one
// point: then lines are moved up or down by a few canvas units, still within
// the middle two-thirds of their letter's and their number's height (a third
// of the height above or below its middle).
inline constexpr std::array<std::array<qint8, 4>, 5> straightShift = {{
    {{0, 0, 0, 0}},
    {{0, 0, 0, 0}},
    {{0, 6, -8, 6}},
    {{0, 0, 0, 0}},
    {{0, 0, 0, 0}},
}};

// One colour per line on level 4, in letter order; black elsewhere.
inline constexpr std::array<QColor, 4> lineColours = {QColor(255, 0, 0), QColor(0, 0, 255),
                                                      QColor(255, 140, 0), QColor(255, 0, 255)};

struct CubicSegment
{
    QPointF p0, c1, c2, p3;
    QPointF at(qreal t) const;
};

// One line of a picture, from its letter to its number.
struct MatchLine
{
    int letter = 0; // 0..3 for A..D
    QColor colour;
    QList<CubicSegment> segments;
    QPainterPath path() const;
    // The line as a chain of short straight pieces.
    QPolygonF polyline(int piecesPerSegment = 48) const;
    QPointF start() const { return segments.isEmpty() ? QPointF() : segments.first().p0; }
    QPointF end() const { return segments.isEmpty() ? QPointF() : segments.last().p3; }
};

struct MatchDrawing
{
    qint16 level = -1;
    qint16 exercise = -1;
    qreal penWidth = 3;
    std::array<MatchLine, 4> lines;
    bool isValid() const { return level >= firstMatchingLevel; }
};

// The drawing of the matching position's picture, built from its matches and
// route; an invalid drawing elsewhere.
MatchDrawing matchDrawing(qint16 level, qint16 exercise);

// Where two lines cross, and the smaller angle between them there (degrees).
struct Crossing
{
    int lineA = 0;
    int lineB = 0;
    QPointF at;
    qreal angle = 0;
};
QList<Crossing> findCrossings(const MatchDrawing &drawing);

// The least distance between two different lines, leaving out the parts of
// them that lie within radius of a crossing of the two.
qreal leastSeparation(const MatchDrawing &drawing, qreal radius);

} // namespace Pathlo
