// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_startup_bench: a whole program as a user meets it. Each program is
// launched as a fresh process, alternately with the yardstick (the first
// NAME=PATH, a bare maximised Qt window), and timed from just before the
// launch until the X server has received the first frame of its window. Peak
// memory is the process's VmHWM when that frame arrived, and again a fixed
// time later (the same for every program), so that work put off until after
// the frame is not hidden.
//
//   tovik_startup_bench [--rounds N] [--settle-ms MS] bare=PATH NAME=PATH...
//
// Needs an X server with the DAMAGE extension (Xvfb has it) and a window
// manager to maximise the windows. Prints one line per launch and a summary;
// lines starting with "result" are for bench/run-bench.
//
// The end of a launch is seen from outside the program: the bench asks the X
// server to report the first drawing into every new top-level window and
// takes the first one into the program's own window (by _NET_WM_PID) that
// covers at least half of the screen. Nothing in the program is changed or
// asked, so the figure includes the dynamic linker, static constructors and
// everything up to the frame being on the server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

extern char **environ;

// The few DAMAGE entry points used here, as libXdamage exports them (its
// header is not installed everywhere the library is).
extern "C" {
using Damage = XID;
Bool XDamageQueryExtension(Display *dpy, int *eventBase, int *errorBase);
Damage XDamageCreate(Display *dpy, Drawable drawable, int level);
void XDamageDestroy(Display *dpy, Damage damage);
void XDamageSubtract(Display *dpy, Damage damage, XID repair, XID parts);
}

namespace {

constexpr int DamageReportNonEmpty = 3;

struct DamageNotifyEvent
{
    int type;
    unsigned long serial;
    Bool sendEvent;
    Display *display;
    Drawable drawable;
    Damage damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};

struct Target
{
    std::string name;
    std::string path;
};

struct Launch
{
    bool ok = false;
    double firstFrameMs = 0;
    double cpuMs = 0;         // run time of all the process's threads until the first frame
    long peakAtFrameKiB = -1; // VmHWM when the first frame arrived
    long peakKiB = -1;        // VmHWM the settling time later
    int width = 0;
    int height = 0;
    std::string error;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int ignoreXError(Display *, XErrorEvent *)
{
    // Windows come and go while they are watched; a request on one that has
    // just gone is expected and harmless.
    return 0;
}

long peakKiBOf(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE *status = std::fopen(path.c_str(), "r");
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

// CPU time the scheduler gave the process's live threads so far: what the
// start-up costs, less disturbed by other work on the machine than the wall time.
double cpuMsOf(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    double ns = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::FILE *stat = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!stat)
            continue;
        unsigned long long runNs = 0;
        if (std::fscanf(stat, "%llu", &runNs) == 1)
            ns += double(runNs);
        std::fclose(stat);
    }
    closedir(dir);
    return ns / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

class Watcher
{
public:
    bool open(std::string &error)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            error = "cannot open the X display";
            return false;
        }
        XSetErrorHandler(ignoreXError);
        int errorBase = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase)) {
            error = "the X server has no DAMAGE extension";
            return false;
        }
        m_root = DefaultRootWindow(m_display);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        const Screen *screen = DefaultScreenOfDisplay(m_display);
        m_screenArea = long(screen->width) * screen->height;
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
        return true;
    }

    Launch launch(const Target &target, int settleMs, int timeoutMs)
    {
        Launch result;
        drain(0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char *argv[] = {const_cast<char *>(target.path.c_str()), nullptr};
        const double start = nowMs();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, target.path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            result.error = std::string("cannot start ") + target.path + ": " + std::strerror(spawned);
            return result;
        }
        const double deadline = start + timeoutMs;
        while (!result.ok && nowMs() < deadline) {
            if (!XPending(m_display) && !waitForX(deadline - nowMs()))
                continue;
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == m_root) {
                m_damages[event.xcreatewindow.window] =
                    XDamageCreate(m_display, event.xcreatewindow.window, DamageReportNonEmpty);
                XFlush(m_display);
            } else if (event.type == m_damageEvent) {
                const double at = nowMs();
                const auto &damage = reinterpret_cast<const DamageNotifyEvent &>(event);
                XDamageSubtract(m_display, damage.damage, None, None);
                XFlush(m_display);
                const long area = long(damage.geometry.width) * damage.geometry.height;
                if (pidOf(damage.drawable) == pid && 2 * area >= m_screenArea) {
                    result.ok = true;
                    result.firstFrameMs = at - start;
                    result.cpuMs = cpuMsOf(pid);
                    result.peakAtFrameKiB = peakKiBOf(pid);
                    result.width = damage.geometry.width;
                    result.height = damage.geometry.height;
                }
            }
        }
        if (!result.ok)
            result.error = target.name + ": no frame within " + std::to_string(timeoutMs) + " ms";
        else
            drain(settleMs);
        result.peakKiB = peakKiBOf(pid);
        stop(pid);
        for (const auto &[window, damage] : m_damages)
            XDamageDestroy(m_display, damage);
        m_damages.clear();
        // Let the window manager take the old window down before the next launch.
        drain(150);
        return result;
    }

