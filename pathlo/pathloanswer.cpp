// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathloanswer.h"

namespace Pathlo {

QString trimBlanks(const QString &typed)
{
    // Only the blank counts: a tab or another white space is part of the
    // answer as typed, and makes it wrong.
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && typed.at(begin) == u' ')
        ++begin;
    while (end > begin && typed.at(end - 1) == u' ')
        --end;
    return typed.mid(begin, end - begin);
}

} // namespace Pathlo
