// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QDir>
#include <QString>

namespace Tovik {

// The program folder with exactly one trailing separator, so that a file name
// can simply be appended. A root ("/", "C:\") keeps its single separator.
QString appPathFor(const QString &folder, QChar separator = QDir::separator());

} // namespace Tovik
