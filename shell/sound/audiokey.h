// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tovik {

// The PulseAudio client library, on its first connection to a sound server,
// creates the user's authentication key (~/.config/pulse/cookie) when the
// user has none: on a desktop whose sound server keeps no such key (PipeWire
// does not), every program that plays a sound writes it into the home
// folder. The programs write nothing there, so where the user has no key
// the library is pointed at one in the session's runtime folder, which it
// uses for its own files anyway and which ends with the session. A key the
// user has is left to be read as it is.
namespace AudioKey {

// The key file the library should use instead of creating one at home:
// empty when there is nothing to change (PULSE_COOKIE already set, the user
// has a key, or there is no runtime folder).
QString redirectedKey(const QString &pulseCookie, const QString &runtimeDir, const QString &configHome,
                      const QString &home);

// Applies redirectedKey() to this process's environment. Must run before
// the audio system is first reached and before other threads start.
void keepOutOfHome();

} // namespace AudioKey

} // namespace Tovik
