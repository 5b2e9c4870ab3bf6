/*
 * Checks the pixels QtCanvas leaves on its raster, first against values written in the tests, then
 * against PlainQtCanvas given the same pictures and drawing calls. The pixel fixture starts from
 * an all-blue canvas, and reading the raster makes queued painting visible. The comparison tests
 * drive both canvases through the editor's ClearCanvas, RedrawAll and related functions, then
 * count differing pixels. One more test sends Qt mouse events to a CanvasView and compares the
 * shift state its callbacks receive.
 */
#include "qt/canvas/QtCanvas.h"
#include "editor/Render.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/CanvasView.h"
#include "support/PlainQtCanvas.h"
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <random>

using namespace vorlentia;

namespace {

// qRgb sets alpha to 255, so these compare as whole 32-bit values with what QImage::pixel returns
// for an opaque image.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb WhitePixel = qRgb(255, 255, 255);
const QRgb BlackPixel = qRgb(0, 0, 0);

// A picture of one colour per pixel, to see where scaling puts them.
QImage Checkers(int width, int height) {
    // Red grows with x and green with y, so pixel (2, 1) is (90, 50, 100). Up to seven pixels a
    // side keep the values within a byte: 10 + 40 * 6 is 250. No pixel equals Blue, which the
    // coverage tests rely on.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 + 40 * x, 10 + 40 * y, 100));
    return image;
}

// One pixel is enough, since StretchDraw spreads it over whatever area a test wants in one colour.
QImage Solid(QRgb color) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Both canvases need the same files under the same picture keys; otherwise a later pixel
// difference would say nothing about the drawing.
void LoadBitmaps(QtCanvas& cached, PlainQtCanvas& plain) {
    for (const auto& [picture, file] : BitmapFiles) {
        cached.SetPicture(picture, LoadBitmapFile(file));
        plain.SetPicture(picture, LoadBitmapFile(file));
    }
}

// Both images must be at least RasterWidth by RasterHeight, as no size is checked here. Each
// comparison adds 0 or 1, so the result is 0 only when the whole area matches.
int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < QtCanvas::RasterHeight; ++y)
        for (int x = 0; x < QtCanvas::RasterWidth; ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// A canvas painted blue all over, so that untouched pixels show.
class QtCanvasPixels : public ::testing::Test {
  protected:
    // The second corner is exclusive, so 800, 400 fills the raster to its last pixel. Tests repeat
    // this StretchDraw to wipe the canvas, so Picture::Drawing must stay the blue one.
    QtCanvasPixels() {
        canvas.SetPicture(Picture::Drawing, Solid(Blue));
        canvas.SetPicture(Picture::Button, Checkers(2, 2));
        canvas.StretchDraw(0, 0, 800, 400, Picture::Drawing);
    }
    // Asks for Raster() at each pixel instead of keeping the image, so painting queued since the
    // last look is included.
    QRgb At(int x, int y) { return canvas.Raster()->pixel(x, y); }

    QtCanvas canvas;
};

struct Corners {
    Int16 x1, y1, x2, y2;
    // The second corner is left out: 10,20 to 15,24 covers x 10 to 14 and y 20 to 23, which is 5
    // by 4. Parts off the canvas are still counted here, so a test that counts pixels has to clip.
    QRect covered; // empty when nothing is covered
};

// Reversed corners cover the same pixels as ordered ones, and two equal coordinates cover nothing,
// whatever the other pair is.
const Corners CornerCases[] = {
    {10, 20, 15, 24, QRect(10, 20, 5, 4)},
    {15, 24, 10, 20, QRect(10, 20, 5, 4)}, // second corner left of and above the first
    {15, 20, 10, 24, QRect(10, 20, 5, 4)},
    {10, 20, 11, 24, QRect(10, 20, 1, 4)},
    {10, 20, 15, 21, QRect(10, 20, 5, 1)},
    {10, 20, 10, 24, QRect()},
    {10, 20, 15, 20, QRect()},
    {-3, -3, 5, 5, QRect(-3, -3, 8, 8)}, // partly off the canvas
    {795, 398, 805, 410, QRect(795, 398, 10, 12)},
};

} // namespace

