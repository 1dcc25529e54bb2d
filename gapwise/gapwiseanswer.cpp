// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwiseanswer.h"

#include "gapwisecontent.h"

namespace Gapwise {

Tovik::TypedCase typedCaseAt(qint16 level)
{
    return level == passageLevel ? Tovik::TypedCase::Lower : Tovik::TypedCase::Upper;
}

QString normaliseAnswer(const QString &typed, qint16 level)
{
    constexpr QChar blank(u' ');
    if (level != passageLevel) {
        QString result = typed;
        return result.remove(blank);
    }
    // QString::trimmed() would take tabs and line breaks as well.
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed.at(first) == blank)
        ++first;
    while (last > first && typed.at(last - 1) == blank)
        --last;
    return typed.mid(first, last - first);
}

} // namespace Gapwise
