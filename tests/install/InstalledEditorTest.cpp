#include "e2e/MainWindow.h"
#include "e2e/Session.h"
#include <gtest/gtest.h>

using namespace e2e;

// Started from a folder without bitmaps, as from a desktop menu in the home folder, the
// installed editor reads its own from the installed data folder: no error box comes
// before the main window, and a Button shows its picture.
TEST(InstalledEditor, StartsFromAFolderWithoutBitmapsWithNoErrorBox) {
    Session session(std::vector<std::string>{});
    const TopLevel first = session.screen.WaitForWindow("Vorlentia");
    EXPECT_EQ(first.geometry.width, 420) << "the first window is no main window: an error box?";
    MainWindow main(session);
    EXPECT_EQ(main.Window().id, first.id);
    EXPECT_EQ(session.screen.VisibleWindows().size(), 1u);

    main.Create("Button", "Ok", 20, 20);
    const Point inside = main.OnCanvas(24, 24);
    WaitUntil(
        [&] {
            return session.screen.Pixels({inside.x, inside.y, 1, 1}).front() != 0xFFFFFF;
        },
        "the button's picture");
    EXPECT_EQ(session.screen.VisibleWindows().size(), 1u);
    EXPECT_TRUE(session.program->Running());
}
