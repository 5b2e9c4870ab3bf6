// The configuration file is flushed to disk on every write, so a value already
// stored is not written again.
#include "qt/QtPreferences.h"
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace vorlentia;

namespace {

// The configuration file's inode: a write puts a new file in its place.
ino_t IniFile() {
    const std::string path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
        "/Vorlentia/Vorlentia.ini";
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

struct Step {
    const char* what;
    std::vector<std::string> recent;
    std::string folder;
    bool written;
};

} // namespace

TEST(QtPreferences, WritesTheFileOnlyWhenAValueChanges) {
    const Step steps[] = {
        {"two recent files", {"/a.vlt", "/b.vlt"}, "/", true},
        {"the same again", {"/a.vlt", "/b.vlt"}, "/", false},
        {"the other order", {"/b.vlt", "/a.vlt"}, "/", true},
        {"one file", {"/b.vlt"}, "/", true},
        {"one file again", {"/b.vlt"}, "/", false},
        {"another folder", {"/b.vlt"}, "/tmp", true},
        {"no recent files", {}, "/tmp", true},
        {"none again", {}, "/tmp", false},
    };
    QtPreferences preferences;
    for (const Step& step : steps) {
        const ino_t before = IniFile();
        preferences.SetRecentFiles(step.recent);
        preferences.SetLastFolder(step.folder);
        EXPECT_EQ(IniFile() != before, step.written) << step.what;
        EXPECT_EQ(preferences.RecentFiles(), step.recent) << step.what;
        EXPECT_EQ(preferences.LastFolder(), step.folder) << step.what;
    }
}
