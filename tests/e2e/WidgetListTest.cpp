#include "MainWindow.h"
#include "Session.h"
#include "WindowManager.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace e2e;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

// View > Widgets opens beside the main window; a click on the first row selects that
// widget and moves nothing; Bring to Front puts it last in the written dialog, and one
// Undo gives the file back byte for byte.
TEST(UnderWindowManager, WidgetListSelectsWithoutMovingAndBringToFrontIsUndone) {
    Session session(Session::UnderWindowManager{});
    Framed(session, "Vorlentia", {});
    MainWindow main(session);
    main.Create("Button", "First", 20, 20);
    main.Create("Button", "Second", 120, 20);
    const std::filesystem::path folder = session.directory.Path();
    main.OutputMotif((folder / "before.c").string());

    main.Focus();
    session.input.Keys({"alt+v", "w"});
    const TopLevel list = Framed(session, "Widgets", {main.Window().id});
    const Rect owner = main.Window().frame;
    EXPECT_EQ(list.frame.x, owner.x + owner.width);
    EXPECT_EQ(list.frame.y, owner.y);
    session.input.Click({list.geometry.x + 20, list.geometry.y + 6});
    // twm's focus follows the pointer: it goes back over the main window's free canvas.
    session.input.MoveTo(main.OnCanvas(380, 150));
    main.Focus();
    main.WaitForFocus();
    main.OutputMotif((folder / "chosen.c").string());
    const std::string before = ReadFile(folder / "before.c");
    EXPECT_EQ(ReadFile(folder / "chosen.c"), before);

    main.Focus();
    session.input.Keys({"ctrl+shift+f"});
    main.OutputMotif((folder / "front.c").string());
    const std::string front = ReadFile(folder / "front.c");
    EXPECT_LT(front.find("w_Second=XmCreatePushButton"), front.find("w_First=XmCreatePushButton"));
    EXPECT_GT(before.find("w_Second=XmCreatePushButton"),
              before.find("w_First=XmCreatePushButton"));

    main.Focus();
    session.input.Keys({"alt+e", "u"});
    main.OutputMotif((folder / "undone.c").string());
    EXPECT_EQ(ReadFile(folder / "undone.c"), before);
}
