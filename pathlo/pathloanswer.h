// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"

namespace Pathlo {

// A shape button is judged by the exercise alone: it is shown on its own
// level only, and is right on the exercise that presents its figure.
inline bool isRightShape(Shape shape, qint16 exerctr)
{
    return figureOf(shape).exercise == exerctr;
}

// The submitted text as the box shows it before it is judged: the blanks
// before and after it removed, those inside kept.
QString trimBlanks(const QString &typed);

// Whether the trimmed text is the expected answer: the very same characters.
inline bool isRightAnswer(const QString &trimmed, const QString &expected)
{
    return trimmed == expected;
}

} // namespace Pathlo
