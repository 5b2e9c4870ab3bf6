// Written UIL modules of anchored layouts, compiled by uil and shown by the Mrm
// main program under Xvfb, resized with xdotool (below the area too): after
// each resize every control stands where the preview puts it, to the pixel; a
// box's items keep their places in their box, which follows its anchors.
#include "fileio/PosixOutputFile.h"
#include "generator/uil/UilModule.h"
#include "preview/FollowAnchors.h"
#include "preview/ItemSize.h"
#include "programs/ResizeReports.h"
#include "support/AnchoredLayouts.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include "xharness/XServer.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

constexpr ParentSize Area{420, 218};

// Where the module's controls stand at `size`: each where the preview puts it,
// but the items of a box at its left, from its top a text line apart, at the
// size of a new item, as the Motif file places them, while the box follows.
std::vector<ControlBox> ModulePlaces(const WidgetList& widgets, ParentSize size) {
    std::vector<ControlBox> places;
    for (const Build& widget : widgets.All()) {
        const ControlBox box = FollowAnchors({widget.Left, widget.Top, widget.Width, widget.Height},
                                             widget.Anchored, Area, size);
        if (!IsItemList(widget)) {
            places.push_back(box);
            continue;
        }
        const ItemSize item =
            widget.WidgetClass == ClassId::RadioButton ? RadioButtonItemSize : CheckBoxItemSize;
        for (int i = 0; i < ItemCount(widget, TestTextHeight); ++i)
            places.push_back({box.Left, box.Top + i * TestTextHeight, item.Width, item.Height});
    }
    return places;
}

// Centred controls of even sizes whose centres fall on half pixels at 1.5
// times the area, which the preview rounds up, and of odd sizes beside them.
WidgetList HalfPixelCentres() {
    const Anchors none{false, false, false, false};
    WidgetList halves;
    AddWidget(halves, "Button", "a", 170, 93, 78, 30).Anchored = none;
    AddWidget(halves, "Label", "b", 2, 10, 40, 20).Anchored = none;
    AddWidget(halves, "Drawing Area", "", 300, 150, 102, 44).Anchored = none;
    // 439.5 at 630 wide, which the form's floats take for a bit less.
    AddWidget(halves, "Drawing Area", "", 273, 138, 40, 6).Anchored = none;
    AddWidget(halves, "Button", "c", 61, 120, 57, 33).Anchored = none;
    return halves;
}

constexpr AnchoredLayout UilLayouts[] = {
    AnchoredLayouts[0], AnchoredLayouts[1], {"halves", HalfPixelCentres}};

class UilResize : public testing::TestWithParam<AnchoredLayout> {};

TEST_P(UilResize, EveryControlFollowsItsAnchors) {
    const WidgetList widgets = GetParam().Make();
    TempDir dir;
    auto module = PosixOutputFile::Create(dir / "dialog.uil");
    ASSERT_TRUE(module);
    WriteUilModule(*module, widgets, TestTextHeight, Area);
    module->Close();
    auto stubs = PosixOutputFile::Create(dir / "callbacks.c");
    ASSERT_TRUE(stubs);
    WriteUilCallbackStubs(*stubs, widgets, TestTextHeight);
    stubs->Close();
    e2e::Output({"uil", "-o", dir / "dialog.uid", dir / "dialog.uil"}, {}, e2e::Seconds(60));
    e2e::Output({"gcc", "-std=c99", "-Wall", "-Werror", "-rdynamic", "-I", UIL_MAIN_FOLDER,
                 UIL_RESIZE_CHECKER, dir / "callbacks.c", "-o", dir / "check", "-lMrm", "-lXm",
                 "-lXt", "-lX11"},
                {}, e2e::Seconds(60));

    e2e::XServer server;
    ResizeReports reports({dir / "check", dir / "dialog.uid"}, server.Environment());

    const auto expectPlaces = [&](const ResizeReport& report) {
        EXPECT_EQ(report.Controls, ModulePlaces(widgets, report.Size))
            << "at " << report.Size.Width << " x " << report.Size.Height;
    };
    expectPlaces(reports.At(Area));
    // Below the area, where the window cuts the dialog and nothing moves.
    std::vector<ParentSize> steps = ResizeSteps(Area);
    steps.push_back({Area.Width * 2 / 3, Area.Height / 2});
    for (const ParentSize size : steps) {
        ResizeWindow(server.Environment(), "resize-check", size);
        expectPlaces(reports.At(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, UilResize, testing::ValuesIn(UilLayouts),
                         [](const auto& info) { return info.param.Name; });

} // namespace
