// Starts programs on the X display of $DISPLAY, one run after another, and measures for
// each run the time from the start to its first top-level window being mapped and its
// peak resident memory; then prints the medians and the ratios to the first program.
// Each run ends with the polite close request that a window manager's close box sends.
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds;
    double peakMebibytes;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(1);
}

Window WaitForMappedTopLevel(Display* display, Clock::time_point deadline) {
    XEvent event;
    for (;;) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
                return event.xmap.window;
        }
        if (Clock::now() > deadline)
            Fail("no window was mapped in time");
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 5);
    }
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

Run Measure(Display* display, const char* program) {
    XSync(display, True); // forget the events of earlier runs
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const Window window = WaitForMappedTopLevel(display, start + std::chrono::seconds(30));
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    RequestClose(display, window);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        Fail(std::string(program) + " did not end normally");
    return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        Fail("usage: startup_probe RUNS FLOOR_PROGRAM PROGRAM...");
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || runs < 1)
        Fail("needs a display in $DISPLAY and at least one run");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs), memories(programs);
    Measure(display, argv[2]); // a first run warms the file caches for all
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs; ++p) { // interleaved, so drift hits all alike
            const Run result = Measure(display, argv[2 + p]);
            times[p].push_back(result.milliseconds);
            memories[p].push_back(result.peakMebibytes);
        }

    std::printf("median of %d runs   start-up ms   peak RSS MiB   time ratio   memory ratio\n",
                runs);
    const double floorTime = Median(times[0]);
    const double floorMemory = Median(memories[0]);
    for (int p = 0; p < programs; ++p) {
        const std::string name = argv[2 + p];
        std::printf("%-20s %11.1f %14.1f %12.2f %14.2f\n",
                    name.substr(name.find_last_of('/') + 1).c_str(), Median(times[p]),
                    Median(memories[p]), Median(times[p]) / floorTime,
                    Median(memories[p]) / floorMemory);
    }
    XCloseDisplay(display);
    return 0;
}
