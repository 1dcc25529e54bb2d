// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/apppath.h"

namespace Tovik {

QString appPathFor(const QString &folder, QChar separator)
{
    QString path = folder;
    // Qt reports folders with '/' everywhere; the sound files are opened with
    // the platform's own spelling of the path.
    if (separator != QLatin1Char('/'))
        path.replace(QLatin1Char('/'), separator);
    while (path.size() > 1 && path.endsWith(separator) && path.at(path.size() - 2) == separator)
        path.chop(1);
    if (!path.endsWith(separator))
        path.append(separator);
    return path;
}

} // namespace Tovik
