// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwiseprogram.h"

#include "gapwisescreen.h"
#include "screens/titlescreen.h"

using namespace Tovik;

namespace Gapwise {

namespace {

void buildTitleSample(TitleScreen &title)
{
    title.addSamplePicture(Art::Picture::GapwiseSample, QRect(8880, 720, 2055, 1695));
}

// The standard sheet with gapwise's narrower header, a little further right.
Worksheet worksheet()
{
    Worksheet sheet =
        standardWorksheet(QStringLiteral("Gapwise?"), QStringLiteral("Tovik KVR   -   Gapwise?"));
    // Only the header text and its left edge change; other fields keep standardWorksheet's values.
    sheet.header = QStringLiteral("Level   Exercise     Grade     Date Completed");
    sheet.headerLeft = 5640;
    return sheet;
}

} // namespace

const ProgramIdentity &programIdentity()
{
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the program.
    static const ProgramIdentity identity{
        .name = QStringLiteral("gapwise"),
        .caption = QStringLiteral("Tovik KVR   -   Gapwise?"),
        .titleText = QStringLiteral("Gapwise ?"),
        .titleBox = QRect(360, 360, 6615, 1125),
        .titleFontPoints = 39.75,
        .worksheet = worksheet(),
    };
    return identity;
}

Program program()
{
    // The template argument picks the exercise screen; the identity and the title-sample callback
    // are passed on as given.
    return makeProgram<GapwiseScreen>(programIdentity(), buildTitleSample);
}

} // namespace Gapwise
