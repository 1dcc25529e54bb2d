// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"

#include "app/appwindow.h"
#include "printing/discoveryafterfirstframe.h"
#include "printing/systemprinting.h"
#include "screens/programscreen.h"
#include "sound/modulesoundplayer.h"
#include "surface/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace Tovik {

int runProgram(int argc, char **argv, const Program &program)
{
    // The programs take no command line, and Qt's own options (-style,
    // -stylesheet, -reverse, -qwindowtitle, -platform, ...) must not change
    // them either: the application is given the program's name alone. The
    // platform still follows QT_QPA_PLATFORM.
    QByteArray name =
        argc > 0 && argv && argv[0] && *argv[0] ? QByteArray(argv[0]) : program.identity.name.toLocal8Bit();
    int appArgc = 1;
    char *appArgv[] = {name.data(), nullptr};
    // The font configuration is read, and the embedded face added, while the
    // window is made and mapped.
    FontPreparation fonts;
    QApplication app(appArgc, appArgv);
    fonts.applicationCreated();
    QApplication::setApplicationName(program.identity.name);
    QApplication::setOrganizationName(QStringLiteral("Tovik KVR"));
    // Lets a desktop (Wayland above all) match the window to its menu entry
    // and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVIK_APP_ID_PREFIX ".") + program.identity.name);
    // One look on every desktop: the screens choose their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The sound module is loaded once the first screen is on the display,
    // off this thread; the audio system is reached with the first sound.
    ModuleSoundPlayer sound;
    SystemPrinting printing;
    // The printing system starts once the first screen is on the display; the
    // title screen's question is answered then.
    DiscoveryAfterFirstFrame printers(&printing);
    QObject::connect(&printers, &DiscoveryAfterFirstFrame::opened, &sound, &ModuleSoundPlayer::prepare);
    Services services;
    services.sound = &sound;
    services.printers = &printers;
    services.worksheetPrinter = &printing;

    int code = 0;
    {
        AppWindow window(program, services);
        printers.openAfterFirstPaintOf(&window);
        // With no session bus named in the environment, showing the window
        // has Qt's accessibility bridge ask libdbus to find or start one, and
        // libdbus forks for that. The child allocates before it runs its
        // helper, and the allocators of the sanitizer builds are not safe
        // across a fork: a lock the fonts' thread holds at that moment would
        // never be released in the child, and the bridge would wait for it
        // for ever. So the fonts are made ready first there.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            fonts.wait();
        // The window manager maps the window while the fonts are made ready
        // and the title screen is built.
        window.showEmpty();
        fonts.wait();
        window.start();
        code = app.exec();
    }
    // A worksheet asked for just before quitting still reaches the printer;
    // the window is already gone meanwhile.
    printing.waitForPrints(std::chrono::seconds(20));
    if (!printing.waitForIdle(std::chrono::seconds(1))) {
        // The printing system has stopped answering and its call cannot be
        // interrupted: end here rather than tear Qt down under the waiting
        // worker, or wait for it.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace Tovik
