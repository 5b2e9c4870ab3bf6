/*
 * Opens a layout of seven outlined boxes in the real editor, starts its preview, and resizes that
 * preview through a table of sizes. After a resize it reads the preview's pixels from the screen
 * until the boxes' outlines lie at the places listed for that size. The sizes run in order in one
 * preview window, so the last step, the layout's own 420 by 218, also shows that shrinking brings
 * the boxes back.
 */
#include "MainWindow.h"
#include "Session.h"
#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Drawing areas, each a white box with a black one-pixel outline, anchored in
// every way, apart from one another at every size below.
const std::string AnchoredLayout =
    "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 2,\n"
    "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
    "  \"widgetCounter\": 7,\n  \"widgets\": [\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"a\", \"left\": 10, \"top\": 10, "
    "\"width\": 40, \"height\": 30},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"b\", \"left\": 370, \"top\": 10, "
    "\"width\": 40, \"height\": 30, \"anchors\": [\"top\", \"right\"]},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"c\", \"left\": 10, \"top\": 178, "
    "\"width\": 40, \"height\": 30, \"anchors\": [\"left\", \"bottom\"]},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"d\", \"left\": 370, \"top\": 178, "
    "\"width\": 40, \"height\": 30, \"anchors\": [\"right\", \"bottom\"]},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"e\", \"left\": 190, \"top\": 94, "
    "\"width\": 41, \"height\": 31, \"anchors\": []},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"f\", \"left\": 60, \"top\": 60, "
    "\"width\": 100, \"height\": 20, \"anchors\": [\"left\", \"top\", \"right\"]},\n"
    "    {\"class\": \"Drawing Area\", \"text\": \"g\", \"left\": 300, \"top\": 100, "
    "\"width\": 20, \"height\": 60, \"anchors\": [\"top\", \"bottom\"]}\n"
    "  ]\n}\n";

// Only the width and height of size are read; its zero origin is a filler, since the preview's
// place on the screen comes from the window itself.
struct Resized {
    Rect size;
    // Relative to the preview's top left, in the layout's order a to g. At 840 by 436 the width
    // has grown by 420: b, held right, moves from 370 to 790, and f, held on both sides, widens
    // from 100 to 520. The unanchored e keeps its centre in proportion: 210.5 doubles to 421, less
    // half its width 20.5 gives 400.5, rounded to 401.
    std::vector<Rect> boxes;
};

// Where the preview puts each box at each size: written out from the anchors'
// rule, the centred ones rounded a half up.
const Resized Steps[] = {
    {{0, 0, 840, 436},
     {{10, 10, 40, 30},
      {790, 10, 40, 30},
      {10, 396, 40, 30},
      {790, 396, 40, 30},
      {401, 204, 41, 31},
      {60, 60, 520, 20},
      {610, 100, 20, 278}}},
    {{0, 0, 630, 218},
     {{10, 10, 40, 30},
      {580, 10, 40, 30},
      {10, 178, 40, 30},
      {580, 178, 40, 30},
      {295, 94, 41, 31},
      {60, 60, 310, 20},
      {455, 100, 20, 60}}},
    {{0, 0, 420, 218},
     {{10, 10, 40, 30},
      {370, 10, 40, 30},
      {10, 178, 40, 30},
      {370, 178, 40, 30},
      {190, 94, 41, 31},
      {60, 60, 100, 20},
      {300, 100, 20, 60}}},
};

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

} // namespace

// The preview resized by the window system, with no window manager: each box's
// outline lies exactly where its anchors put it, on all four sides.
TEST(Anchors, TheResizedPreviewPutsEveryControlWhereItsAnchorsSay) {
    Session session(AllBitmaps, {.prepare =
                                     [](const std::filesystem::path& directory) {
                                         vorlentia::WriteFile(directory / "anchored.vlt",
                                                              AnchoredLayout);
                                     },
                                 .arguments = {"anchored.vlt"}});
    MainWindow main(session, "anchored.vlt - Vorlentia", {});
    main.ChooseTest();
    const TopLevel preview = session.screen.WaitForNewWindow({main.Window().id});
    ProcessOptions inSession;
    inSession.environment = session.server.Environment();
    for (const Resized& step : Steps) {
        Output({"xdotool", "windowsize", std::to_string(preview.id),
                std::to_string(step.size.width), std::to_string(step.size.height)},
               inSession);
        // The top left found at the start serves for every step, because with no window manager a
        // resize leaves it in place.
        const Rect shown{preview.geometry.x, preview.geometry.y, step.size.width, step.size.height};
        WaitUntil(
            [&] {
                // Read anew at each try, as the resize and the repaint finish some time after
                // xdotool returns.
                const std::vector<std::uint32_t> pixels = session.screen.Pixels(shown);
                const auto at = [&](int x, int y) {
                    return pixels[static_cast<std::size_t>(y * shown.width + x)];
                };
                for (const Rect& box : step.boxes) {
                    const int right = box.x + box.width - 1;
                    const int bottom = box.y + box.height - 1;
                    // Two opposite corners must be black, the pixel inside white, and the
                    // neighbours beyond the four sides not black, so a box one pixel off or too
                    // large fails. For a at (10, 10), 40 by 30, the corners are (10, 10) and (49,
                    // 39), and the neighbours (9, 11), (50, 11), (11, 9) and (11, 40).
                    if (at(box.x, box.y) != Black || at(right, bottom) != Black ||
                        at(box.x + 1, box.y + 1) != White || at(box.x - 1, box.y + 1) == Black ||
                        at(right + 1, box.y + 1) == Black || at(box.x + 1, box.y - 1) == Black ||
                        at(box.x + 1, bottom + 1) == Black)
                        return false;
                }
                return true;
            },
            "every box at its place in a preview of " + std::to_string(step.size.width) + " x " +
                std::to_string(step.size.height));
    }
}
