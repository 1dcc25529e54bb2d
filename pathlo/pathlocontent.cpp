// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathlocontent.h"

#include <QRect>

namespace Pathlo {

namespace {

constexpr std::array<QPoint, 20> circleDots = {{
    {6480, 1320}, {7080, 1560}, {7560, 1920}, {7920, 2400}, {8160, 3000}, {8160, 3600}, {7920, 4200},
    {7560, 4680}, {7080, 5040}, {6480, 5280}, {5880, 5280}, {5280, 5040}, {4800, 4680}, {4440, 4200},
    {4200, 3600}, {4200, 3000}, {4440, 2400}, {4800, 1920}, {5280, 1560}, {5880, 1320},
}};

// The square, 4200 twips on a side, dots 600 apart; dot 20 stands on circle dot 19.
constexpr QPoint squareDot(int i)
{
    // Dots 20..24 run along the top, 25..31 down the right to (8280, 5520), 32..38 along the
    // bottom, 39..45 up the left, and 46..47 back along the top.
    if (i <= 24)
        return {5880 + 600 * (i - 20), 1320};
    if (i <= 31)
        return {8280, 1920 + 600 * (i - 25)};
    if (i <= 38)
        return {7680 - 600 * (i - 32), 5520};
    if (i <= 45)
        return {4080, 4920 - 600 * (i - 39)};
    return {4680 + 600 * (i - 46), 1320};
}

constexpr QPoint triangleDot(int i)
{
    // Dot 0 is the apex; dots 1..9 go down the right side, 240 across and 480 down each; 10..16
    // run along the base from right to left; 17..24 climb the left side back to (6000, 1800).
    if (i == 0)
        return {6165, 1320};
    if (i <= 9)
        return {6360 + 240 * (i - 1), 1800 + 480 * (i - 1)};
    if (i <= 16)
        return {7680 - 600 * (i - 10), 5640};
    return {4320 + 240 * (i - 17), 5160 - 480 * (i - 17)};
}

constexpr QPoint rectangleDot(int i)
{
    // These are array 1 dots 25..44, laid out like squareDot over a shorter height: 25..29 top,
    // 30..32 right, 33..39 bottom, 40..42 left, 43..44 top again.
    if (i <= 29)
        return {5880 + 600 * (i - 25), 2520};
    if (i <= 32)
        return {8280, 3120 + 600 * (i - 30)};
    if (i <= 39)
        return {7680 - 600 * (i - 33), 4320};
    if (i <= 42)
        return {4080, 3720 - 600 * (i - 40)};
    return {4680 + 600 * (i - 43), 2520};
}

constexpr QPoint diamondDot(int i)
{
    // Dot 45 is the top point; the sides follow in runs 46..50, 51..55, 56..60 and 61..64, each
    // dot 360 across and 480 down or up from the last.
    if (i == 45)
        return {6120, 960};
    if (i <= 50)
        return {6480 + 360 * (i - 46), 1440 + 480 * (i - 46)};
    if (i <= 55)
        return {7560 - 360 * (i - 51), 3840 + 480 * (i - 51)};
    if (i <= 60)
        return {5760 - 360 * (i - 56), 5280 - 480 * (i - 56)};
    return {4680 + 360 * (i - 61), 2880 - 480 * (i - 61)};
}

// The table is indexed by Shape, so its entries must stay in enum order for shapeButton to return
// the right one.
constexpr std::array<ShapeButtonInfo, shapeCount> shapeButtons = {{
    {Shape::Circle, "imgBCircle", "Circle", QRect(4680, 6240, 1500, 1500), 0},
    {Shape::Square, "imgBSquare", "Square", QRect(6840, 6240, 1500, 1500), 0},
    {Shape::Triangle, "imgBTriangle", "Tri-\nangle", QRect(7680, 6240, 1500, 1500), 1},
    {Shape::Rectangle, "imgBRectangle", "Rectangle", QRect(5640, 6240, 1500, 1500), 1},
    {Shape::Diamond, "imgBDiamond", "Diamond", QRect(3600, 6240, 1500, 1500), 1},
}};

} // namespace

bool isPosition(qint16 level, qint16 exercise)
{
    // exercise is compared only once level is in range, because level indexes exercisesPerLevel.
    return level >= 0 && level < levelCount && exercise >= 0 &&
           exercise < exercisesPerLevel[std::size_t(level)];
}

std::optional<Figure> figureAt(qint16 level, qint16 exercise)
{
    // The five figures are searched in turn; matching levels have no figure and yield nullopt.
    for (const Figure &figure : figures) {
        if (figure.level == level && figure.exercise == exercise)
            return figure;
    }
    return std::nullopt;
}

QPoint dotPosition(int array, qint16 index)
{
    // An out-of-range array or index yields the null point (0, 0).
    if (array < 0 || array >= dotArrayCount || index < 0 || index >= dotsInArray[std::size_t(array)])
        return {};
    // Array 0 holds the circle (0..19) then the square (20..47); array 1 holds the triangle
    // (0..24), the rectangle (25..44) and the diamond (45..64), as in figures.
    if (array == 0)
        return index < 20 ? circleDots[std::size_t(index)] : squareDot(index);
    if (index <= 24)
        return triangleDot(index);
    if (index <= 44)
        return rectangleDot(index);
    return diamondDot(index);
}

const ShapeButtonInfo &shapeButton(Shape shape)
{
    // There is no range check: shape must be one of the five enumerators.
    return shapeButtons[std::size_t(shape)];
}

std::optional<Matches> matchesAt(qint16 level, qint16 exercise)
{
    // Level index 2 reads row 0 of matchTable.
    if (!isPosition(level, exercise) || level < firstMatchingLevel)
        return std::nullopt;
    return matchTable[std::size_t(level - firstMatchingLevel)][std::size_t(exercise)];
}

QString answerText(const Matches &matches)
{
    QString text;
    for (int letter = 0; letter < 4; ++letter) {
        if (letter > 0)
            text += QLatin1Char(' ');
        text += QChar(u'A' + letter);
        text += QString::number(matches[std::size_t(letter)]);
    }
    return text;
}

QString expectedAnswer(qint16 level, qint16 exercise)
{
    const std::optional<Matches> matches = matchesAt(level, exercise);
    // A position that is not a matching position yields a null QString.
    return matches ? answerText(*matches) : QString();
}

std::array<QString, 2> instructionLines(qint16 level)
{
    // Every level above 1, including out-of-range ones, gets the matching instructions; all the
    // others, negative ones too, get the dot instructions.
    if (level > 1)
        return {QStringLiteral("Type the LETTER-NUMBER matches in"),
                QStringLiteral("the gray box below and click ENTER.")};
    return {QStringLiteral("Follow the dots and click on"), QStringLiteral("the shape they make.")};
}

} // namespace Pathlo
