// Starts a program with its arguments on the X display of $DISPLAY and measures
// the time from the start until it has shown a top-level window and settled: its
// processor time (all its threads) last grew before a second without any. Then
// prints that time and the peak resident memory, and ends the program. It
// measures an editor opening a file given on its command line, whichever editor.
// Usage: settle_probe PROGRAM [ARGUMENT...]
#include "ProcessorTime.h"
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "settle_probe: %s\n", why.c_str());
    std::exit(1);
}

void WaitForMappedTopLevel(Display* display, Clock::time_point deadline) {
    XEvent event;
    for (;;) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
                return;
        }
        if (Clock::now() > deadline)
            Fail("no window was mapped in time");
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 5);
    }
}

double PeakMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    Fail("no peak memory for the program");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        Fail("usage: settle_probe PROGRAM [ARGUMENT...]");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("needs a display in $DISPLAY");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    WaitForMappedTopLevel(display, start + std::chrono::minutes(10));
    const Clock::time_point lastGrowth = WhenSettled(pid, std::chrono::seconds(1));
    const double milliseconds =
        std::chrono::duration<double, std::milli>(lastGrowth - start).count();
    const double peak = PeakMebibytes(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%.0f %.1f\n", milliseconds, peak);
    XCloseDisplay(display);
    return 0;
}
