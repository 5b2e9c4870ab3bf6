#include "Reference.h"
#include "Process.h"

namespace e2e {

bool LooksLikeReference(Session& session, const TopLevel& box,
                        const std::vector<std::string>& arguments) {
    session.input.Focus(box.id);
    const std::vector<std::uint32_t> shown = session.screen.SettledPixels(box.geometry);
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
    const TopLevel expected = session.screen.WaitForWindow(box.title, known);
    session.input.Focus(expected.id);
    const bool same = expected.geometry.x == box.geometry.x &&
                      expected.geometry.y == box.geometry.y &&
                      expected.geometry.width == box.geometry.width &&
                      expected.geometry.height == box.geometry.height &&
                      session.screen.SettledPixels(expected.geometry) == shown;
    session.input.Focus(box.id);
    return same;
}

} // namespace e2e
