#include "MainWindow.h"
#include "Session.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace e2e;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A second editor on the same X server, so that the two share its clipboard, in a
// working directory of its own with the bitmaps.
class SecondEditor {
  public:
    explicit SecondEditor(Session& session) {
        for (const std::string& bitmap : AllBitmaps)
            std::filesystem::copy_file(std::filesystem::path(VORLENTIA_ASSETS) / bitmap,
                                       directory.Path() / bitmap);
        ProcessOptions options;
        options.workingDirectory = directory.Path();
        options.environment = session.server.Environment();
        options.environment.push_back("XDG_CONFIG_HOME=" + (directory.Path() / "config").string());
        options.environment.push_back("XDG_STATE_HOME=" + (directory.Path() / "state").string());
        program = std::make_unique<Process>(std::vector<std::string>{VORLENTIA_PROGRAM}, options);
    }

    TemporaryDirectory directory;
    std::unique_ptr<Process> program;
};

} // namespace

// F4 opens the Properties window with the focus in Text; Tab goes on to Left.
TEST(PreciseEditing, F4ThenATypedLeftAndEnterMovesTheWidget) {
    Session session;
    MainWindow main{session};
    main.Create("Button", "Ok", 20, 20);
    session.input.Keys({"F4"});
    const TopLevel properties = session.screen.WaitForWindow("Properties", {main.Window().id});
    WaitUntil([&] { return session.screen.FocusedWindow() == properties.id; },
              "the keyboard focus on the Properties window");
    session.input.Keys({"Tab", "ctrl+a"});
    session.input.Type("157");
    session.input.Keys({"Return"});
    main.Focus();
    main.WaitForFocus();
    main.OutputMotif((session.directory.Path() / "moved.c").string());
    const std::string written = ReadFile(session.directory.Path() / "moved.c");
    EXPECT_NE(written.find("XtSetArg(args[ac],XmX,157);ac++;"), std::string::npos);
    EXPECT_NE(written.find("XtSetArg(args[ac],XmY,20);ac++;"), std::string::npos);
}

TEST(PreciseEditing, CtrlDMakesASecondWidget) {
    Session session;
    MainWindow main{session};
    main.Create("Button", "Ok", 20, 20);
    session.input.Keys({"ctrl+d"});
    main.OutputMotif((session.directory.Path() / "two.c").string());
    const std::string written = ReadFile(session.directory.Path() / "two.c");
    EXPECT_EQ(Count(written, "=XmCreatePushButton("), 2);
    EXPECT_NE(written.find("w_Button1=XmCreatePushButton"), std::string::npos);
    EXPECT_NE(written.find("XtSetArg(args[ac],XmX,28);ac++;"), std::string::npos);
}

// The widget travels through the X clipboard from one editor process to the other, and
// lands where the second editor was last pressed.
TEST(PreciseEditing, CtrlCInOneEditorAndCtrlVInAnother) {
    Session session;
    MainWindow first{session};
    first.Create("Label", "Title", 20, 20);
    first.Focus();
    session.input.Keys({"alt+t", "End", "ctrl+c"}); // no text selected: the widget is copied

    SecondEditor other(session);
    MainWindow second{session, {first.Window().id}};
    second.Create("Button", "Ok", 100, 120);
    session.input.Keys({"ctrl+v"});
    second.OutputMotif((other.directory.Path() / "pasted.c").string());
    const std::string written = ReadFile(other.directory.Path() / "pasted.c");
    EXPECT_NE(written.find("w_Ok=XmCreatePushButton"), std::string::npos);
    EXPECT_NE(written.find("w_Label1=XmCreateLabel"), std::string::npos);
    EXPECT_EQ(Count(written, "XtSetArg(args[ac],XmX,100);ac++;"), 2);
}

// The outline and the handles show on the canvas while the option is on; off again, the
// canvas is as it was, pixel for pixel.
TEST(PreciseEditing, ShowSelectionMarksTheSelectedWidgetOnScreenOnly) {
    Session session;
    MainWindow main{session};
    main.Create("Button", "Ok", 40, 40);
    const Point origin = main.OnCanvas(0, 0);
    const Rect canvas{origin.x, origin.y, 300, 150};
    const std::vector<std::uint32_t> before = session.screen.PaintedPixels(canvas);
    const auto at = [&](const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * canvas.width + x)] & 0xFFFFFF;
    };
    // The widget's top-left pixel on the screen, where the top-left handle is centred.
    int left = canvas.width;
    int top = canvas.height;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (at(before, x, y) != 0xFFFFFF && x > 2 && y > 2) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    ASSERT_LT(left, canvas.width);
    ASSERT_EQ(at(before, left - 2, top - 2), 0xFFFFFFu);

    // The menu opens on its first entry, Show Selection ("Grid &Size..." shares its letter).
    session.input.Keys({"alt+v", "Return"});
    std::vector<std::uint32_t> marked;
    WaitUntil(
        [&] {
            marked = session.screen.Pixels(canvas);
            return at(marked, left - 2, top - 2) == 0;
        },
        "the top-left handle on the canvas");
    EXPECT_EQ(at(marked, left + 2, top + 2), 0u);        // the handle reaches inside too
    EXPECT_EQ(at(marked, left - 2, top + 8), 0xFFFFFFu); // beside the left edge: nothing
    EXPECT_EQ(at(marked, left - 1, top + 8), 0xFFFFFFu);
    // The dashed outline runs along the top edge between the handles.
    int dashes = 0;
    for (int x = left + 3; x < left + 18; ++x)
        dashes += at(marked, x, top) == 0 && at(before, x, top) != 0;
    EXPECT_GT(dashes, 0);

    session.input.Keys({"alt+v", "Return"});
    WaitUntil([&] { return session.screen.Pixels(canvas) == before; },
              "the canvas as before the option");
}