TEST(QtCanvas, RasterIsCreatedWhiteOnFirstUse) {
    QtCanvas canvas;
    EXPECT_EQ(canvas.Raster(), nullptr);
    // Measuring a text is enough to create the raster, whereas the Raster() call above must not
    // create it, so the order of these lines matters.
    EXPECT_GT(canvas.TextHeight("azer"), 0);
    ASSERT_NE(canvas.Raster(), nullptr);
    EXPECT_EQ(canvas.Raster()->size(), QSize(800, 400));
    EXPECT_EQ(canvas.Raster()->pixel(0, 0), WhitePixel);
    EXPECT_EQ(canvas.Raster()->pixel(799, 399), WhitePixel);
    // A new raster counts as changed all over, so whoever shows the dirty area shows the white
    // background too.
    EXPECT_EQ(canvas.TakeDirty(), QRect(0, 0, 800, 400));
    EXPECT_EQ(canvas.Width(), 800);
    EXPECT_EQ(canvas.Height(), 400);
}

TEST_F(QtCanvasPixels, RectangleCoversUpToTheSecondCornerWithARingInThePen) {
    for (const Corners& c : CornerCases) {
        // Wiping before each case keeps the previous rectangle from being taken for part of this
        // one.
        canvas.StretchDraw(0, 0, 800, 400, Picture::Drawing);
        canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        const QRect& r = c.covered;
        for (int y = 0; y < 400; y += y < 30 || y > 390 ? 1 : 50)
            for (int x = 0; x < 800; x += x < 30 || x > 790 ? 1 : 50) {
                // QRect::right() and bottom() are the last pixels inside, so for 10,20 to 15,24
                // the ring lies on x 10 and 14 and y 20 and 23, with white inside. A rectangle one
                // pixel wide is all ring. From -3,-3 to 5,5 only the right and bottom sides, at 4,
                // are on the canvas.
                QRgb expected = Blue;
                if (r.contains(x, y))
                    expected = x == r.left() || x == r.right() || y == r.top() || y == r.bottom()
                                   ? BlackPixel
                                   : WhitePixel;
                ASSERT_EQ(At(x, y), expected)
                    << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " at " << x << "," << y;
            }
    }
}

TEST_F(QtCanvasPixels, WhitePenMakesTheWholeRectangleWhite) {
    // The pen colours only the ring and the inside is white already, so a white pen leaves no
    // outline.
    canvas.SetPenColor(White);
    canvas.Rectangle(10, 20, 15, 24);
    for (int y = 20; y < 24; ++y)
        for (int x = 10; x < 15; ++x)
            EXPECT_EQ(At(x, y), WhitePixel) << x << "," << y;
    EXPECT_EQ(At(15, 24), Blue);
}

TEST_F(QtCanvasPixels, StretchedPictureCoversWhatTheRectangleCovers) {
    for (const Corners& c : CornerCases) {
        canvas.StretchDraw(0, 0, 800, 400, Picture::Drawing);
        canvas.StretchDraw(c.x1, c.y1, c.x2, c.y2, Picture::Button);
        // A deep copy is needed because the raster is wiped and painted with the rectangle before
        // the two are compared.
        QImage stretched = canvas.Raster()->copy();
        canvas.StretchDraw(0, 0, 800, 400, Picture::Drawing);
        canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        int covered = 0;
        // Two small windows hold all the cases: one at the top left corner, one at the bottom
        // right, which the last case runs past.
        for (const QRect window : {QRect(0, 0, 40, 40), QRect(790, 390, 10, 10)})
            for (int y = window.top(); y <= window.bottom(); ++y)
                for (int x = window.left(); x <= window.right(); ++x) {
                    // Neither the checker colours nor the black and white of a rectangle equal
                    // Blue, so being different from Blue means being covered.
                    ASSERT_EQ(stretched.pixel(x, y) != Blue, At(x, y) != Blue)
                        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " at " << x << ","
                        << y;
                    covered += stretched.pixel(x, y) != Blue;
                }
        // Clipping gives the visible count: the case at -3,-3 keeps 5 by 5, or 25 pixels, and the
        // one at 795,398 keeps 5 by 2, or 10. An empty QRect has width and height 0.
        const QRect visible = c.covered & QRect(0, 0, 800, 400);
        EXPECT_EQ(covered, visible.width() * visible.height()) << c.x1 << "," << c.y1;
    }
}

