// SPDX-License-Identifier: GPL-3.0-or-later
#include "truvexprogram.h"

#include "screens/titlescreen.h"
#include "truvexscreen.h"

using namespace Tovik;

namespace Truvex {

namespace {

const QColor realWordColour(255, 0, 0);
const QColor misspeltColour(255, 255, 255);

// Adds the seven sample words to the title screen at fixed positions, with real words like "owl"
// and misspellings like "owj" set side by side.
void buildTitleSample(TitleScreen &title)
{
    // Real words in red, misspelt ones in white.
    const struct
    {
        // The text is read as Latin-1 when the label is made; left and top give the label's
        // position.
        const char *text;
        int left, top;
        bool real;
    } sample[] = {
        {"The", 8760, 1080, true},      {"owj", 9840, 1080, false},   {"owl", 10800, 1080, true},
        {"who", 8760, 1680, true},      {"saidd", 9840, 1680, false}, {"said", 8760, 2280, true},
        {"\"who\".", 9960, 2280, true},
    };
    // Each entry becomes one label; the real flag alone picks its colour.
    for (const auto &part : sample)
        title.addSampleLabel(QString::fromLatin1(part.text), QPoint(part.left, part.top), 24,
                             part.real ? realWordColour : misspeltColour);
}

} // namespace

const ProgramIdentity &programIdentity()
{
    // A function-local static is built once, on the first call, so every caller gets the same
    // identity object.
    static const ProgramIdentity identity{
        .name = QStringLiteral("truvex"),
        .caption = QStringLiteral("Tovik KVR   -   Truvex?"),
        .titleText = QStringLiteral("Truvex?"),
        .titleBox = QRect(600, 480, 6135, 1860),
        .titleFontPoints = 39.75,
        .worksheet = standardWorksheet(QStringLiteral("Truvex?"), QStringLiteral("Tovik KVR   -  Truvex?")),
    };
    return identity;
}

Program program()
{
    // buildTitleSample is handed over to fill the title screen.
    return makeProgram<TruvexScreen>(programIdentity(), buildTitleSample);
}

} // namespace Truvex
