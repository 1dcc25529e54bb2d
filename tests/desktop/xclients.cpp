// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_x_clients <clients per thread> <threads>
//
// Connects to the X display named by DISPLAY many times over, from several
// threads at once: each client opens the display's local socket, sends the
// connection setup and leaves as soon as the server has answered. Prints how
// many clients the server turned away (no connection, no answer, or an answer
// other than "success"); exits 1 if any was, 2 on wrong arguments.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool connectOnce(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bool accepted = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        // Little-endian setup request, protocol 11.0, no authorisation.
        const std::array<std::uint8_t, 12> setup{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::array<std::uint8_t, 8> answer{};
        std::size_t got = 0;
        if (::send(fd, setup.data(), setup.size(), MSG_NOSIGNAL) == ssize_t(setup.size())) {
            while (got < answer.size()) {
                const ssize_t n = ::recv(fd, answer.data() + got, answer.size() - got, 0);
                if (n <= 0)
                    break;
                got += std::size_t(n);
            }
        }
        accepted = got == answer.size() && answer[0] == 1;
    }
    ::close(fd);
    return accepted;
}

} // namespace

int main(int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    const int perThread = argc == 3 ? std::atoi(argv[1]) : 0;
    const int threads = argc == 3 ? std::atoi(argv[2]) : 0;
    if (perThread <= 0 || threads <= 0 || !display || display[0] != ':') {
        std::fprintf(stderr, "usage: DISPLAY=:N tovik_x_clients <clients per thread> <threads>\n");
        return 2;
    }
    const std::string number(display + 1, std::strcspn(display + 1, "."));
    const std::string path = "/tmp/.X11-unix/X" + number;

    std::atomic<int> turnedAway{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                if (!connectOnce(path))
                    ++turnedAway;
            }
        });
    }
    for (auto &worker : workers)
        worker.join();
    std::printf("%d of %d clients were turned away\n", turnedAway.load(), perThread * threads);
    return turnedAway.load() == 0 ? 0 : 1;
}
