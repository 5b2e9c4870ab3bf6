/*
 * Starts twm and learns by polling the X server when it has taken over the screen, and later when
 * it has put a newly shown window into its frame.
 */
#include "WindowManager.h"
#include "xharness/Screen.h"
#include <X11/Xlib.h>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace e2e {

namespace {

// A window manager is the one client that redirects the root window's children.
bool RootIsManaged(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        throw std::runtime_error("cannot open display " + display);
    XWindowAttributes root;
    // all_event_masks joins the selections of all clients, so this fresh connection sees a
    // redirect that another one selected; your_event_mask would show only its own.
    const bool managed = XGetWindowAttributes(connection, DefaultRootWindow(connection), &root) &&
                         (root.all_event_masks & SubstructureRedirectMask) != 0;
    XCloseDisplay(connection);
    return managed;
}

} // namespace

std::unique_ptr<Process> StartWindowManager(const XServer& server) {
    ProcessOptions options;
    options.environment = server.Environment();
    // Only the Latin-1 font set: no warnings about the charsets the server lacks.
    options.environment.push_back("LC_ALL=C");
    auto twm =
        std::make_unique<Process>(std::vector<std::string>{"twm", "-f", VORLENTIA_TWMRC}, options);
    // An early exit of twm ends the wait too, so the check below has to tell the two outcomes
    // apart.
    WaitUntil([&] { return !twm->Running() || RootIsManaged(server.Display()); },
              "twm to manage the screen");
    if (!twm->Running())
        throw std::runtime_error("twm ended at start-up");
    return twm;
}

TopLevel Framed(Session& session, const std::string& title, const std::vector<WindowId>& known) {
    std::optional<TopLevel> framed;
    WaitUntil(
        [&] {
            // The caption bar makes a frame higher than its window, so a window of equal height is
            // passed over until a later poll. If several match, the last one listed wins.
            for (const TopLevel& window : session.screen.VisibleWindows(title))
                if (std::ranges::find(known, window.id) == known.end() &&
                    window.frame.height > window.geometry.height)
                    framed = window;
            return framed.has_value();
        },
        "twm to frame a new window");
    return *framed;
}

} // namespace e2e
