// SPDX-License-Identifier: GPL-3.0-or-later
#include "soakrun.h"

#include "app/appwindow.h"
#include "crashnote.h"
#include "eventstream.h"
#include "invariants.h"
#include "memorywatch.h"
#include "printing/systemprinting.h"
#include "screens/programscreen.h"
#include "soakservices.h"
#include "sound/pulsesoundplayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <memory>

using namespace Tovik;

namespace Soak {

namespace {

// The number of recent event descriptions kept in the deque, which are printed when a run breaks.
constexpr int eventsRemembered = 8;

// Deletions queued with deleteLater are carried out first, then the rest of the posted events.
// Without this, deleted widgets would linger into the invariant check and the memory samples.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Waits up to 5000 ms for the window to be exposed and ignores the result, so a window that never
// shows still gets events.
std::unique_ptr<AppWindow> openWindow(const Program &program, const Services &services)
{
    auto window = std::make_unique<AppWindow>(program, services);
    window->start();
    (void)QTest::qWaitForWindowExposed(window.get(), 5000);
    settle();
    return window;
}

} // namespace

// FNV-1a over the name's UTF-8 bytes, using the 64-bit offset basis and prime, XORed into the
// seed. The same name and seed give the same stream on every run.
quint64 programSeed(quint64 seed, const QString &program)
{
    // FNV-1a over the name, so that the mix does not change with Qt's hash seed.
    quint64 hash = 1469598103934665603ull;
    for (const char c : program.toUtf8()) {
        hash ^= quint8(c);
        hash *= 1099511628211ull;
    }
    return seed ^ hash;
}

RunResult soakProgram(const Program &program, const RunOptions &options)
{
    // The services are declared before the window, so they are destroyed after it; the unique_ptrs
    // own the real devices for the whole run.
    RunResult result;
    const QString name = program.identity.name;
    QApplication::setApplicationName(name);

    CountingSound countingSound;
    std::unique_ptr<PulseSoundPlayer> realSound;
    ListedPrinters listedPrinters;
    std::unique_ptr<SystemPrinting> realPrinting;
    Services services;
    services.sound = &countingSound;
    services.printers = &listedPrinters;
    services.worksheetPrinter = &listedPrinters;
    if (options.realSound) {
        realSound = std::make_unique<PulseSoundPlayer>();
        services.sound = realSound.get();
    }
    if (options.realPrinters) {
        realPrinting = std::make_unique<SystemPrinting>();
        services.printers = realPrinting.get();
        services.worksheetPrinter = realPrinting.get();
    }

    // The printed replay line shows options.seed rather than this mixed value, because a replay
    // mixes in the program's name again.
    const quint64 seed = programSeed(options.seed, name);
    EventStream stream(seed, options.devicePixelRatio);
    Invariants invariants;
    MemoryWatch memory;
    std::deque<QString> last;
    std::printf(
        "soak %s: seed %llu, %lld events, device-pixel ratio %g; replay with --program %s --seed %llu "
        "--events N\n",
        qPrintable(name), static_cast<unsigned long long>(options.seed),
        static_cast<long long>(options.events), options.devicePixelRatio, qPrintable(name),
        static_cast<unsigned long long>(options.seed));
    std::fflush(stdout);

    // A menu that runs its own event loop (a scroll bar's, on a right click)
    // waits for the next input, which the soak cannot send while it waits:
    // the menu is closed, as a click elsewhere would close it.
    QTimer modalMenus;
    // The handler acts only while a nested event loop runs, such as a menu's own exec. During the
    // soak's processEvents, where the loop level is 0, it returns at once.
    modalMenus.setInterval(20);
    QObject::connect(&modalMenus, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    modalMenus.start();

    std::unique_ptr<AppWindow> window = openWindow(program, services);
    QElapsedTimer clock;
    clock.start();
    qint64 lastProgress = 0;
    // A null current screen means the program quit. The old window is deleted and settled before a
    // new one opens, and each restart is counted.
    for (qint64 event = 1; event <= options.events; ++event) {
        if (!window->currentScreen()) {
            // Quit ended the program: start it again, as a child would.
            ++result.restarts;
            window.reset();
            settle();
            window = openWindow(program, services);
        }
        // The event number and the last description are recorded around the step, so a crash
        // inside it names the event it happened at.
        CrashNote::setEvent(event);
        QString what = stream.step(window.get());
        settle();
        CrashNote::setLast(what);
        if (options.trace) {
            std::printf("%lld: %s\n", static_cast<long long>(event), qPrintable(what));
            std::fflush(stdout);
        }
        // The deque is trimmed from the front, so it holds at most eventsRemembered descriptions,
        // oldest first.
        last.push_back(std::move(what));
        if (last.size() > eventsRemembered)
            last.pop_front();
        QString broken;
        // Invariants are checked only while a screen is shown; an event that quits the program is
        // checked after the restart.
        if (window->currentScreen())
            broken = invariants.check(window.get());
        // With the defaults, 10000 events sampled every 250 give 40 samples, which make 5 blocks
        // of 8 and so 5 floors.
        if (event % options.memoryEvery == 0)
            memory.sample(event);
        // The memory rule runs once, at the last event, and only if no invariant broke. With the 5
        // floors from the defaults, the second half starts at floor 2 and has 3 floors, just
        // enough for a fit.
        if (broken.isEmpty() && event == options.events && memory.unbounded(options.memoryAllowanceBytes))
            broken = QStringLiteral("memory grows without bound: %1").arg(memory.summary());
        if (!broken.isEmpty()) {
            std::printf("soak %s: BROKEN at event %lld of seed %llu: %s\n", qPrintable(name),
                        static_cast<long long>(event), static_cast<unsigned long long>(options.seed),
                        qPrintable(broken));
            std::printf("  the last events, oldest first:\n");
            // For a break at event 100 with 8 remembered, the listed numbers run from 100 - 8 + 1
            // = 93 up to 100.
            for (qsizetype i = 0; i < qsizetype(last.size()); ++i)
                std::printf("  %lld: %s\n", static_cast<long long>(event - qint64(last.size()) + 1 + i),
                            qPrintable(last[std::size_t(i)]));
            // The replay stops at the breaking event, since events is set to event.
            std::printf("  replay: tovik_soak --program %s --seed %llu --events %lld --dpr %g\n",
                        qPrintable(name), static_cast<unsigned long long>(options.seed),
                        static_cast<long long>(event), options.devicePixelRatio);
            result.events = event;
            result.seconds = clock.elapsed() / 1000.0;
            result.memory = memory.summary();
            std::fflush(stdout);
            return result;
        }
        // Progress is printed every progressEvery events and always at the last event. Both memory
        // measures are shown whichever one the rule watches.
        if (options.progressEvery > 0 && (event % options.progressEvery == 0 || event == options.events)) {
            const double seconds = clock.elapsed() / 1000.0;
            std::printf(
                "soak %s: %lld/%lld events, %.0f events/s, %d right-answer feedbacks, %d timer ticks, "
                "%d restarts, RSS %.1f MB, heap in use %.1f MB\n",
                qPrintable(name), static_cast<long long>(event), static_cast<long long>(options.events),
                seconds > 0 ? double(event) / seconds : 0.0, invariants.feedbacks(), stream.ticks(),
                result.restarts, double(MemoryWatch::residentBytes()) / (1024.0 * 1024.0),
                double(MemoryWatch::heapInUseBytes()) / (1024.0 * 1024.0));
            std::fflush(stdout);
            lastProgress = event;
        }
    }
    (void)lastProgress;
    result.passed = true;
    result.events = options.events;
    result.seconds = clock.elapsed() / 1000.0;
    result.feedbacks = invariants.feedbacks();
    result.memory = memory.summary();
    QStringList levels;
    for (const qint64 count : invariants.eventsPerLevel())
        levels.append(QString::number(count));
    result.levels = levels.join(QLatin1Char('/'));
    // The window is destroyed and its deferred deletions settled while the services it was given
    // still exist.
    window.reset();
    settle();
    return result;
}

} // namespace Soak