private:
    bool waitForX(double ms)
    {
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        return poll(&fd, 1, std::max(0, int(ms))) > 0;
    }

    // Handles the server's events for a while, so that nothing queues up.
    void drain(int ms)
    {
        const double until = nowMs() + ms;
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_damageEvent) {
                    const auto &damage = reinterpret_cast<const DamageNotifyEvent &>(event);
                    XDamageSubtract(m_display, damage.damage, None, None);
                }
            }
            XFlush(m_display);
            const double left = until - nowMs();
            if (left <= 0)
                return;
            waitForX(left);
        }
    }

    pid_t pidOf(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        pid_t pid = -1;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 32 && count == 1)
            pid = pid_t(*reinterpret_cast<unsigned long *>(data));
        if (data)
            XFree(data);
        return pid;
    }

    static void stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    Display *m_display = nullptr;
    Window m_root = 0;
    Atom m_pidAtom = None;
    int m_damageEvent = 0;
    long m_screenArea = 0;
    std::map<Window, Damage> m_damages;
};

void usage()
{
    std::fprintf(stderr, "usage: tovik_startup_bench [--rounds N] [--settle-ms MS] bare=PATH NAME=PATH...\n");
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 5;
    int settleMs = 1000;
    std::vector<Target> targets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--settle-ms") && i + 1 < argc) {
            (arg == "--rounds" ? rounds : settleMs) = std::atoi(argv[++i]);
        } else if (const size_t eq = arg.find('='); eq != std::string::npos && eq > 0) {
            targets.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
        } else {
            usage();
            return 2;
        }
    }
    if (targets.size() < 2 || rounds < 1 || settleMs < 0) {
        usage();
        return 2;
    }

    Watcher watcher;
    std::string error;
    if (!watcher.open(error)) {
        std::fprintf(stderr, "tovik_startup_bench: %s\n", error.c_str());
        return 1;
    }

    const Target &bare = targets.front();
    std::map<std::string, std::vector<double>> frameMs;
    std::map<std::string, std::vector<double>> cpuMs;
    std::map<std::string, std::vector<double>> peakMiB;
    std::map<std::string, std::vector<double>> laterMiB;
    std::map<std::string, std::string> windowSize;
    bool allOk = true;
    const auto run = [&](const Target &target, int round) {
        const Launch launch = watcher.launch(target, settleMs, 20000);
        if (!launch.ok) {
            std::fprintf(stderr, "tovik_startup_bench: %s\n", launch.error.c_str());
            allOk = false;
            return;
        }
        frameMs[target.name].push_back(launch.firstFrameMs);
        cpuMs[target.name].push_back(launch.cpuMs);
        if (launch.peakAtFrameKiB > 0)
            peakMiB[target.name].push_back(launch.peakAtFrameKiB / 1024.0);
        if (launch.peakKiB > 0)
            laterMiB[target.name].push_back(launch.peakKiB / 1024.0);
        windowSize[target.name] = std::to_string(launch.width) + "x" + std::to_string(launch.height);
        std::printf(
            "launch %-8s round %d  first frame %7.1f ms  cpu %7.1f ms  peak %6.1f MiB, %6.1f MiB %d ms "
            "later  window %dx%d\n",
            target.name.c_str(), round + 1, launch.firstFrameMs, launch.cpuMs, launch.peakAtFrameKiB / 1024.0,
            launch.peakKiB / 1024.0, settleMs, launch.width, launch.height);
        std::fflush(stdout);
    };
    // Warm the file cache once for every binary, so that the first program in
    // the list is not the one that reads the libraries from disk.
    for (const Target &target : targets)
        watcher.launch(target, 0, 20000);
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 1; i < targets.size(); ++i) {
            run(bare, round);
            run(targets[i], round);
        }
    }

    const double bareMs = median(frameMs[bare.name]);
    const double bareCpuMs = median(cpuMs[bare.name]);
    const double bareMiB = median(peakMiB[bare.name]);
    const double bareLaterMiB = median(laterMiB[bare.name]);
    std::printf("\n%-8s  %9s  %6s  %7s  %6s  %8s  %7s  %9s  %7s  %s\n", "program", "start ms", "x bare",
                "cpu ms", "x bare", "peak MiB", "+MiB", "later MiB", "+MiB", "window");
    for (const Target &target : targets) {
        const double ms = median(frameMs[target.name]);
        const double cpu = median(cpuMs[target.name]);
        const double mib = median(peakMiB[target.name]);
        const double later = median(laterMiB[target.name]);
        std::printf("%-8s  %9.1f  %6.2f  %7.1f  %6.2f  %8.1f  %+7.1f  %9.1f  %+7.1f  %s\n",
                    target.name.c_str(), ms, bareMs > 0 ? ms / bareMs : 0, cpu,
                    bareCpuMs > 0 ? cpu / bareCpuMs : 0, mib, mib - bareMiB, later, later - bareLaterMiB,
                    windowSize[target.name].c_str());
    }
    std::printf("(medians of %d launches; the bare window launched before every program; peak: VmHWM at the "
                "first frame; later: VmHWM %d ms after it)\n",
                rounds, settleMs);
    for (const Target &target : targets) {
        if (&target == &bare)
            continue;
        std::printf("result\t%s\tstart-up to first frame (ms)\t%.1f\t%.1f\n", target.name.c_str(),
                    median(frameMs[target.name]), bareMs);
        std::printf("result\t%s\tstart-up CPU time (ms)\t%.1f\t%.1f\n", target.name.c_str(),
                    median(cpuMs[target.name]), bareCpuMs);
        std::printf("result\t%s\tpeak memory at first frame (MiB)\t%.1f\t%.1f\n", target.name.c_str(),
                    median(peakMiB[target.name]), bareMiB);
        std::printf("result\t%s\tpeak memory %d ms later (MiB, info)\t%.1f\t%.1f\n", target.name.c_str(),
                    settleMs, median(laterMiB[target.name]), bareLaterMiB);
    }
    return allOk ? 0 : 1;
}
