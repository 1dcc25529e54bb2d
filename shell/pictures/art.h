// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace Tovik::Art {

// Every picture of the programs, drawn in code so that it stays crisp at any
// size and on high-density screens. A picture fills the box it is given
// (stretched, like a picture control), whatever the box's aspect.
enum class Picture {
    Boy,           // frames 1..7 of the title figure (frame argument)
    EyeLeft,       // white eyeball on blue, pupil to the left
    EyeCentre,     // pupil in the centre
    EyeRight,      // pupil to the right
    GoodJob,       // "Good Job !!!" in green on blue
    TryAgain,      // "Try Again" in red on blue
    ReturnIcon,    // small picture of the title figure ("Return to Main")
    Printer,       // the print icon
    GapwiseSample, // red capitals A C D over E F H, a gap for the missing letter in each row, on blue
    PathloSample,  // white A..D left, 1..4 right, each letter joined to one digit by a red curve, on blue
    WorksheetBoy,  // the boy with his telescope on a tripod, red jumper, on white
};

// How a picture not kept at the size asked for may be painted.
enum class Drawing {
    Exact,          // drawn from its shapes
    StandInAllowed, // the caller paints again once it is kept (keepDelayMs)
};

// Paints the picture stretched into box. frame is used by Picture::Boy only
// (1..7: 1 a black disc covering everything, 2..6 a shrinking disc uncovering
// more of the boy, 7 the whole picture; below 1 nothing, above 7 frame 7).
// With a stand-in allowed, a picture not kept at this size but kept at one
// within a tenth of it either way is that one stretched, for one frame of a
// window resized: a copy instead of drawing every outline in the frame of the
// resize. Returns false then, true when the picture itself was painted.
bool paint(QPainter &painter, const QRectF &box, Picture picture, int frame = 0,
           Drawing drawing = Drawing::Exact);

// On the user-interface thread a raster picture that is not kept yet is drawn
// straight onto its device and kept (rendered once more, for copying) this
// long afterwards, when the frame that needed it is out.
inline constexpr int keepDelayMs = 16;
// Keeps every picture waiting to be kept now: what the delay runs.
void keepWaitingPictures();
// How many pictures wait to be kept (none on other threads).
int picturesWaitingToBeKept();

// The bytes of the pictures kept for copying, all sizes together.
qint64 keptBytes();

// The programs' icon, an eye on a rounded blue square, painted into the
// square from (0, 0) to (size, size) on a transparent ground. The window icon
// and the desktop's icon files are both drawn by it.
void paintIcon(QPainter &painter, qreal size);

// The window icon of every program (several sizes).
QIcon windowIcon();

// The programs' own mouse pointer (pointer kind 99), for the screens and
// their clickable controls.
QCursor customCursor();

} // namespace Tovik::Art
