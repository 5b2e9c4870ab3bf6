// What the X server tells of the program's windows, read with the standard X tools:
// where its boxes stand, what captions its windows carry, which window has the keyboard
// focus after a box or dialog, and what its canvas shows after commands that only measure.
#include "MainWindow.h"
#include "Session.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>

using namespace e2e;

namespace {

const std::vector<std::string> WithoutRadioBitmap = {"button.bmp", "check.bmp", "drawing.bmp"};

std::string Tool(Session& session, const std::vector<std::string>& command) {
    ProcessOptions options;
    options.environment = session.server.Environment();
    return Output(command, options);
}

// A window's place and size as xwininfo reports them.
Rect WindowInfo(Session& session, WindowId window) {
    std::map<std::string, int> fields;
    std::istringstream lines(Tool(session, {"xwininfo", "-id", std::to_string(window)}));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || line.find("Window id") != std::string::npos)
            continue;
        const std::size_t name = line.find_first_not_of(' ');
        fields[line.substr(name, colon - name)] = std::atoi(line.c_str() + colon + 1);
    }
    return {fields.at("Absolute upper-left X"), fields.at("Absolute upper-left Y"),
            fields.at("Width"), fields.at("Height")};
}

// The value of a text property as xprop prints it, quotes included; nothing when the
// window does not have it.
std::optional<std::string> TextProperty(Session& session, WindowId window,
                                        const std::string& name) {
    const std::string line = Tool(session, {"xprop", "-id", std::to_string(window), name});
    const std::size_t equals = line.find(" = ");
    if (line.rfind(name + "(", 0) != 0 || equals == std::string::npos)
        return std::nullopt;
    std::string value = line.substr(equals + 3);
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

// The X windows inside a window, each as xwininfo gives its size and place
// ("420x19+0+0"), in the server's order.
std::vector<std::string> ChildWindows(Session& session, WindowId window) {
    std::vector<std::string> children;
    std::istringstream lines(
        Tool(session, {"xwininfo", "-children", "-id", std::to_string(window)}));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string id;
        if (!(words >> id) || id.rfind("0x", 0) != 0)
            continue;
        const std::size_t close = line.rfind(')');
        std::istringstream(line.substr(close + 1)) >> children.emplace_back();
    }
    return children;
}

// "1280x1024x24" -> 1280 x 1024.
Rect ScreenArea(const std::string& screenSize) {
    Rect area;
    char separator = 0;
    std::istringstream(screenSize) >> area.width >> separator >> area.height;
    return area;
}

// A box is centred when its middle lies on the screen's middle, to the pixel that halving
// an odd difference leaves over.
void ExpectCentred(const Rect& box, const Rect& screen) {
    EXPECT_LE(std::abs(2 * box.x + box.width - screen.width), 1)
        << "box at x " << box.x << ", " << box.width << " wide, screen " << screen.width;
    EXPECT_LE(std::abs(2 * box.y + box.height - screen.height), 1)
        << "box at y " << box.y << ", " << box.height << " high, screen " << screen.height;
}

class BoxPlace : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(BoxPlace, WarningBoxStandsCentredOnTheScreen) {
    Session session(AllBitmaps, {.screenSize = GetParam()});
    MainWindow main(session);
    main.PressDelete();
    const TopLevel box = session.screen.WaitForWindow("Warning", {main.Window().id});
    ExpectCentred(WindowInfo(session, box.id), ScreenArea(GetParam()));
    main.Answer("Warning", "Return");
}

