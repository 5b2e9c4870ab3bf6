#include "preview/FollowAnchors.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace vorlentia;

namespace vorlentia {
void PrintTo(const ControlBox& box, std::ostream* out) {
    *out << "(" << box.Left << ", " << box.Top << ") " << box.Width << " x " << box.Height;
}
} // namespace vorlentia

namespace {

// Anchors as a test spells them: the sides' initials, "LT" by default.
Anchors Sides(std::string_view sides) {
    const auto has = [&](char side) { return sides.find(side) != std::string_view::npos; };
    return {has('L'), has('T'), has('R'), has('B')};
}

struct Case {
    const char* sides;
    ControlBox box;
    ParentSize size;
    ControlBox expected;
};

// Laid out in a 200 x 100 area: a control 40 x 20 at (30, 10), whose right
// edge is 130 from the area's right side and whose centre is at (50, 20).
constexpr ParentSize Area{200, 100};
constexpr ControlBox Box{30, 10, 40, 20};

// Every combination of a side's two anchors, across and down, at twice the
// area, then at 1.5 times its width, then back at its own size.
const std::vector<Case> Cases = {
    // Left and top: the place as laid out, at any size.
    {"LT", Box, {400, 200}, {30, 10, 40, 20}},
    {"LT", Box, {300, 100}, {30, 10, 40, 20}},
    // Both sides of an axis: both distances kept, the size grows by the growth.
    {"LTR", Box, {400, 200}, {30, 10, 240, 20}},
    {"LTB", Box, {400, 200}, {30, 10, 40, 120}},
    {"LTRB", Box, {400, 200}, {30, 10, 240, 120}},
    {"LTRB", Box, {300, 100}, {30, 10, 140, 20}},
    // The far side alone: moved by the growth, the size kept.
    {"TR", Box, {400, 200}, {230, 10, 40, 20}},
    {"LB", Box, {400, 200}, {30, 110, 40, 20}},
    {"RB", Box, {300, 100}, {130, 10, 40, 20}},
    {"TRB", Box, {400, 200}, {230, 10, 40, 120}},
    {"LRB", Box, {400, 200}, {30, 110, 240, 20}},
    // Neither side: the centre keeps its relative place, (50, 20) to (100, 40).
    {"", Box, {400, 200}, {80, 30, 40, 20}},
    {"T", Box, {400, 200}, {80, 10, 40, 20}},
    {"L", Box, {400, 200}, {30, 30, 40, 20}},
    {"R", Box, {400, 200}, {230, 30, 40, 20}},
    {"B", Box, {400, 200}, {80, 110, 40, 20}},
    {"LR", Box, {400, 200}, {30, 30, 240, 20}},
    {"TB", Box, {400, 200}, {80, 10, 40, 120}},
    {"", Box, {300, 100}, {55, 10, 40, 20}},
    // Back at the layout area's size every combination is as laid out.
    {"", Box, Area, Box},
    {"RB", Box, Area, Box},
    {"LTRB", Box, Area, Box},
    // Smaller than the area counts as the area: nothing moves or shrinks.
    {"", Box, {100, 50}, Box},
    {"RB", Box, {150, 100}, Box},
    {"LTRB", Box, {199, 99}, Box},
    {"TR", Box, {100, 300}, Box},
    {"LB", Box, {100, 300}, {30, 210, 40, 20}},
    // Odd sizes, centred: the centre moves by (2 left + width) grown / (2 area),
    // to the nearest pixel, a half up. Across: 100 x 1 / 400 = 0.25 rounds to
    // 0, x 2 = 0.5 rounds up to 1, x 3 = 0.75 to 1; down: 40 x 1 / 200 = 0.2
    // and x 2 = 0.4 round to 0, x 3 = 0.6 to 1.
    {"", Box, {201, 101}, {30, 10, 40, 20}},
    {"", Box, {202, 102}, {31, 10, 40, 20}},
    {"", Box, {203, 103}, {31, 11, 40, 20}},
    // An odd width: the centre at 30 + 41 / 2 = 50.5, moved by 101 x 101 / 400.
    {"", {30, 10, 41, 21}, {301, 100}, {56, 10, 41, 21}},
    // Off the area's left and above its top, a half rounds up, toward the right:
    // the centre at -10 moves by -20 x 1 / 400, to the nearest pixel 0; x 20,
    // exactly -1; x 10, -0.5, up to 0.
    {"", {-20, -5, 20, 0}, {201, 110}, {-20, -5, 20, 0}},
    {"", {-20, -5, 20, 0}, {220, 120}, {-21, -6, 20, 0}},
    {"", {-20, -5, 20, 0}, {210, 110}, {-20, -5, 20, 0}},
    // A zero or negative size keeps its kind: stretched from where it is.
    {"LR", {30, 10, -5, 0}, {203, 100}, {30, 10, -2, 0}},
};

class FollowAnchorsTest : public testing::TestWithParam<Case> {};

TEST_P(FollowAnchorsTest, PutsTheControlWhereItsAnchorsKeepIt) {
    const Case& c = GetParam();
    EXPECT_EQ(FollowAnchors(c.box, Sides(c.sides), Area, c.size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FollowAnchorsTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(*info.param.sides ? info.param.sides : "None") +
                                    "_" + std::to_string(info.index);
                         });

// A layout area of width 1, the least there is, still centres without
// dividing by zero; an area side of 0, which no layout has, counts as 1.
TEST(FollowAnchors, CentresInTheSmallestArea) {
    EXPECT_EQ(FollowAnchors({0, 0, 1, 1}, Sides(""), {1, 1}, {3, 5}), (ControlBox{1, 2, 1, 1}));
    EXPECT_EQ(FollowAnchors({0, 0, 1, 1}, Sides(""), {0, 0}, {3, 5}), (ControlBox{1, 2, 1, 1}));
}

// The ends of the 16-bit range in the largest area stay exact.
TEST(FollowAnchors, StaysExactAtTheEndsOfTheRange) {
    EXPECT_EQ(FollowAnchors({32767, -32768, 32767, 32767}, Sides(""), {8192, 8192}, {16384, 16384}),
              (ControlBox{81918, -49152, 32767, 32767}));
}

} // namespace
