// What lies off the raster costs nothing: its texts are never measured nor
// rendered, and what is painted is exactly what the widgets on it give.
#include "editor/Editor.h"
#include "editor/Render.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/QtCanvas.h"
#include "qt/canvas/TextCells.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/PlainQtCanvas.h"
#include <QFontDatabase>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>

using namespace vorlentia;

namespace {

template <class Target> void LoadBitmaps(Target& canvas) {
    for (const auto& [picture, file] : BitmapFiles)
        canvas.SetPicture(picture, LoadBitmapFile(file));
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < QtCanvas::RasterHeight; ++y)
        for (int x = 0; x < QtCanvas::RasterWidth; ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

std::unique_ptr<Build> Widget(const char* className, const std::string& text, Int16 left, Int16 top,
                              Int16 width, Int16 height) {
    auto widget = NewBuild(left, top, text, ClassNamed(className).value());
    widget->Width = width;
    widget->Height = height;
    return widget;
}

struct OffRaster {
    const char* why;
    const char* className;
    Int16 left, top, width, height;
};

// Each far enough off that not even its longest possible caption could reach.
const OffRaster OffRasterCases[] = {
    {"left", "Button", -9000, 100, 76, 30},
    {"right", "Label", 9000, 100, 76, 30},
    {"above", "Edit", 100, -9000, 76, 30},
    {"below", "ListBox", 100, 9000, 76, 30},
    {"far corner", "Drawing Area", 32000, 32000, 500, 500},
    {"wide, centred far right", "Button", 1000, 100, 30000, 30},
    {"items below", "CheckBox", 100, 5000, 76, 200},
    {"items left", "RadioButton", -9000, 0, 76, 200},
    {"items above", "CheckBox", 0, -9000, 76, 200},
};

} // namespace

// Every text the widgets off the raster would paint is left unmeasured, and
// the raster is exactly that of the widgets on it painted the plain way.
TEST(OffRaster, TextsOffTheRasterAreNeverMeasuredNorRendered) {
    QtCanvas cached;
    PlainQtCanvas plain;
    LoadBitmaps(cached);
    LoadBitmaps(plain);
    const Int16 line = cached.TextHeight("azer");
    WidgetList shown;
    shown.Append(Widget("Button", "Shown button", 40, 30, 76, 30));
    shown.Append(Widget("Label", "Shown label", 300, 200, 120, 30));
    shown.Append(Widget("Edit", "At the right edge", 760, 370, 76, 30));
    shown.Append(Widget("CheckBox", "Shown item", 500, 50, 90, Wrap16(2 * line)));
    const std::size_t shownTexts = 5; // two items
    WidgetList all;
    for (const OffRaster& c : OffRasterCases)
        all.Append(
            Widget(c.className, std::string(200, 'W') + c.why, c.left, c.top, c.width, c.height));
    for (const Build& widget : shown.All())
        all.Append(std::make_unique<Build>(widget));

    ClearCanvas(cached, all);
    RedrawAll(cached, all);
    ClearCanvas(plain, shown);
    RedrawAll(plain, shown);

    EXPECT_EQ(cached.MeasuredTexts(), shownTexts);
    EXPECT_EQ(cached.RenderedTexts(), shownTexts);
    EXPECT_EQ(DifferingPixels(*cached.Raster(), plain.Raster()), 0);
}

// One at a time, so that a case that is measured is named.
TEST(OffRaster, EachCaseAloneMeasuresNothing) {
    for (const OffRaster& c : OffRasterCases) {
        QtCanvas canvas;
        LoadBitmaps(canvas);
        const auto widget =
            Widget(c.className, std::string(200, 'W'), c.left, c.top, c.width, c.height);
        DrawWidget(canvas, *widget);
        EraseWidget(canvas, *widget);
        EXPECT_EQ(canvas.MeasuredTexts(), 0u) << c.why;
    }
}

// The bound that decides what is left unmeasured is never below the width,
// for every pair of characters (kerning acts on pairs) and long mixed texts
// with tabs, whose width depends on where they stand.
TEST(OffRaster, WidthBoundIsNeverBelowTheWidth) {
    QImage device(QtCanvas::RasterWidth, QtCanvas::RasterHeight, QImage::Format_RGB32);
    QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    font.setPointSize(10);
    TextCells cells(font, device);
    PlainQtCanvas plain;
    for (int a = 1; a < 256; ++a)
        for (int b = 0; b < 256; b += a % 16 == 0 ? 1 : 17) {
            const std::string text{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_GE(cells.WidthBound(text), plain.TextWidth(text)) << a << " " << b;
        }
    std::mt19937 random(5);
    for (int i = 0; i < 2000; ++i) {
        std::string text(std::uniform_int_distribution(1, 255)(random), ' ');
        for (char& c : text)
            c = static_cast<char>(std::uniform_int_distribution(1, 255)(random));
        ASSERT_GE(cells.WidthBound(text), plain.TextWidth(text)) << i;
    }
    EXPECT_EQ(cells.Count(), 0u);
}

// Opening a large layout through the editor: the canvas shows exactly the
// widgets on the raster, and renders only their texts.
TEST(OffRaster, OpeningALargeLayoutPaintsExactlyTheWidgetsOnTheRaster) {
    Layout layout;
    QtCanvas canvas;
    LoadBitmaps(canvas);
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor(layout, canvas, classList, textField, messages);
    WidgetList opened;
    WidgetList onRaster;
    for (int row = 0; row < 60; ++row)
        for (int column = 0; column < 40; ++column) {
            const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(row + column) % 8];
            auto widget = NewBuild(Wrap16(-2000 + 100 * column), Wrap16(-1000 + 40 * row),
                                   std::string(entry.ClassName) + std::to_string(row * 40 + column),
                                   entry.Class);
            // Wholly on the raster, text included, or far enough off.
            const bool on = widget->Left >= 0 && widget->Left + 200 <= 800 && widget->Top >= 0 &&
                            widget->Top + 40 <= 400;
            const bool off = widget->Left + 3000 < 0 || widget->Left > 3800 ||
                             widget->Top + 400 < 0 || widget->Top > 800;
            if (!on && !off)
                continue;
            if (on)
                onRaster.Append(std::make_unique<Build>(*widget));
            opened.Append(std::move(widget));
        }
    ASSERT_GT(onRaster.Count(), 10u);
    editor.Load(std::move(opened), 0);
    PlainQtCanvas plain;
    LoadBitmaps(plain);
    ClearCanvas(plain, onRaster);
    RedrawAll(plain, onRaster);
    EXPECT_EQ(DifferingPixels(*canvas.Raster(), plain.Raster()), 0);
    std::size_t texts = 0;
    for (const Build& widget : onRaster.All())
        texts += IsItemList(widget) ? ItemCount(widget, canvas.TextHeight("azer")) : 1;
    EXPECT_EQ(canvas.RenderedTexts(), texts);
    EXPECT_EQ(canvas.MeasuredTexts(), texts);
}

// Passing over what cannot show still uses the canvas: the raster is created
// white by the first call, whatever it paints.
TEST(OffRaster, PaintingNothingStillCreatesTheRaster) {
    const std::pair<const char*, std::function<void(QtCanvas&)>> firstUses[] = {
        {"an empty rectangle", [](QtCanvas& c) { c.Rectangle(10, 10, 10, 20); }},
        {"a rectangle off the raster", [](QtCanvas& c) { c.Rectangle(900, 10, 950, 20); }},
        {"a picture off the raster",
         [](QtCanvas& c) { c.StretchDraw(-90, 10, -50, 20, Picture::Button); }},
        {"a bitmap off the raster", [](QtCanvas& c) { c.Draw(10, 500, Picture::Check); }},
        {"a text below the raster", [](QtCanvas& c) { c.TextOut(10, 900, "x"); }},
        {"a centred text left of the raster",
         [](QtCanvas& c) { c.CentredTextOut(-5000, 10, "x"); }},
    };
    for (const auto& [what, use] : firstUses) {
        QtCanvas canvas;
        LoadBitmaps(canvas);
        use(canvas);
        ASSERT_NE(canvas.Raster(), nullptr) << what;
        EXPECT_EQ(canvas.Raster()->pixel(400, 200), qRgb(255, 255, 255)) << what;
        EXPECT_EQ(canvas.TakeDirty(), QRect(0, 0, 800, 400)) << what;
    }
}
