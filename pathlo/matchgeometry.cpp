// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchgeometry.h"

#include <QLineF>

#include <cmath>
#include <limits>

namespace Pathlo {

namespace {

// Straight runs at both ends: a line leaves its letter and reaches its
// number level, never in the middle of a bend.
constexpr qreal lead = 4;
// The control points of a step's curve lie this far along the step, level
// with its ends: the curve leaves and meets each lane flat and is steep
// enough in between to cross its partner at a clear angle.
constexpr qreal controlShare = 0.25;

CubicSegment straight(QPointF from, QPointF to)
{
    // A straight line is stored as a cubic with its controls at thirds, so it joins bent segments
    // in one path and samples evenly.
    return {from, from + (to - from) / 3, from + (to - from) * 2 / 3, to};
}

CubicSegment bend(QPointF from, QPointF to)
{
    const qreal dx = (to.x() - from.x()) * controlShare;
    // The controls sit level with their ends, a quarter of the run in: from (0,0) to (40,85) they
    // are (10,0) and (30,85), so the curve leaves and arrives flat.
    return {from, QPointF(from.x() + dx, from.y()), QPointF(to.x() - dx, to.y()), to};
}

qreal waveAt(const Route &route, int station)
{
    // The first and last stations lie on the lanes themselves, so the straight leads join flat;
    // inner stations alternate: with 4 steps and wave 12, stations 1, 2, 3 get +12, -12, +12.
    if (station <= 0 || station >= route.stepCount)
        return 0;
    return station % 2 ? route.wave : -route.wave;
}

void buildRoute(MatchDrawing &drawing, const Route &route)
{
    // lineOnLane tells which line is on each lane; it starts as the identity because each line
    // leaves its own letter's lane.
    std::array<int, 4> lineOnLane = {0, 1, 2, 3};
    std::array<QPointF, 4> at;
    for (int lane = 0; lane < 4; ++lane) {
        const QPointF start(lineStartX, laneY(lane));
        // at holds each line's current end, where its next segment begins.
        at[std::size_t(lane)] = start + QPointF(lead, 0);
        drawing.lines[std::size_t(lane)].segments.append(straight(start, at[std::size_t(lane)]));
    }
    // The steps share the width between the two leads equally: (274 - 50 - 8) / 4 = 54 units for a
    // four-step route.
    const qreal stepWidth = (lineEndX - lineStartX - 2 * lead) / route.stepCount;
    for (int step = 0; step < route.stepCount; ++step) {
        const quint8 swaps = route.steps[std::size_t(step)];
        for (int pair = 0; pair < 3; ++pair) {
            // Bit n swaps lanes n and n+1, taken in the same order as routeMatches, so the lines
            // end on the lanes the static_assert checked.
            if (swaps & (1 << pair))
                std::swap(lineOnLane[std::size_t(pair)], lineOnLane[std::size_t(pair + 1)]);
        }
        const qreal x = lineStartX + lead + stepWidth * (step + 1);
        for (int lane = 0; lane < 4; ++lane) {
            const auto line = std::size_t(lineOnLane[std::size_t(lane)]);
            // Each line bends from its end to the lane it now holds, so a swapped pair crosses in
            // S curves while other lines move only with the wave.
            const QPointF to(x, laneY(lane) + waveAt(route, step + 1));
            drawing.lines[line].segments.append(bend(at[line], to));
            at[line] = to;
        }
    }
    for (std::size_t line = 0; line < 4; ++line)
        drawing.lines[line].segments.append(straight(at[line], QPointF(lineEndX, at[line].y())));
}

qreal distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    // t is p's projection onto ab, clamped to the segment; a zero-length segment measures from a.
    const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

qreal distanceToPolyline(QPointF p, const QPolygonF &line)
{
    // A polyline with fewer than two points has no pieces and leaves the largest qreal.
    qreal least = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        least = std::min(least, distanceToSegment(p, line.at(i), line.at(i + 1)));
    return least;
}

// An odd number of pieces per curve: the middle of a symmetric crossing
// falls inside a piece, never on a corner shared by two.
constexpr int analysisPieces = 47;

} // namespace

QPointF CubicSegment::at(qreal t) const
{
    const qreal u = 1 - t;
    // Bernstein form: t = 0 gives p0 and t = 1 gives p3.
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

QPainterPath MatchLine::path() const
{
    QPainterPath path;
    if (segments.isEmpty())
        return path;
    // Only the first p0 is used; later segments continue from the previous p3, which the builders
    // here make equal to their own p0.
    path.moveTo(segments.first().p0);
    for (const CubicSegment &s : segments)
        path.cubicTo(s.c1, s.c2, s.p3);
    return path;
}

QPolygonF MatchLine::polyline(int piecesPerSegment) const
{
    QPolygonF points;
    if (segments.isEmpty())
        return points;
    points.append(segments.first().p0);
    for (const CubicSegment &s : segments) {
        // i starts at 1 because each segment's start is already in the list as the previous end,
        // so k segments of n pieces give k*n + 1 points.
        for (int i = 1; i <= piecesPerSegment; ++i)
            points.append(s.at(qreal(i) / piecesPerSegment));
    }
    return points;
}

MatchDrawing matchDrawing(qint16 level, qint16 exercise)
{
    MatchDrawing drawing;
    const std::optional<Matches> matches = matchesAt(level, exercise);
    // Outside matching positions the drawing keeps level -1, which isValid rejects, and four empty
    // lines.
    if (!matches)
        return drawing;
    drawing.level = level;
    drawing.exercise = exercise;
    // Only the level at index firstMatchingLevel + 1 gets coloured and slightly thicker lines.
    const bool coloured = level == firstMatchingLevel + 1;
    drawing.penWidth = coloured ? 3.5 : 3;
    for (int letter = 0; letter < 4; ++letter) {
        MatchLine &line = drawing.lines[std::size_t(letter)];
        line.letter = letter;
        line.colour = coloured ? lineColours[std::size_t(letter)] : QColor(Qt::black);
    }
    // On the first matching level each line is one straight segment from its letter's lane to its
    // number's, with both ends shifted by the same straightShift.
    if (level == firstMatchingLevel) {
        for (int letter = 0; letter < 4; ++letter) {
            const int number = (*matches)[std::size_t(letter)];
            const qreal shift = straightShift[std::size_t(exercise)][std::size_t(letter)];
            drawing.lines[std::size_t(letter)].segments.append(straight(
                QPointF(lineStartX, laneY(letter) + shift), QPointF(lineEndX, laneY(number - 1) + shift)));
        }
    } else {
        // Route rows begin with the level after firstMatchingLevel, so level index 3 reads
        // routeTable[0].
        buildRoute(drawing, routeTable[std::size_t(level - firstMatchingLevel - 1)][std::size_t(exercise)]);
    }
    return drawing;
}

QList<Crossing> findCrossings(const MatchDrawing &drawing)
{
    QList<Crossing> found;
    std::array<QPolygonF, 4> lines;
    for (std::size_t i = 0; i < 4; ++i)
        lines[i] = drawing.lines[i].polyline(analysisPieces);
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            const QPolygonF &pa = lines[std::size_t(a)];
            const QPolygonF &pb = lines[std::size_t(b)];
            for (qsizetype i = 0; i + 1 < pa.size(); ++i) {
                const QLineF la(pa.at(i), pa.at(i + 1));
                for (qsizetype j = 0; j + 1 < pb.size(); ++j) {
                    const QLineF lb(pb.at(j), pb.at(j + 1));
                    QPointF at;
                    // Only hits inside both pieces count; hits on the lines' extensions and
                    // parallel pieces are skipped.
                    if (la.intersects(lb, &at) != QLineF::BoundedIntersection)
                        continue;
                    // A point shared with the next piece is counted there.
                    if (at == la.p2() || at == lb.p2())
                        continue;
                    // angleTo gives 0..360; reducing it modulo 180 and then taking the smaller of
                    // it and its supplement gives 0..90: 130 becomes 50, and 250 becomes 70.
                    qreal angle = la.angleTo(lb);
                    angle = std::fmod(angle, 180.0);
                    angle = std::min(angle, 180.0 - angle);
                    found.append({a, b, at, angle});
                }
            }
        }
    }
    return found;
}

