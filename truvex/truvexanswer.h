// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Truvex {

// The typed sentence as it is judged and shown again: without the blanks at
// its two ends. Only the blank counts; line breaks and tabs stay where they
// are, and so do the blanks between the words.
QString trimBlanks(const QString &typed);

// Whether the trimmed sentence is the target: the very same characters,
// capitals, punctuation and single blanks included.
inline bool isRightSentence(const QString &trimmed, const QString &target)
{
    return trimmed == target;
}

} // namespace Truvex
