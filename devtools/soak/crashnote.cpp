// SPDX-License-Identifier: GPL-3.0-or-later
#include "crashnote.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace Soak::CrashNote {

namespace {

// Keeps the run's replay arguments, the current event number and the last event's description in
// fixed static buffers, so that a signal handler or a watchdog thread can print them to stderr
// with plain write calls. setRun, setEvent and setLast fill that state from the main loop. install
// registers a handler for five fatal signals and, for a positive hangSeconds, starts a detached
// thread that exits with status 3 when the event number stays unchanged for longer than that.
char runText[256] = "soak: not started\n";
char lastText[256] = "";
std::atomic<qint64> currentEvent{0};

void writeText(const char *text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void writeNote(const char *why)
{
    char line[128];
    std::snprintf(line, sizeof line, "soak: %s during event %lld of ", why,
                  static_cast<long long>(currentEvent.load()));
    writeText(line);
    writeText(runText);
    writeText("soak: the event before it was ");
    writeText(lastText);
    writeText("\n");
}

void onSignal(int signal)
{
    writeNote(signal == SIGABRT ? "abort" : "fatal signal");
    // Restoring the default action before raising the signal again lets the process die of the
    // original signal, so its exit status still shows that signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void install(int hangSeconds)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onSignal);
    if (hangSeconds <= 0)
        return;
    std::thread([hangSeconds] {
        qint64 seen = -1;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const qint64 now = currentEvent.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(hangSeconds)) {
                writeNote("hang");
                std::_Exit(3);
            }
        }
    }).detach();
}

void setRun(const QString &program, quint64 seed, qreal devicePixelRatio)
{
    std::snprintf(runText, sizeof runText, "--program %s --seed %llu --dpr %g\n",
                  program.toUtf8().constData(), static_cast<unsigned long long>(seed), devicePixelRatio);
}

void setEvent(qint64 event)
{
    currentEvent.store(event);
}

void setLast(const QString &what)
{
    const QByteArray text = what.left(200).toUtf8();
    std::snprintf(lastText, sizeof lastText, "%s", text.constData());
}

} // namespace Soak::CrashNote
