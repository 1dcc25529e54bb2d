// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <future>
#include <thread>

namespace Tovik {

// Registers the embedded Liberation Sans Bold, the face of every screen, and
// lets Liberation Sans stand in for Arial where Arial itself is not
// installed. Safe to call more than once.
void ensureFonts();

// Registers the embedded regular face too, which only the worksheet uses; it
// is left out of the start-up.
void ensureRegularFont();

// Makes the fonts ready on a thread of its own during start-up: reads the font
// configuration and the font caches from the start, and once the application
// exists registers the embedded face (ensureFonts()) and makes a first font
// engine, while the user-interface thread hands the window to the window
// system. Nothing on the user-interface thread may use a font between
// applicationCreated() and wait().
class FontPreparation
{
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation &) = delete;
    FontPreparation &operator=(const FontPreparation &) = delete;

    // The QGuiApplication exists now (or never will): the face may be added.
    void applicationCreated();
    // Returns once the fonts are ready.
    void wait();

private:
    std::promise<void> m_application;
    bool m_applicationSignalled = false;
    std::thread m_thread;
};

// Arial bold at a pixel size on a device of the given logical resolution
// (fractional sizes are kept, so text scales exactly with the screen).
QFont arialBold(qreal pixelSize, qreal logicalDpi = 96.0);

} // namespace Tovik
