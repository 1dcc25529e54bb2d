// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwiseanswer.h"

#include "gapwisecontent.h"
#include "typing/answertext.h"

namespace Gapwise {

Tovik::TypedCase typedCaseAt(qint16 level)
{
    return level == passageLevel ? Tovik::TypedCase::Lower : Tovik::TypedCase::Upper;
}

QString normaliseAnswer(const QString &typed, qint16 level)
{
    constexpr QChar blank(u' ');
    // Character levels drop every blank, so " B D FG" becomes "BDFG"; the passage level keeps the
    // blanks between words so they are judged as typed.
    if (level != passageLevel) {
        QString result = typed;
        return result.remove(blank);
    }
    return Tovik::trimBlanks(typed);
}

} // namespace Gapwise
