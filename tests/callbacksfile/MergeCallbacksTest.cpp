/*
 * Checks how a callbacks file is merged with the list of blocks wanted now. Each test reads a
 * text, merges it and compares the whole result, so misplaced blank lines count as well. Blocks in
 * the file say "mine" and those on offer say "fresh", which shows whether the user's code was kept
 * or replaced.
 */
#include "callbacksfile/MergeCallbacks.h"
#include "callbacksfile/Markers.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// A block as a fresh file has it, with the line `body` inside.
std::string Fresh(const std::string& name, const std::string& word, const std::string& body) {
    return BeginMarker(name, word) + "\r\n" + body + "\r\n" + EndMarker(name) + "\r\n";
}

WantedBlock Wanted(const std::string& name, const std::string& word = "PushButton") {
    return {name, word, Fresh(name, word, "fresh " + name)};
}

std::string Merge(const std::string& text, const std::vector<WantedBlock>& wanted) {
    return MergeCallbacks(ReadCallbacksText(text, "f.c"), wanted);
}

const std::string Head = "#include \"dialog.c\"\r\n\r\n";
const std::string A = Fresh("f_A", "PushButton", "mine A");
const std::string B = Fresh("f_B", "PushButton", "mine B");
const std::string C = Fresh("f_C", "PushButton", "mine C");
const std::string Open = std::string(UnusedBegin) + "\r\n\r\n";
const std::string Close = std::string(UnusedEnd) + "\r\n";

// Each block added is followed by an empty line.
TEST(MergeCallbacks, ANewFileGetsEveryBlockInListOrder) {
    EXPECT_EQ(Merge(Head, {Wanted("f_A"), Wanted("f_B")}),
              Head + Wanted("f_A").FreshText + "\r\n" + Wanted("f_B").FreshText + "\r\n");
}

// The user's own lines end in a bare line feed here and must not be turned into CR LF.
TEST(MergeCallbacks, KeepsTheUsersFileByteForByteWhenNothingChanged) {
    const std::string text = Head + "static int mine;\n" + A + "\n/* between */\n" + B + "tail";
    EXPECT_EQ(Merge(text, {Wanted("f_A"), Wanted("f_B")}), text);
}

TEST(MergeCallbacks, PutsANewBlockAfterTheBlockOfTheWidgetBeforeIt) {
    EXPECT_EQ(Merge(Head + A + "\r\n" + C + "\r\n", {Wanted("f_A"), Wanted("f_B"), Wanted("f_C")}),
              Head + A + "\r\n" + Wanted("f_B").FreshText + "\r\n" + C + "\r\n");
    // f_A is first in the list and has no block to follow, so it goes before the block of f_B.
    EXPECT_EQ(Merge(Head + B + "\r\n", {Wanted("f_A"), Wanted("f_B")}),
              Head + Wanted("f_A").FreshText + "\r\n" + B + "\r\n");
}

TEST(MergeCallbacks, MovesTheBlockOfAWidgetGoneToTheSectionNoLongerUsed) {
    // Only the block itself moves: the empty line after it stays behind, and the section is made
    // at the end of the file.
    EXPECT_EQ(Merge(Head + A + "\r\n" + B + "\r\n", {Wanted("f_B")}),
              Head + "\r\n" + B + "\r\n" + Open + A + "\r\n" + Close);
    // A class changed: the old block goes, the new class gets a fresh one.
    EXPECT_EQ(Merge(Head + A, {Wanted("f_A", "List")}),
              Head + Wanted("f_A", "List").FreshText + "\r\n" + Open + A + "\r\n" + Close);
}

TEST(MergeCallbacks, BringsABlockBackFromTheSectionNoLongerUsed) {
    const std::string text = Head + A + "\r\n" + Open + B + "\r\n" + C + "\r\n" + Close + "tail\n";
    // The user's "mine B" comes back, not the fresh text, and stands after f_A as in the list.
    EXPECT_EQ(Merge(text, {Wanted("f_A"), Wanted("f_B")}),
              Head + A + "\r\n" + B + "\r\n" + Open + "\r\n" + C + "\r\n" + Close + "tail\n");
    // Both ways at once: f_C returns to use while f_A goes to the end of the section, behind f_B.
    EXPECT_EQ(Merge(text, {Wanted("f_C")}), Head + "\r\n" + C + "\r\n" + Open + B + "\r\n" +
                                                "\r\n" + A + "\r\n" + Close + "tail\n");
}

TEST(MergeCallbacks, EndsALastLineThatHasNoLineEndBeforeAddingToIt) {
    EXPECT_EQ(Merge("x", {Wanted("f_A")}), "x\r\n" + Wanted("f_A").FreshText + "\r\n");
}

} // namespace
