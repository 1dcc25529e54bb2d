// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathloprogram.h"

#include "pathloscreen.h"
#include "screens/titlescreen.h"

using namespace Tovik;

namespace Pathlo {

namespace {

void buildTitleSample(TitleScreen &title)
{
    title.addSamplePicture(Art::Picture::PathloSample, QRect(8880, 720, 2055, 1695));
}

// A taller sheet: two exercises at level 1 and three at level 2, spread
// around the level's middle row, where its number stands.
Worksheet worksheet()
{
    Worksheet sheet = standardWorksheet(QStringLiteral("Pathlo?"), QStringLiteral("Tovik KVR   -   Pathlo?"));
    sheet.size = QSize(11880, 9330);
    sheet.rows = {{1, 1, 1800}, {1, 2, 2280}, {2, 1, 3240}, {2, 2, 3480}, {2, 3, 3720}};
    for (int level = 3; level <= 5; ++level)
        for (int exercise = 1; exercise <= 5; ++exercise)
            sheet.rows.append({level, exercise, worksheetRowTop(level, exercise)});
    return sheet;
}

} // namespace

const ProgramIdentity &programIdentity()
{
    static const ProgramIdentity identity{
        .name = QStringLiteral("pathlo"),
        .caption = QStringLiteral("Tovik KVR   -   Pathlo?"),
        .titleText = QStringLiteral("Pathlo?"),
        .titleBox = QRect(600, 480, 6615, 1860),
        .titleFontPoints = 39.75,
        .worksheet = worksheet(),
    };
    return identity;
}

Program program()
{
    return makeProgram<PathloScreen>(programIdentity(), buildTitleSample);
}

} // namespace Pathlo