TEST_P(BoxPlace, ErrorReportStandsCentredOnTheScreen) {
    Session session(WithoutRadioBitmap, {.screenSize = GetParam()});
    const TopLevel box = session.screen.WaitForWindow("Vorlentia");
    ExpectCentred(WindowInfo(session, box.id), ScreenArea(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, BoxPlace, testing::Values("1280x1024x24", "800x600x24"),
                         [](const auto& info) {
                             return info.param.substr(0, info.param.rfind('x'));
                         });

TEST(Caption, PreviewWindowHasAnEmptyCaptionForEveryWindowManager) {
    Session session;
    MainWindow main(session);
    main.ChooseTest();
    const TopLevel preview = session.screen.WaitForNewWindow({main.Window().id});
    for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
        const std::optional<std::string> caption = TextProperty(session, preview.id, property);
        ASSERT_TRUE(caption) << property << " is not set";
        EXPECT_TRUE(caption->empty() || *caption == "\"\"") << property << " = " << *caption;
    }
    EXPECT_EQ(TextProperty(session, main.Window().id, "_NET_WM_NAME"), "\"Vorlentia\"");
}

// Only a widget something asks an X window of has one: the preview's caption is set
// without making the main window's menu bar and client area X windows of their own.
TEST(XWindows, TestLeavesTheMainWindowsChildWindowsAsTheyWere) {
    Session session;
    MainWindow main(session);
    const std::vector<std::string> before = ChildWindows(session, main.Window().id);
    main.ChooseTest();
    session.screen.WaitForNewWindow({main.Window().id});
    EXPECT_EQ(ChildWindows(session, main.Window().id), before);
}

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

struct MeasuringCommand {
    const char* name;
    void (*run)(Session&, MainWindow&);
};

void PrintTo(const MeasuringCommand& command, std::ostream* out) {
    *out << command.name;
}

class CanvasAfterMeasuring : public testing::TestWithParam<MeasuringCommand> {
  protected:
    std::uint32_t CanvasPixel(int x, int y) {
        const Point at = main.OnCanvas(x, y);
        return session.screen.Pixels({at.x, at.y, 1, 1}).front();
    }
    void WaitForWhite(int x, int y) {
        WaitUntil([&] { return CanvasPixel(x, y) == White; },
                  "the white canvas at (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                  Seconds(5));
    }

    Session session;
    MainWindow main{session};
};

} // namespace

// The first command after start-up measures a text, which makes the white canvas: the
// window shows it at once, not only once something is painted.
TEST_P(CanvasAfterMeasuring, ShowsTheNewWhiteCanvas) {
    GetParam().run(session, main);
    // Right of the preview, which covers the screen's top-left corner.
    WaitForWhite(399, 100);
    for (const TopLevel& other : session.screen.VisibleWindows())
        if (other.id != main.Window().id)
            session.screen.RequestClose(other.id);
    WaitForWhite(1, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CanvasAfterMeasuring,
    testing::Values(MeasuringCommand{"Test",
                                     [](Session& session, MainWindow& main) {
                                         main.ChooseTest();
                                         session.screen.WaitForNewWindow({main.Window().id});
                                     }},
                    MeasuringCommand{"OutputMotif",
                                     [](Session& session, MainWindow& main) {
                                         main.OutputMotif(
                                             (session.directory.Path() / "dialog.c").string());
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Opens a box or dialog of the main window and closes it again.
struct ClosedWindow {
    const char* name;
    void (*openAndClose)(Session&, MainWindow&);
};

void PrintTo(const ClosedWindow& window, std::ostream* out) {
    *out << window.name;
}

// The save dialog, given a name and closed by Return, or left by Escape.
void SaveDialog(Session& session, MainWindow& main, const std::string& name,
                const std::string& key) {
    main.ChooseOutputMotif();
    const TopLevel dialog = session.screen.WaitForWindow("Output MOTIF", {main.Window().id});
    session.input.Focus(dialog.id);
    session.input.Keys({"ctrl+a"});
    session.input.Type(name);
    session.input.Keys({key});
    session.screen.WaitUntilGone(dialog.id);
}

class FocusAfter : public testing::TestWithParam<ClosedWindow> {};

} // namespace

// On a bare X server the focus goes to the root window when a box closes, unless the
// program gives it back. Alt+D then reaches the main window: it presses "&Delete", which
// finds nothing selected, instead of typing a "d" into the text field.
TEST_P(FocusAfter, ClosingGivesTheMainWindowTheFocusBack) {
    Session session;
    MainWindow main(session);
    GetParam().openAndClose(session, main);
    main.WaitForFocus();
    EXPECT_EQ(session.screen.FocusedWindow(), main.Window().id);
    session.input.Keys({"alt+d"});
    main.Answer("Warning", "Return");
    EXPECT_EQ(main.TextProp(), "Button0");
}

INSTANTIATE_TEST_SUITE_P(
    BoxesAndDialogs, FocusAfter,
    testing::Values(ClosedWindow{"NothingSelected",
                                 [](Session&, MainWindow& main) {
                                     main.PressDelete();
                                     main.Answer("Warning", "Return");
                                 }},
                    ClosedWindow{"AreYouSureAnsweredNo",
                                 [](Session&, MainWindow& main) {
                                     main.ChooseNew();
                                     main.Answer("Warning", "alt+n");
                                 }},
                    ClosedWindow{"SaveDialogCancelled",
                                 [](Session& session, MainWindow& main) {
                                     SaveDialog(session, main, "cancelled.c", "Escape");
                                 }},
                    ClosedWindow{"SaveDialogWritingAFile",
                                 [](Session& session, MainWindow& main) {
                                     SaveDialog(session, main, "dialog.c", "Return");
                                 }},
                    ClosedWindow{"ErrorFile",
                                 [](Session& session, MainWindow& main) {
                                     SaveDialog(session, main, "missing/dialog.c", "Return");
                                     main.Answer("Warning", "Return");
                                 }},
                    ClosedWindow{"DiskFullReport",
                                 [](Session& session, MainWindow& main) {
                                     SaveDialog(session, main, "/dev/full", "Return");
                                     main.Answer("Vorlentia", "Return");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The error box of start-up closes before the main window opens; the window takes the
// focus all the same.
TEST(FocusAfterStartUpError, MainWindowOpensWithTheFocus) {
    Session session(WithoutRadioBitmap);
    const TopLevel error = session.screen.WaitForWindow("Vorlentia");
    session.input.Focus(error.id);
    session.input.Keys({"Return"});
    session.screen.WaitUntilGone(error.id);
    MainWindow main(session, {error.id});
    EXPECT_EQ(session.screen.FocusedWindow(), main.Window().id);
    session.input.Keys({"alt+d"});
    main.Answer("Warning", "Return");
    EXPECT_EQ(main.TextProp(), "Button0");
}
