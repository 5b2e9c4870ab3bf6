#include "app/ToolWindowPlace.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

struct PlaceCase {
    const char* what;
    QRect owner;
    QPoint expected;
};

// A tool window of 200 x 300 on a screen whose free area leaves a 20-pixel panel at its top.
const QSize Tool(200, 300);
const QRect Screen(0, 20, 1280, 1004);

} // namespace

TEST(ToolWindowPlace, BesideTheOwnerOnTheScreen) {
    const PlaceCase cases[] = {
        {"right of it", {188, 96, 440, 330}, {628, 96}},
        {"right of it, to the screen's last pixel", {0, 96, 1080, 330}, {1080, 96}},
        {"left of it when the right is too narrow", {900, 96, 300, 330}, {700, 96}},
        {"left of it, from the screen's first pixel", {200, 96, 1000, 330}, {0, 96}},
        {"over it when neither side has room", {100, 96, 1100, 330}, {100, 96}},
        {"over it, on the screen, for an owner wider than the screen",
         {-50, 96, 1400, 330},
         {0, 96}},
        {"raised to end at the screen's bottom", {188, 900, 440, 100}, {628, 724}},
        {"never above the free area, the caption bar on it", {188, -40, 440, 330}, {628, 20}},
    };
    for (const PlaceCase& place : cases)
        EXPECT_EQ(PlaceBeside(place.owner, Tool, Screen), place.expected) << place.what;
}

// A screen right of another: its own edges count, not the desktop's.
TEST(ToolWindowPlace, OnASecondScreenKeepsToItsEdges) {
    const QRect second(1280, 0, 1024, 768);
    EXPECT_EQ(PlaceBeside({1300, 50, 900, 400}, Tool, second), QPoint(1300, 50));
    EXPECT_EQ(PlaceBeside({1500, 50, 500, 400}, Tool, second), QPoint(2000, 50));
}
