// Two overlapping buttons, the later one over the earlier one, read from the X
// window tree: in the Test preview (its controls made native windows, so that the
// X server stacks them) and in the programs of Test in Athena and Tk.
#include "MainWindow.h"
#include "Session.h"
#include <gtest/gtest.h>
#include <optional>

using namespace e2e;

namespace {

const Rect Earlier{20, 20, 80, 30};
const Rect Later{50, 30, 80, 30};

const std::string Layout =
    "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
    "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
    "  \"widgetCounter\": 2,\n  \"widgets\": [\n"
    "    {\"class\": \"Button\", \"text\": \"Button0\", \"left\": 20, \"top\": 20, \"width\": 80, "
    "\"height\": 30},\n"
    "    {\"class\": \"Button\", \"text\": \"Button1\", \"left\": 50, \"top\": 30, \"width\": 80, "
    "\"height\": 30}\n  ]\n}\n";

struct Stacked {
    std::size_t earlier;
    std::size_t later;
};

// The places of the two buttons among the children of the one window below `window`
// that holds both, bottom first.
std::optional<Stacked> FindButtons(Screen& screen, WindowId window) {
    const std::vector<WindowId> children = screen.ChildrenBottomFirst(window);
    std::optional<std::size_t> earlier, later;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::optional<Rect> rect = screen.MappedGeometry(children[i]);
        if (rect == Earlier)
            earlier = i;
        if (rect == Later)
            later = i;
    }
    if (earlier && later)
        return Stacked{*earlier, *later};
    for (const WindowId child : children)
        if (const std::optional<Stacked> found = FindButtons(screen, child))
            return found;
    return std::nullopt;
}

// 0 for Test, else the key of the Test in entry.
class Stacking : public testing::TestWithParam<char> {};

} // namespace

TEST_P(Stacking, ALaterControlIsAboveAnEarlierOne) {
    Session session(AllBitmaps, {.prepare =
                                     [](const std::filesystem::path& directory) {
                                         vorlentia::WriteFile(directory / "dialog.vlt", Layout);
                                     },
                                 .launcher = {"env", "QT_USE_NATIVE_WINDOWS=1"},
                                 .arguments = {"dialog.vlt"}});
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    // The programs' windows bear their names; a progress box may come first.
    TopLevel shown;
    if (GetParam() == 0) {
        main.ChooseTest();
        shown = session.screen.WaitForNewWindow({main.Window().id});
    } else {
        main.ChooseTestIn(GetParam());
        shown = session.screen.WaitForWindow(GetParam() == 't' ? "dialog.tcl" : "dialog", {},
                                             Seconds(60));
    }
    std::optional<Stacked> found;
    WaitUntil([&] { return (found = FindButtons(session.screen, shown.id)).has_value(); },
              "both buttons in the window tree");
    EXPECT_GT(found->later, found->earlier);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Stacking, testing::Values('\0', 'a', 't'),
                         [](const auto& info) {
                             return info.param == 0     ? "Preview"
                                    : info.param == 'a' ? "Athena"
                                                        : "Tk";
                         });
