// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/answertext.h"

namespace Tovik {

QString trimBlanks(const QString &typed)
{
    // QString::trimmed() would take tabs and line breaks as well.
    constexpr QChar blank(u' ');
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed.at(first) == blank)
        ++first;
    while (last > first && typed.at(last - 1) == blank)
        --last;
    return typed.mid(first, last - first);
}

} // namespace Tovik
