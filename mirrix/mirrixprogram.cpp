// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrixprogram.h"

#include "mirrixscreen.h"
#include "screens/titlescreen.h"

using namespace Tovik;

namespace Mirrix {

namespace {

// Parts flagged red are drawn in this colour and all other parts in white.
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
// Adds the sample sentence to the title screen one part at a time, each at a fixed point and the
// same 26.25 size. Colour and mirroring come from two separate flags on each part.
void buildTitleSample(TitleScreen &title)
{
    // The dog ran after the cat: d, r and e face the wrong way.
    const struct
    {
        const char *text;
        int left, top;
        bool red, mirrored;
    } sample[] = {
        {"The", 9000, 1320, false, false}, {"d", 10200, 1320, true, true},
        {"og", 10520, 1320, false, false}, {"r", 9000, 1920, true, true},
        {"an", 9260, 1920, false, false},  {"after", 10080, 1920, false, false},
        {"th", 9060, 2520, false, false},  {"e", 9560, 2520, true, true},
        {"ca", 10080, 2520, false, false}, {"t", 10640, 2520, true, false},
        {".", 10860, 2520, false, false},
    };
    for (const auto &part : sample)
        title.addSampleLabel(QString::fromLatin1(part.text), QPoint(part.left, part.top), 26.25,
                             part.red ? red : white, part.mirrored);
}

} // namespace

const ProgramIdentity &programIdentity()
{
    // Built once, on the first call, and shared after that; the returned reference stays valid for
    // the rest of the run.
    static const ProgramIdentity identity{
        .name = QStringLiteral("mirrix"),
        .caption = QStringLiteral("Tovik KVR   -   Mirrix?"),
        .titleText = QStringLiteral("Mirrix?"),
        .titleBox = QRect(600, 360, 5535, 2340),
        .titleFontPoints = 32.25,
        .worksheet = standardWorksheet(QStringLiteral("Mirrix?"), QStringLiteral("Tovik KVR   - Mirrix?")),
    };
    return identity;
}

Program program()
{
    // Pairs the identity with MirrixScreen and with the builder that adds the title-screen sample.
    return makeProgram<MirrixScreen>(programIdentity(), buildTitleSample);
}

} // namespace Mirrix