qreal leastSeparation(const MatchDrawing &drawing, qreal radius)
{
    const QList<Crossing> crossings = findCrossings(drawing);
    std::array<QPolygonF, 4> lines;
    for (std::size_t i = 0; i < 4; ++i)
        lines[i] = drawing.lines[i].polyline(analysisPieces);
    qreal least = std::numeric_limits<qreal>::max();
    for (int a = 0; a < 4; ++a) {
        // Both orders of each pair are visited, so distances are measured from a's points to b and
        // from b's points to a.
        for (int b = 0; b < 4; ++b) {
            if (a == b)
                continue;
            for (const QPointF &p : lines[std::size_t(a)]) {
                bool nearCrossing = false;
                for (const Crossing &c : crossings) {
                    const bool pair = (c.lineA == a && c.lineB == b) || (c.lineA == b && c.lineB == a);
                    // Only a crossing of this same pair excludes a point; nearness to other lines'
                    // crossings does not.
                    if (pair && QLineF(p, c.at).length() < radius)
                        nearCrossing = true;
                }
                if (!nearCrossing)
                    least = std::min(least, distanceToPolyline(p, lines[std::size_t(b)]));
            }
        }
    }
    // If every point is excluded, the result stays the largest qreal.
    return least;
}

} // namespace Pathlo
