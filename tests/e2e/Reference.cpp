#include "Reference.h"
#include "xharness/Process.h"
#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {

namespace {

// A box takes its place a moment after it is mapped, once it is laid out and
// centred: its place is read when it has held still for a while.
TopLevel Placed(Screen& screen, TopLevel window) {
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(50ms);
        const std::vector<TopLevel> windows = screen.VisibleWindows();
        const auto now = std::ranges::find(windows, window.id, &TopLevel::id);
        if (now == windows.end() || now->geometry == window.geometry)
            break;
        window = *now;
    }
    return window;
}

} // namespace

bool LooksLikeReference(Session& session, const TopLevel& shownBox,
                        const std::vector<std::string>& arguments) {
    const TopLevel box = Placed(session.screen, shownBox);
    session.input.Focus(box.id);
    const std::vector<std::uint32_t> shown = session.screen.PaintedPixels(box.geometry);
    std::vector<std::string> command{REFERENCE_BOX};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ProcessOptions options;
    options.environment = session.server.Environment();
    // The reference is the new window of that title: the main window may have it too.
    std::vector<WindowId> known;
    for (const TopLevel& window : session.screen.VisibleWindows())
        known.push_back(window.id);
    Process reference(command, options);
    // Both boxes are centred on the screen: the reference covers the program's.
    const TopLevel expected =
        Placed(session.screen, session.screen.WaitForWindow(box.title, known));
    session.input.Focus(expected.id);
    const bool same = expected.geometry.x == box.geometry.x &&
                      expected.geometry.y == box.geometry.y &&
                      expected.geometry.width == box.geometry.width &&
                      expected.geometry.height == box.geometry.height &&
                      session.screen.PaintedPixels(expected.geometry) == shown;
    // Gone before the caller looks for the program's box of the same title again.
    reference.Kill();
    session.screen.WaitUntilGone(expected.id);
    session.input.Focus(box.id);
    return same;
}

} // namespace e2e
