#include "WindowManager.h"
#include "MainWindow.h"
#include "Session.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace e2e;

namespace {

// The framed window of that title once it is shown and, when `moved` is given, stands
// elsewhere.
TopLevel Shown(Session& session, const std::string& title, const std::optional<Rect>& moved = {}) {
    std::optional<TopLevel> shown;
    WaitUntil(
        [&] {
            for (const TopLevel& window : session.screen.VisibleWindows(title))
                if (window.frame.height > window.geometry.height &&
                    (!moved || window.frame != *moved))
                    shown = window;
            return shown.has_value();
        },
        "the framed window " + title);
    return *shown;
}

void OpenProperties(Session& session, const MainWindow& main) {
    main.Focus();
    session.input.Keys({"F4"});
}

} // namespace

// The Properties window opens beside the main window, caption bar and all on the screen,
// and once moved it opens again where it was left.
TEST(UnderWindowManager, PropertiesOpensBesideTheMainWindowThenWhereItWasMoved) {
    Session session(Session::UnderWindowManager{});
    Framed(session, "Vorlentia", {});
    MainWindow main(session);
    OpenProperties(session, main);
    const TopLevel properties = Framed(session, "Properties", {main.Window().id});
    const Rect owner = main.Window().frame;
    EXPECT_EQ(properties.frame.x, owner.x + owner.width);
    EXPECT_EQ(properties.frame.y, owner.y);

    ProcessOptions tool;
    tool.environment = session.server.Environment();
    Output({"xdotool", "windowmove", std::to_string(properties.id), "40", "500"}, tool);
    const Rect moved = Shown(session, "Properties", properties.frame).frame;
    session.screen.RequestClose(properties.id);
    session.screen.WaitUntilGone(properties.id);
    OpenProperties(session, main);
    const Rect again = Shown(session, "Properties").frame;
    EXPECT_EQ(again.x, moved.x);
    EXPECT_EQ(again.y, moved.y);
}

// Under a real window manager every window gets a frame and a caption bar, so
// the preview's outer size is not its client size.
TEST(UnderWindowManager, PreviewHasTheLayoutAreasOuterSizeFrameIncluded) {
    Session session(Session::UnderWindowManager{});
    Framed(session, "Vorlentia", {});
    MainWindow main(session);
    const Rect window = main.Window().geometry;
    const Rect frame = main.Window().frame;
    // The frame stands where the program put the window; the client area lies inside it.
    EXPECT_EQ(frame.x, 188);
    EXPECT_EQ(frame.y, 96);
    EXPECT_GT(window.y, frame.y);
    EXPECT_GT(frame.height, window.height);
    EXPECT_EQ(window.width, 420);

    session.input.Click(main.OnCanvas(40, 30));
    main.ChooseTest();
    // The preview's caption is empty.
    const TopLevel preview = Framed(session, "", {main.Window().id});
    EXPECT_EQ(preview.frame.x, 0);
    EXPECT_EQ(preview.frame.y, 0);
    EXPECT_EQ(preview.frame.width, 420);
    EXPECT_EQ(preview.frame.height, 218);
    EXPECT_EQ(preview.geometry.width, 420 - (frame.width - window.width));
    EXPECT_EQ(preview.geometry.height, 218 - (frame.height - window.height));

    // A box over the framed windows opens, closes and leaves the program running.
    // The preview took the focus; the user goes back to the main window. The pointer goes
    // too, since twm gives the focus to the window under it.
    session.input.MoveTo(main.OnCanvas(380, 180));
    main.Focus();
    main.ChooseExit();
    main.Answer("Warning", "alt+n");
    EXPECT_TRUE(session.program->Running());
    main.ChooseExit();
    main.Answer("Warning", "alt+y");
    EXPECT_EQ(session.program->Wait(Seconds(20)), 1);
}
