/*
 * Checks the two functions that work out a new recent files list from an old one. WithRecent runs
 * through a table of lists before and after, among them full lists of eight, and WithoutRecent is
 * tested directly.
 */
#include "commands/RecentFiles.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

struct RecentCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in the table.
    const char* name;
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
};

// Both ends are included: Numbered(1, 8) gives eight files, and adding file 0 to them must give
// Numbered(0, 7), with file 8 gone.
std::vector<std::string> Numbered(int first, int last) {
    std::vector<std::string> files;
    for (int i = first; i <= last; ++i)
        files.push_back("/l/" + std::to_string(i) + ".vlt");
    return files;
}

class RecentFilesCase : public testing::TestWithParam<RecentCase> {};

} // namespace

TEST_P(RecentFilesCase, TheFileGoesFirstOnceAndTheListKeepsEight) {
    EXPECT_EQ(WithRecent(GetParam().before, GetParam().added), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesCase,
    testing::Values(RecentCase{"IntoAnEmptyList", {}, "/l/a.vlt", {"/l/a.vlt"}},
                    RecentCase{"ANewOneFirst", {"/l/a.vlt"}, "/l/b.vlt", {"/l/b.vlt", "/l/a.vlt"}},
                    RecentCase{"ARepeatMovesUp",
                               {"/l/a.vlt", "/l/b.vlt", "/l/c.vlt"},
                               "/l/c.vlt",
                               {"/l/c.vlt", "/l/a.vlt", "/l/b.vlt"}},
                    RecentCase{"TheOldestOfEightGoes", Numbered(1, 8), "/l/0.vlt", Numbered(0, 7)},
                    RecentCase{"ARepeatInAFullListDropsNone", Numbered(1, 8), "/l/8.vlt",
                               [] {
                                   // File 8 moves from last to first and the list stays at eight,
                                   // so nothing is dropped.
                                   std::vector<std::string> files = Numbered(1, 7);
                                   files.insert(files.begin(), "/l/8.vlt");
                                   return files;
                               }()}),
    [](const testing::TestParamInfo<RecentCase>& info) { return info.param.name; });

TEST(RecentFiles, WithoutRecentDropsTheFileOnly) {
    EXPECT_EQ(WithoutRecent({"/a", "/b", "/c"}, "/b"), (std::vector<std::string>{"/a", "/c"}));
    // A file that is not in the list leaves it unchanged.
    EXPECT_EQ(WithoutRecent({"/a"}, "/x"), (std::vector<std::string>{"/a"}));
}
