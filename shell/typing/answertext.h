// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tovik {

// A typed answer as it is judged and shown again: without the blanks at its
// two ends. Only the blank counts; line breaks, tabs and no-break spaces stay
// where they are, and so do the blanks between the words.
QString trimBlanks(const QString &typed);

// Whether a typed answer, as it is judged, is the expected one: the very same
// characters, small and capital letters distinct.
inline bool isRightAnswer(const QString &judged, const QString &expected)
{
    return judged == expected;
}

} // namespace Tovik