TEST_F(QtCanvasPixels, StretchedPictureScalesCornerToCorner) {
    // Two by two pixels over four by four make each source pixel a 2 by 2 block, so the source
    // column changes between x 11 and 12.
    canvas.StretchDraw(10, 20, 14, 24, Picture::Button);
    const QImage picture = Checkers(2, 2);
    EXPECT_EQ(At(10, 20), picture.pixel(0, 0));
    EXPECT_EQ(At(11, 21), picture.pixel(0, 0));
    EXPECT_EQ(At(12, 20), picture.pixel(1, 0));
    EXPECT_EQ(At(13, 23), picture.pixel(1, 1));
    EXPECT_EQ(At(14, 23), Blue);
}

TEST_F(QtCanvasPixels, BitmapAtNaturalSizeClippedToTheCanvas) {
    canvas.SetPicture(Picture::Check, Checkers(3, 2));
    canvas.Draw(5, 6, Picture::Check);
    // Shifted by -1, source pixel (1, 1) lands on (0, 0) and (2, 1) on (1, 0); nothing reaches x
    // 2.
    canvas.Draw(-1, -1, Picture::Check);
    const QImage picture = Checkers(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(5 + x, 6 + y), picture.pixel(x, y));
    EXPECT_EQ(At(8, 6), Blue);
    EXPECT_EQ(At(5, 8), Blue);
    EXPECT_EQ(At(0, 0), picture.pixel(1, 1));
    EXPECT_EQ(At(1, 0), picture.pixel(2, 1));
    EXPECT_EQ(At(2, 0), Blue);
}

// Painting waits in a queue; what an old picture painted must survive its replacement.
TEST_F(QtCanvasPixels, ReplacingAPictureKeepsWhatTheOldOnePainted) {
    const QImage old = Checkers(3, 2);
    canvas.SetPicture(Picture::Check, old);
    canvas.Draw(5, 6, Picture::Check);
    // The new picture is a single pixel, so the second Draw covers only (5, 6) and the old picture
    // must still show at (7, 7).
    canvas.SetPicture(Picture::Check, Solid(qRgb(255, 0, 0)));
    canvas.Draw(5, 6, Picture::Check);
    EXPECT_EQ(At(5, 6), qRgb(255, 0, 0));
    EXPECT_EQ(At(7, 7), old.pixel(2, 1));
}

// Only what differs from the painting looked at last is resolved; painting
// straight on the raster in between must not let the same painting be skipped.
TEST_F(QtCanvasPixels, RepaintingAfterAHugeStretchedPictureShowsAgain) {
    const QImage picture = Checkers(3, 2);
    canvas.SetPicture(Picture::Check, picture);
    canvas.Draw(5, 6, Picture::Check);
    // This look resolves the first Draw and makes it the painting that the identical Draw further
    // down could be mistaken for.
    EXPECT_EQ(At(7, 7), picture.pixel(2, 1));
    // The target is 32100 by 20100 pixels, far larger than the raster, and paints all of it blue.
    canvas.StretchDraw(-100, -100, 32000, 20000, Picture::Drawing);
    EXPECT_EQ(At(7, 7), Blue);
    canvas.Draw(5, 6, Picture::Check);
    EXPECT_EQ(At(7, 7), picture.pixel(2, 1));
}

TEST_F(QtCanvasPixels, NullPicturePaintsNothing) {
    // Both ways of drawing must skip a null image; the two pixels checked lie where a real picture
    // would have been stretched.
    canvas.SetPicture(Picture::Radio, QImage());
    canvas.Draw(5, 5, Picture::Radio);
    canvas.StretchDraw(5, 5, 50, 50, Picture::Radio);
    EXPECT_EQ(At(5, 5), Blue);
    EXPECT_EQ(At(20, 20), Blue);
}

