// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/answerentry.h"

#include <QString>

namespace Gapwise {

// Characters are typed in capitals; the words of the passage level in small
// letters.
Tovik::TypedCase typedCaseAt(qint16 level);

// The submitted text as the box shows it before it is judged. Only the blank
// counts as space: on the character levels every blank goes, wherever it
// stands; on the passage level only the blanks around the words go, so that
// the blanks between them are judged as typed.
QString normaliseAnswer(const QString &typed, qint16 level);

} // namespace Gapwise
