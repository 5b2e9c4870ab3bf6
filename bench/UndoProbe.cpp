// Undo and Redo in the running editor, timed from a real key event to the first
// damage of its window: starts the editor on the layout file given, on the X
// display of $DISPLAY (no window manager), waits until it has settled, makes one
// widget with a real click on free canvas space, then presses Ctrl+Z and
// Ctrl+Shift+Z in turn through the XTEST extension and waits for each repaint
// through the DAMAGE extension. Prints the median and the slowest of each.
// Usage: undo_probe EDITOR FILE.vlt CANVAS_X CANVAS_Y [ROUNDS]
#include "ProcessorTime.h"
#include "e2e/ClientArea.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "undo_probe: %s\n", why.c_str());
    std::exit(1);
}

// Waits for an event the predicate accepts, or fails at the deadline.
template <class Accept>
XEvent WaitFor(Display* display, std::chrono::milliseconds within, Accept accept) {
    const Clock::time_point deadline = Clock::now() + within;
    XEvent event;
    for (;;) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (accept(event))
                return event;
        }
        if (Clock::now() > deadline)
            Fail("no event came in time");
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 1);
    }
}

void Key(Display* display, KeySym symbol, bool press) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), press, CurrentTime);
}

void Chord(Display* display, const std::vector<KeySym>& keys) {
    for (KeySym key : keys)
        Key(display, key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        Key(display, *key, false);
    XFlush(display);
}

struct Point {
    int x;
    int y;
};

// The screen place of the canvas's top-left pixel, found as the end-to-end tests find
// it: below the menu bar, whose height is what the window has beyond its client area.
Point CanvasOnScreen(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        Fail("cannot read the main window's geometry");
    const int menuBar = attributes.height - e2e::ClientHeight;
    Window child = 0;
    Point screen{0, 0};
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &screen.x, &screen.y,
                          &child);
    return {screen.x + e2e::CanvasLeft, screen.y + menuBar + e2e::CanvasTop};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        Fail("usage: undo_probe EDITOR FILE.vlt CANVAS_X CANVAS_Y [ROUNDS]");
    const int canvasX = std::atoi(argv[3]);
    const int canvasY = std::atoi(argv[4]);
    const int rounds = argc > 5 ? std::atoi(argv[5]) : 15;
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    int ignored = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &ignored, &ignored, &ignored, &ignored))
        Fail("needs a display in $DISPLAY with the DAMAGE and XTEST extensions");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }
    const Window window = WaitFor(display, std::chrono::minutes(5), [](const XEvent& event) {
                              return event.type == MapNotify;
                          }).xmap.window;
    WhenSettled(pid, std::chrono::milliseconds(500));

    // The class list takes the focus, so that the keys act on the layout, not the text field.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    Chord(display, {XK_Alt_L, XK_c});
    const Point canvas = CanvasOnScreen(display, window);
    XTestFakeMotionEvent(display, -1, canvas.x + canvasX, canvas.y + canvasY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    WhenSettled(pid, std::chrono::milliseconds(500));

    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    std::vector<double> undo;
    std::vector<double> redo;
    for (int round = 0; round < 2 * rounds; ++round) {
        XDamageSubtract(display, damage, None, None);
        XSync(display, True);
        const Clock::time_point start = Clock::now();
        if (round % 2 == 0)
            Chord(display, {XK_Control_L, XK_z});
        else
            Chord(display, {XK_Control_L, XK_Shift_L, XK_z});
        WaitFor(display, std::chrono::seconds(10),
                [&](const XEvent& event) { return event.type == damageEvent + XDamageNotify; });
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (round % 2 == 0 ? undo : redo).push_back(ms);
        WhenSettled(pid, std::chrono::milliseconds(500));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("undo: median %.1f ms, slowest %.1f ms; redo: median %.1f ms, slowest %.1f ms "
                "(%d each; a 60 Hz frame is 16.7 ms)\n",
                Median(undo), *std::max_element(undo.begin(), undo.end()), Median(redo),
                *std::max_element(redo.begin(), redo.end()), rounds);
    XCloseDisplay(display);
    return 0;
}
