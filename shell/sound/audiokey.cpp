// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiokey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tovik::AudioKey {

QString redirectedKey(const QString &pulseCookie, const QString &runtimeDir, const QString &configHome,
                      const QString &home)
{
    // Nothing changes when PULSE_COOKIE is already set, or when the runtime folder is unset or is
    // not a folder.
    if (!pulseCookie.isEmpty() || runtimeDir.isEmpty() || !QFileInfo(runtimeDir).isDir())
        return {};
    // The places the library reads a key from before it creates one.
    QStringList keys;
    if (!configHome.isEmpty())
        keys << configHome + QStringLiteral("/pulse/cookie");
    if (!home.isEmpty()) {
        // The default config path under home is checked only when XDG_CONFIG_HOME is unset. For
        // example, with configHome "/c" and home "/h", the keys checked are "/c/pulse/cookie" and
        // "/h/.pulse-cookie".
        if (configHome.isEmpty())
            keys << home + QStringLiteral("/.config/pulse/cookie");
        keys << home + QStringLiteral("/.pulse-cookie");
    }
    for (const QString &key : std::as_const(keys)) {
        if (QFileInfo::exists(key))
            return {};
    }
    // For example, a runtime folder "/r" gives "/r/pulse-cookie".
    return QDir(runtimeDir).filePath(QStringLiteral("pulse-cookie"));
}

void keepOutOfHome()
{
    const QString key =
        redirectedKey(qEnvironmentVariable("PULSE_COOKIE"), qEnvironmentVariable("XDG_RUNTIME_DIR"),
                      qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    // The environment is touched only when a redirect was chosen; encodeName converts the path to
    // the local 8-bit file-name encoding.
    if (!key.isEmpty())
        qputenv("PULSE_COOKIE", QFile::encodeName(key));
}

} // namespace Tovik::AudioKey
