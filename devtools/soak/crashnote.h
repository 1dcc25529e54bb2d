// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Soak {

// What to replay when the process itself dies or stops answering: on a
// fatal signal, or when no event has finished for a while, the program,
// seed, event number and the last event are written to stderr.
namespace CrashNote {

void install(int hangSeconds);
void setRun(const QString &program, quint64 seed, qreal devicePixelRatio);
void setEvent(qint64 event);
void setLast(const QString &what);

} // namespace CrashNote

} // namespace Soak
