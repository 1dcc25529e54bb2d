// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <algorithm>

namespace Testing {

// How far large text drawn from glyph pictures may differ from Qt's own
// drawing of it, in any colour channel of any pixel. The pictures stand on
// quarter pixels across and whole pixels down and are copied one by one; Qt
// draws a whole line from its outlines, placed exactly. An edge then differs
// by at most half a pixel's ink (the baseline rounded) and a little more; a
// letter a whole pixel out of place differs by all of it (255).
constexpr int glyphPictureTolerance = 160;

// The largest difference in any colour channel between two pictures; 256
// when their sizes differ.
inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace Testing