TEST_F(QtCanvasPixels, TextCellIsOpaqueWhiteWithDarkGlyphsAndNothingOutside) {
    const Int16 width = canvas.TextWidth("Hello");
    const Int16 height = canvas.TextHeight("Hello");
    ASSERT_GT(width, 0);
    EXPECT_EQ(canvas.TextHeight("az"), height);
    EXPECT_GT(canvas.TextWidth("Hello, world"), width);
    canvas.TextOut(20, 30, "Hello");
    int dark = 0;
    // Looks two pixels beyond the cell on each side, so a glyph or background that spills over is
    // caught.
    for (int y = 28; y < 32 + height; ++y)
        for (int x = 18; x < 22 + width; ++x) {
            const bool inCell = x >= 20 && x < 20 + width && y >= 30 && y < 30 + height;
            // Inside the cell red must equal blue, which holds for white, black and the greys of
            // smoothed glyphs but not for the blue underneath.
            if (!inCell)
                ASSERT_EQ(At(x, y), Blue) << x << "," << y;
            else
                ASSERT_EQ(qBlue(At(x, y)), qRed(At(x, y))) << "no blue shows through at " << x;
            dark += inCell && qGray(At(x, y)) < 128;
        }
    // A low bound shows that glyphs were drawn without tying the test to one font.
    EXPECT_GT(dark, 5);
}

// Thousands of texts, as in a large layout: each keeps its own measure.
TEST(QtCanvas, ManyTextsKeepTheirWidths) {
    QtCanvas canvas;
    PlainQtCanvas plain;
    std::vector<Int16> widths;
    for (int i = 0; i < 3000; ++i)
        widths.push_back(canvas.TextWidth(std::string(i % 7 + 1, 'W') + std::to_string(i)));
    // Asks again in reverse order, so the first text measured is the last one repeated. The number
    // at the end makes all 3000 texts distinct: i = 8 gives WW8.
    for (int i = 2999; i >= 0; --i) {
        const std::string text = std::string(i % 7 + 1, 'W') + std::to_string(i);
        ASSERT_EQ(canvas.TextWidth(text), widths[static_cast<std::size_t>(i)]) << text;
        ASSERT_EQ(canvas.TextWidth(text), plain.TextWidth(text)) << text;
    }
}

TEST_F(QtCanvasPixels, DirtyAreaIsWhatChangedSinceLastTaken) {
    // Discards the area the fixture's own painting left dirty.
    canvas.TakeDirty();
    canvas.Rectangle(10, 20, 15, 24);
    canvas.TextOut(-5, 390, "x");
    const QRect dirty = canvas.TakeDirty();
    // One rectangle bounds both changes, clipped to the canvas: the text starts at -5 and gives
    // left 0 and bottom 399, the rectangle gives top 20 and right 14.
    EXPECT_EQ(dirty.left(), 0);
    EXPECT_EQ(dirty.top(), 20);
    EXPECT_EQ(dirty.right(), 14);
    EXPECT_EQ(dirty.bottom(), 399);
    EXPECT_TRUE(canvas.TakeDirty().isEmpty());
}

