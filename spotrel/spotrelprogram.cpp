// SPDX-License-Identifier: GPL-3.0-or-later
#include "spotrelprogram.h"

#include "screens/titlescreen.h"
#include "spotrelscreen.h"

using namespace Tovik;

namespace Spotrel {

namespace {

// Targets in the title sample are painted in this red and the rest in white.
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
void buildTitleSample(TitleScreen &title)
{
    // A cat ate a bowl of tuna: every letter a in red.
    const struct
    {
        // Each entry is one label's caption, its position and whether it is coloured as a target.
        const char *text;
        int left, top;
        bool target;
    } sample[] = {
        {"A", 8880, 1080, true},   {"c", 9600, 1080, false},        {"a", 9900, 1080, true},
        {"t", 10200, 1080, false}, {"a", 10680, 1080, true},        {"te", 10965, 1080, false},
        {"a", 8880, 1680, true},   {"bowl  of", 9480, 1680, false}, {"tun", 8880, 2280, false},
        {"a", 9700, 2280, true},   {".", 10005, 2280, false},
    };
    // One label per entry at 26.25 points; "bowl  of" is a single label, so not every word gets
    // its own.
    for (const auto &part : sample)
        title.addSampleLabel(QString::fromLatin1(part.text), QPoint(part.left, part.top), 26.25,
                             part.target ? red : white);
}

} // namespace

const ProgramIdentity &programIdentity()
{
    // Built once, on the first call; the screen constructor and program() both use this same
    // object.
    static const ProgramIdentity identity{
        .name = QStringLiteral("spotrel"),
        .caption = QStringLiteral("Tovik KVR   -   Spotrel?"),
        .titleText = QStringLiteral("Spotrel?"),
        .titleBox = QRect(600, 480, 6615, 1860),
        .titleFontPoints = 39.75,
        .worksheet = standardWorksheet(QStringLiteral("Spotrel?"), QStringLiteral("Tovik KVR   -  Spotrel?")),
    };
    return identity;
}

Program program()
{
    // The title screen fills its sample through buildTitleSample, and SpotrelScreen serves as the
    // exercise screen.
    return makeProgram<SpotrelScreen>(programIdentity(), buildTitleSample);
}

} // namespace Spotrel
