#include "MainWindow.h"
#include "Session.h"
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace e2e;
using vorlentia::ReadFile;
using vorlentia::WriteFile;

namespace {

const std::string OneButton = R"({
  "format": "Vorlentia layout",
  "version": 1,
  "dialog": {"width": 420, "height": 218},
  "textHeight": 16,
  "widgetCounter": 1,
  "widgets": [
    {"class": "Button", "text": "Ok", "left": 20, "top": 20, "width": 36, "height": 30}
  ]
}
)";

struct stat StatusOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

} // namespace

// Opened from the command line, changed and saved with Ctrl+S: the file the user named stays
// what it was. Through a symbolic link the file it leads to gets the change and the link
// stays; a file with a second hard link is written in place, so both names see it.
TEST(SaveTargets, SaveWritesThroughALinkAndKeepsASecondHardLink) {
    const struct {
        std::string what;
        std::function<void(const std::filesystem::path&)> prepare;
        std::string opened;
        std::string seen; // another name of the file that must show the change
    } cases[] = {
        {"a symbolic link",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "designs");
             WriteFile(dir / "designs/real.vlt", OneButton);
             std::filesystem::create_symlink("designs/real.vlt", dir / "link.vlt");
         },
         "link.vlt", "designs/real.vlt"},
        {"a file with a second hard link",
         [](const std::filesystem::path& dir) {
             WriteFile(dir / "first.vlt", OneButton);
             std::filesystem::create_hard_link(dir / "first.vlt", dir / "second.vlt");
         },
         "first.vlt", "second.vlt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session session(AllBitmaps, {.prepare = c.prepare, .arguments = {c.opened}});
        const std::filesystem::path dir = session.directory.Path();
        ::chmod((dir / c.seen).c_str(), 0640);
        const struct stat before = StatusOf(dir / c.seen);
        MainWindow main(session, c.opened + " - Vorlentia", {});
        main.Create("Label", "Extra", 200, 100);
        session.screen.WaitForWindow("*" + c.opened + " - Vorlentia");
        main.Focus();
        session.input.Keys({"ctrl+s"});
        session.screen.WaitForWindow(c.opened + " - Vorlentia");

        EXPECT_NE(ReadFile(dir / c.seen).find(R"("text": "Extra")"), std::string::npos)
            << ReadFile(dir / c.seen);
        EXPECT_EQ(std::filesystem::is_symlink(dir / c.opened), c.opened == "link.vlt");
        const struct stat after = StatusOf(dir / c.seen);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
}