// Cached pictures and text cells must give exactly the pixels that painting
// each of them directly gives, wherever and however often they are drawn.
TEST(QtCanvas, CachedDrawingIsPixelEqualToPlainDrawing) {
    QtCanvas cached;
    PlainQtCanvas plain;
    LoadBitmaps(cached, plain);
    const char* texts[] = {"Button0",
                           "OK",
                           "",
                           "Drawing Area12",
                           "Wij",
                           "\xe4\xf6\xfc \xdf",
                           "a much longer caption than its widget"};
    // The seed is fixed, but the distribution's results and the order in which NewBuild's
    // arguments are evaluated may differ between toolchains. The comparison still holds, because
    // both canvases draw the same list.
    std::mt19937 random(7);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    WidgetList widgets;
    for (int i = 0; i < 300; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(pick(0, 7))];
        auto widget = NewBuild(Wrap16(pick(-60, 820)), Wrap16(pick(-40, 420)), texts[pick(0, 6)],
                               entry.Class);
        // Zero and negative sizes are among the picks, so degenerate widgets are compared as well.
        widget->Width = Wrap16(pick(-30, 300));
        widget->Height = Wrap16(pick(-30, 90));
        widgets.Append(std::move(widget));
    }
    // Sizes past the cache, wrapping around 16 bits.
    widgets.Append(NewBuild(-100, -100, "huge", ClassId::Button));
    widgets[widgets.Count() - 1].Width = 32000;
    widgets[widgets.Count() - 1].Height = 20000;
    // With a width of 200 the right edge would be 32900, which becomes -32636 in 16 bits.
    widgets.Append(NewBuild(32700, 350, "wrapped", ClassId::Edit));
    widgets[widgets.Count() - 1].Width = 200;

    for (Canvas* canvas : {static_cast<Canvas*>(&cached), static_cast<Canvas*>(&plain)}) {
        ClearCanvas(*canvas, widgets);
        RedrawAll(*canvas, widgets);
        // Erasing one widget and redrawing all paints the others a second time over their own
        // pixels.
        EraseWidget(*canvas, widgets[3]);
        RedrawAll(*canvas, widgets);
    }
    ASSERT_NE(cached.Raster(), nullptr);
    EXPECT_EQ(cached.TextWidth("Drawing Area12"), plain.TextWidth("Drawing Area12"));
    EXPECT_EQ(cached.TextHeight("azer"), plain.TextHeight("azer"));
    EXPECT_EQ(DifferingPixels(*cached.Raster(), plain.Raster()), 0);
}

// A resize drag looked at after every step: each step resolves only what
// differs from the step before, and must still give the plain pixels.
TEST(QtCanvas, DragLookedAtAfterEveryStepIsPixelEqualToPlainDrawing) {
    QtCanvas cached;
    PlainQtCanvas plain;
    LoadBitmaps(cached, plain);
    std::mt19937 random(11);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    WidgetList widgets;
    for (int i = 0; i < 200; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(pick(0, 7))];
        auto widget = NewBuild(Wrap16(pick(-20, 780)), Wrap16(pick(-20, 380)),
                               "Widget" + std::to_string(i % 17), entry.Class);
        widget->Height = Wrap16(pick(10, 90));
        widgets.Append(std::move(widget));
    }
    for (Canvas* canvas : {static_cast<Canvas*>(&cached), static_cast<Canvas*>(&plain)}) {
        ClearCanvas(*canvas, widgets);
        RedrawAll(*canvas, widgets);
    }
    // Growing and shrinking widgets of every kind, some twice in a row, and a
    // repaint with nothing changed.
    const std::size_t dragged[] = {3, 3, 3, 0, 199, 199, 57, 120, 120, 3};
    int step = 0;
    for (const std::size_t index : dragged) {
        ++step;
        // Steps 3, 6 and 9 shrink by 7; the others grow by five times the step, so 5, 10, then 20
        // at step 4 and 50 at step 10.
        const Int16 grow = Wrap16(step % 3 == 0 ? -7 : 5 * step);
        // Both canvases work on the same list, so the widget is put back before each of them;
        // without that the second would grow it twice. The size left by the second carries over to
        // the next step.
        const Build before = widgets[index];
        for (Canvas* canvas : {static_cast<Canvas*>(&cached), static_cast<Canvas*>(&plain)}) {
            Build& widget = widgets[index];
            widget = before;
            // The erase has to come before the size changes, as it works from the widget's current
            // size. RedrawAll afterwards brings back neighbours that the erase touched.
            EraseWidget(*canvas, widget);
            widget.Width = Add16(widget.Width, grow);
            widget.Height = Add16(widget.Height, grow);
            DrawWidget(*canvas, widget);
            RedrawAll(*canvas, widgets);
        }
        if (step == 5) {
            RedrawAll(cached, widgets);
            RedrawAll(plain, widgets);
        }
        EXPECT_EQ(DifferingPixels(*cached.Raster(), plain.Raster()), 0) << "after step " << step;
    }
}

