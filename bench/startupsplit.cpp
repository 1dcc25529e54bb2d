// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_startup_split: where a program's start-up time goes. Goes through the
// steps runProgram() takes, in its order, with a clock around each, in a
// fresh process, and prints one line per step. The dynamic linker's share
// comes from the C library itself (bench/run-bench runs the programs with
// LD_DEBUG=statistics); this tool covers everything from main() on.
//
//   tovik_startup_split PROGRAM [without-printers]
//       PROGRAM: gapwise, pathlo, spotrel, mirrix or truvex; without-printers
//       gives the screens no printer system, to see what its start costs.
//   tovik_startup_split bare
//       The yardstick's steps: an empty maximised window, as
//       tovik_bare_window shows it, timed the same way.
//
// Besides the steps of start-up it times, for the record, what the programs
// only do later: the sound back end's start (the first sound played) and the
// printer system's answer (asked once the first frame is out, off the
// user-interface thread).
#include "app/appwindow.h"
#include "app/runprogram.h"
#include "printing/discoveryafterfirstframe.h"
#include "printing/systemprinting.h"
#include "programtable.h"
#include "screens/programscreen.h"
#include "sound/modulesoundplayer.h"
#include "spotrelprogram.h"
#include "surface/fonts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

using namespace Tovik;

namespace {

// Wall time, the CPU time of this (the user-interface) thread, which other
// work on a busy machine disturbs far less, and the peak memory so far.
class Split
{
public:
    Split() { m_clock.start(); }
    // Prints the time since the last mark under this step's name.
    void mark(const char *step)
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        std::printf("split\t%s\t%.2f\t%.2f\t%.1f\n", step, double(now - m_last) / 1e6,
                    double(cpu - m_lastCpu) / 1e6, double(peakResidentKiB()) / 1024.0);
        std::fflush(stdout);
        m_last = now;
        m_lastCpu = cpu;
    }
    void restart()
    {
        m_last = m_clock.nsecsElapsed();
        m_lastCpu = threadCpuNs();
    }

private:
    static long peakResidentKiB()
    {
        std::FILE *status = std::fopen("/proc/self/status", "r");
        if (!status)
            return -1;
        long kib = -1;
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                break;
        }
        std::fclose(status);
        return kib;
    }

    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
};

// Notes the first paint of the widget it watches.
class PaintSpy : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Otherwise the wait below would go on waiting for further
            // events once the paint is done.
            QAbstractEventDispatcher::instance()->wakeUp();
        }
        return false;
    }
};

Program programNamed(const char *name)
{
    for (const ProgramTableRow &row : programTable) {
        if (!std::strcmp(name, row.name))
            return row.program();
    }
    return Spotrel::program();
}

// Returns once the watched widget has been painted and the frame is on the
// server (or after 20 s).
void waitForFirstFrame(const PaintSpy &spy)
{
    QTimer guard;
    guard.start(20000);
    while (!spy.painted && guard.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint event is delivered inside the backing store's sync, and the
    // frame is flushed before the call that delivered it returns.
    QGuiApplication::sync();
}

int bareWindow(Split &split, char **argv)
{
    split.restart();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    split.mark("QApplication (window system connection)");
    PaintSpy spy;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.installEventFilter(&spy);
    window.showMaximized();
    split.mark("window handed to the window system, empty");
    waitForFirstFrame(spy);
    split.mark("until the first frame is painted and on the server");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Split split;
    if (argc > 1 && !std::strcmp(argv[1], "bare"))
        return bareWindow(split, argv);
    const Program program = programNamed(argc > 1 ? argv[1] : "spotrel");
    split.restart();

    int appArgc = 1;
    // As runProgram() does: the fonts are made ready on a thread of their
    // own meanwhile.
    FontPreparation fonts;
    QApplication app(appArgc, argv);
    fonts.applicationCreated();
    split.mark("QApplication (window system connection)");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    split.mark("style");
    ModuleSoundPlayer sound(QStringLiteral(TOVIK_SOUND_MODULE_PATH));
    split.mark("sound player (no module yet)");
    SystemPrinting printing(QStringLiteral(TOVIK_PRINTING_MODULE_PATH));
    DiscoveryAfterFirstFrame printers(&printing);
    QObject::connect(&printers, &DiscoveryAfterFirstFrame::opened, &sound, &ModuleSoundPlayer::prepare);
    split.mark("printer system object");
    Services services;
    services.sound = &sound;
    const bool withPrinters = !(argc > 2 && !std::strcmp(argv[2], "without-printers"));
    services.printers = withPrinters ? &printers : nullptr;
    services.worksheetPrinter = &printing;

    PaintSpy spy;
    {
        AppWindow window(program, services);
        printers.openAfterFirstPaintOf(&window);
        QObject::connect(&window, &AppWindow::screenChanged, &spy,
                         [&spy](ProgramScreen *screen) { screen->installEventFilter(&spy); });
        split.mark("window (its pointer drawn and given to it)");
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            fonts.wait();
        window.showEmpty();
        split.mark("window handed to the window system, empty");
        // From here on the window manager maps the window meanwhile.
        fonts.wait();
        split.mark("waiting for the fonts' thread (font configuration, embedded face, first engine)");
        window.start();
        split.mark("title screen built, printers asked");
        waitForFirstFrame(spy);
        // Includes drawing the window's icon, which the window gets in the
        // same pass of the event loop, once the frame has been sent.
        split.mark("until the first frame is painted and on the server");

        // After start-up, for the record. The programs open the printing
        // system and load the sound module a moment after the first frame;
        // here at once, so that the figures are their own.
        printers.open();
        const QFuture<PrinterPresence> answer =
            withPrinters ? printers.discover() : QtFuture::makeReadyFuture(PrinterPresence{});
        while (!answer.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        split.mark("(later) rest of the printer system's answer");
        // The module was loading on a worker meanwhile; the first sound makes
        // the player and reaches the audio system.
        sound.play(QString());
        QCoreApplication::processEvents();
        split.mark("(later) sound: player made from the module, first sound started");
    }
    return 0;
}
