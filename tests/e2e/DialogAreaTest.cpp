#include "MainWindow.h"
#include "Reference.h"
#include "Session.h"
#include <functional>
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;
using vorlentia::WriteFile;

namespace {

// The panel of the class list and the text field, above the area.
constexpr int WidgetPanelHeight = 81;

// A layout file with a dialog area of this size, on one line: a Save writes it anew,
// one key a line.
std::string OneLineLayout(const std::string& width, const std::string& height) {
    return R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": )" + width +
           R"(, "height": )" + height +
           R"(}, "textHeight": 16, "widgetCounter": 1, "widgets": [{"class": "Button", )"
           R"("text": "Ok", "left": 0, "top": 0, "width": 36, "height": 30}]})";
}

// Saves with Ctrl+S and returns the area line once the file has been written anew.
std::string SavedArea(Session& session, const MainWindow& main, const std::filesystem::path& file) {
    main.Focus();
    session.input.Keys({"ctrl+s"});
    WaitUntil([&] { return ReadFile(file).starts_with("{\n"); }, "the saved file");
    const std::string text = ReadFile(file);
    const auto start = text.find("\"dialog\"");
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace

// A side below 1 would leave the editor without a window to see, one above the
// bound a window larger than the screen, costing gigabytes: both are refused and
// the empty editor stays, its window up as at start-up.
TEST(DialogArea, AnAreaOutsideTheBoundsIsReportedAndTheWindowStaysUp) {
    const std::pair<std::string, std::string> cases[][2] = {
        {{"0", "218"}, {"width", "0"}},
        {{"420", "8193"}, {"height", "8193"}},
    };
    for (const auto& [area, bad] : cases) {
        SCOPED_TRACE(bad.first);
        Session session(AllBitmaps, {.prepare =
                                         [&](const std::filesystem::path& dir) {
                                             WriteFile(dir / "area.vlt",
                                                       OneLineLayout(area.first, area.second));
                                         },
                                     .arguments = {"area.vlt"}});
        WaitUntil([&] { return session.screen.VisibleWindows("Vorlentia").size() == 2; },
                  "the main window and the error report");
        const TopLevel box = session.screen.VisibleWindows("Vorlentia").back();
        EXPECT_TRUE(LooksLikeReference(session, box,
                                       {"error", "Vorlentia",
                                        "Cannot open area.vlt: \"dialog\": \"" + bad.first +
                                            "\": " + bad.second + " is outside 1..8192."}));
        session.input.Focus(box.id);
        session.input.Keys({"Return"});
        session.screen.WaitUntilGone(box.id);

        MainWindow main(session, {box.id});
        EXPECT_EQ(main.Window().geometry.width, 420);
        EXPECT_EQ(main.TextProp(), "Button0");
        EXPECT_TRUE(session.program->Running());
    }
}

// The smallest and the largest area a file may have, opened and saved again.
TEST(DialogArea, AnAreaAtTheBoundsComesBackFromSaveAsItWasRead) {
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(8192, 8192)}) {
        SCOPED_TRACE(width);
        Session session(AllBitmaps, {.prepare =
                                         [&](const std::filesystem::path& dir) {
                                             WriteFile(dir / "area.vlt",
                                                       OneLineLayout(std::to_string(width),
                                                                     std::to_string(height)));
                                         },
                                     .arguments = {"area.vlt"}});
        const MainWindow main(session, "area.vlt - Vorlentia", {});
        EXPECT_EQ(SavedArea(session, main, session.directory.Path() / "area.vlt"),
                  "\"dialog\": {\"width\": " + std::to_string(width) +
                      ", \"height\": " + std::to_string(height) + "},");
    }
}

// A window made larger or smaller than the bounds allow keeps its area within them,
// so that the saved file opens again.
TEST(DialogArea, AWindowResizedBeyondTheBoundsSavesTheBounds) {
    struct Case {
        int windowWidth, windowHeight;
        int areaWidth;
        std::function<int(const MainWindow&)> areaHeight;
    };
    const Case cases[] = {
        {9000, 400, 8192,
         [](const MainWindow& main) { return 400 - main.MenuBarHeight() - WidgetPanelHeight; }},
        // Lower than the menu bar and the panel.
        {300, 90, 300, [](const MainWindow&) { return 1; }},
    };
    for (const Case& resized : cases) {
        SCOPED_TRACE(resized.windowWidth);
        Session session;
        const MainWindow main(session);
        Output({"xdotool", "windowsize", "--sync", std::to_string(main.Window().id),
                std::to_string(resized.windowWidth), std::to_string(resized.windowHeight)},
               {.workingDirectory = {}, .environment = session.server.Environment()});
        main.Focus();
        session.input.Keys({"ctrl+s"});
        main.ChooseInFileDialog("Save As", (session.directory.Path() / "resized.vlt").string());
        const std::filesystem::path saved = session.directory.Path() / "resized.vlt";
        const std::string text = ReadFile(saved);
        EXPECT_NE(text.find("\"dialog\": {\"width\": " + std::to_string(resized.areaWidth) +
                            ", \"height\": " + std::to_string(resized.areaHeight(main)) + "},"),
                  std::string::npos)
            << text;
        // vorlentia-gen reads it as Open does.
        Output({VORLENTIA_GEN, "--motif", (session.directory.Path() / "resized.c").string(),
                saved.string()});
    }
}