// What reaches the editing handlers of each Qt mouse event: the held buttons,
// the modifier keys and the double-click flag.
TEST(CanvasView, MouseEventsGiveTheirShiftState) {
    using enum ShiftKey;
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        // Qt reports the buttons down after the event: a press includes its own button, a release
        // no longer does. That is why the release case expects Alt alone.
        Qt::MouseButtons held;
        Qt::KeyboardModifiers keys;
        ShiftState shift;
    };
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Left},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier,
         Right | Shift},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {}, Middle},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier,
         Left | Ctrl},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton | Qt::LeftButton,
         Qt::AltModifier, Right | Left | Alt},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {}, Left | Double},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, Qt::ControlModifier,
         Right | Ctrl | Double},
        {QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton | Qt::RightButton,
         Qt::ControlModifier | Qt::ShiftModifier, Middle | Right | Ctrl | Shift},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::AltModifier, Alt},
    };
    QtCanvas canvas;
    CanvasView view(canvas, nullptr);
    std::vector<std::pair<const char*, ShiftState>> seen;
    view.OnMouseDown = [&seen](ShiftState shift, Int16, Int16) { seen.push_back({"down", shift}); };
    view.OnMouseMove = [&seen](ShiftState shift, Int16, Int16) { seen.push_back({"move", shift}); };
    view.OnMouseUp = [&seen](ShiftState shift, Int16, Int16) { seen.push_back({"up", shift}); };
    for (const Case& c : cases) {
        const QPointF at(10, 20);
        QMouseEvent event(c.type, at, view.mapToGlobal(at), c.button, c.held, c.keys);
        // Cleared for each event, so the size check below proves that exactly one handler ran,
        // once.
        seen.clear();
        // sendEvent delivers before it returns, so the event may live on the stack and the result
        // can be read at once.
        QApplication::sendEvent(&view, &event);
        // A double click arrives at the same handler as a press and differs only by the Double
        // flag.
        const char* handler = c.type == QEvent::MouseMove            ? "move"
                              : c.type == QEvent::MouseButtonRelease ? "up"
                                                                     : "down";
        ASSERT_EQ(seen.size(), 1u) << c.type;
        EXPECT_STREQ(seen[0].first, handler) << c.type;
        EXPECT_TRUE(seen[0].second == c.shift) << c.type << " " << c.button << " " << c.held;
    }
}

// The caches at their limits. Each widget has a size and a text of its own, so
// that the scaled pictures and the text cells outgrow their 128 MB budgets, and
// erasing and redrawing 12,000 widgets twice queues more than twice the 65,536
// operations the queue holds unresolved: it overflows, and both caches are
// trimmed under it while painting goes on. The pixels must still be those of
// one plain erase and redraw (erasing starts from a white canvas), and the
// sanitizer build sees any read of a trimmed picture.
TEST(QtCanvas, CachesTrimmedWhilePaintingStillGiveThePlainPixels) {
    QtCanvas cached;
    PlainQtCanvas plain;
    LoadBitmaps(cached, plain);
    WidgetList widgets;
    for (int i = 0; i < 12000; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(i % 8)];
        // Wide letters: the most cell per character drawn.
        auto widget = NewBuild(Wrap16(i * 37 % 800 - 40), Wrap16(i * 53 % 400 - 30),
                               std::string(16, 'W') + std::to_string(i), entry.Class);
        // Widths run from 30 to 129 and repeat every 100 widgets, just when the height of those
        // that are no item lists grows by one: widget 250 is 80 wide and, if no list, 18 high.
        widget->Width = Wrap16(30 + i % 100);
        widget->Height = Wrap16(IsItemList(*widget) ? 20 + i % 20 : 16 + i / 100);
        widgets.Append(std::move(widget));
    }
    for (int pass = 0; pass < 2; ++pass) {
        ClearCanvas(cached, widgets);
        RedrawAll(cached, widgets);
    }
    ClearCanvas(plain, widgets);
    RedrawAll(plain, widgets);
    // This is the first look at the cached raster, so no earlier look emptied the queue during the
    // two passes.
    EXPECT_EQ(DifferingPixels(*cached.Raster(), plain.Raster()), 0);
}
