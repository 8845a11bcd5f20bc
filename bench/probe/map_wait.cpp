// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: starts a program and prints the milliseconds from its exec to the
// first window it maps on the X display, then ends it. The same probe measures the
// game and the floor, from outside, in the same way.
// Usage: map_wait <program> [arguments...]
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double Timeout_Ms = 30000.0;

double now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_wait <program> [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_wait: no X display\n");
        return 2;
    }
    // Every top-level window is a child of the root: its map shows up here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) {
        std::perror("map_wait: fork");
        return 2;
    }

    double mapped = -1.0;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0.0 && now_ms() - start < Timeout_Ms) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0.0)
                mapped = now_ms() - start;
        }
        if (mapped < 0.0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "map_wait: the program ended before showing a window\n");
                return 1;
            }
            poll(&fd, 1, 5);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (mapped < 0.0) {
        std::fprintf(stderr, "map_wait: no window within %.0f ms\n", Timeout_Ms);
        return 1;
    }
    std::printf("%.1f\n", mapped);
    return 0;
}
