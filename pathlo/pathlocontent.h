// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace Pathlo {

inline constexpr qint16 levelCount = 5;
inline constexpr std::array<qint16, levelCount> exercisesPerLevel = {2, 3, 5, 5, 5};
// Levels 1 and 2 follow dots; levels 3 to 5 match letters to numbers.
inline constexpr qint16 firstMatchingLevel = 2;

bool isPosition(qint16 level, qint16 exercise);
inline bool isDotLevel(qint16 level)
{
    return level >= 0 && level < firstMatchingLevel;
}

// The two dot arrays, imgEx0 and imgEx1.
inline constexpr int dotArrayCount = 2;
inline constexpr std::array<qint16, dotArrayCount> dotsInArray = {48, 65};
inline constexpr int dotDiameter = 375; // twips

enum class Shape { Circle, Square, Triangle, Rectangle, Diamond };
inline constexpr int shapeCount = 5;

// A dot figure: a closed run of dots first..last of one array, clockwise
// from the top, and the one shape button that names it.
struct Figure
{
    Shape shape;
    int array;
    qint16 first;
    qint16 last;
    qint16 level;
    qint16 exercise;
    qint16 dotCount() const { return qint16(last - first + 1); }
    bool contains(qint16 index) const { return index >= first && index <= last; }
};

inline constexpr std::array<Figure, shapeCount> figures = {{
    {Shape::Circle, 0, 0, 19, 0, 0},
    {Shape::Square, 0, 20, 47, 0, 1},
    {Shape::Triangle, 1, 0, 24, 1, 0},
    {Shape::Rectangle, 1, 25, 44, 1, 1},
    {Shape::Diamond, 1, 45, 64, 1, 2},
}};

inline constexpr const Figure &figureOf(Shape shape)
{
    return figures[std::size_t(shape)];
}

// The figure presented at a position; none on the matching levels.
std::optional<Figure> figureAt(qint16 level, qint16 exercise);

// (Left, Top) of a dot in twips; a null point outside the arrays.
QPoint dotPosition(int array, qint16 index);

// A shape button: its name, its box in twips and the level it answers on.
struct ShapeButtonInfo
{
    Shape shape;
    const char *objectName;
    const char *caption;
    QRect box;
    qint16 level;
};
const ShapeButtonInfo &shapeButton(Shape shape);
// In the order the reset hides them.
inline constexpr std::array<Shape, shapeCount> resetOrder = {Shape::Circle, Shape::Square, Shape::Triangle,
                                                             Shape::Rectangle, Shape::Diamond};

// The matching levels: which number (1..4) each of A, B, C and D is joined
// to, per level 3..5 and exercise: the expected typed answers. Level 3's
// pictures are drawn from it; levels 4 and 5 follow routes (matchgeometry.h)
// that are checked against it as they are compiled.
using Matches = std::array<int, 4>;
inline constexpr int matchingLevels = 3;
inline constexpr std::array<std::array<Matches, 5>, matchingLevels> matchTable = {{
    {{{3, 2, 4, 1}, {4, 1, 2, 3}, {1, 4, 3, 2}, {2, 3, 1, 4}, {2, 4, 1, 3}}},
    {{{3, 1, 4, 2}, {2, 4, 1, 3}, {4, 2, 3, 1}, {1, 3, 2, 4}, {2, 3, 4, 1}}},
    {{{4, 3, 2, 1}, {2, 1, 4, 3}, {3, 4, 1, 2}, {1, 3, 4, 2}, {4, 2, 3, 1}}},
}};

// The matches of a matching position; empty elsewhere.
std::optional<Matches> matchesAt(qint16 level, qint16 exercise);
// "A3 B2 C4 D1": each letter with its number, in letter order.
QString answerText(const Matches &matches);
// The accepted typed answer of a matching position; empty elsewhere.
QString expectedAnswer(qint16 level, qint16 exercise);

// The two instruction lines: dot levels ask for the shape, matching levels
// for the typed matches.
std::array<QString, 2> instructionLines(qint16 level);

} // namespace Pathlo
