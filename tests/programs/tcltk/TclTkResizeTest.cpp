// Written Tcl/Tk scripts of anchored layouts run in wish8.6 under Xvfb and are
// resized with xdotool: after each resize every control stands where the
// preview puts it, at most a pixel off where Tk rounds a centred place.
#include "fileio/PosixOutputFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "preview/TestFormControls.h"
#include "programs/ResizeReports.h"
#include "support/AnchoredLayouts.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include "xharness/XServer.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

constexpr ParentSize Area{420, 218};

class TclTkResize : public testing::TestWithParam<AnchoredLayout> {};

TEST_P(TclTkResize, EveryControlFollowsItsAnchors) {
    const WidgetList widgets = GetParam().Make();
    TempDir dir;
    auto file = PosixOutputFile::Create(dir / "dialog.tcl");
    ASSERT_TRUE(file);
    WriteTclTkScript(*file, widgets, TestTextHeight, Area);
    file->Close();

    e2e::XServer server;
    ResizeReports reports({"wish8.6", CHECK_RESIZE, dir / "dialog.tcl"}, server.Environment());

    const std::vector<PlannedControl> plan = TestFormControls(widgets, TestTextHeight);
    const auto expectPlaces = [&](const ResizeReport& report) {
        const std::vector<ControlBox> wanted = PlacesAtSize(plan, Area, report.Size);
        ASSERT_EQ(report.Controls.size(), wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i)
            EXPECT_PRED3(Near, report.Controls[i], wanted[i], 1)
                << "control " << i << " at " << report.Size.Width << " x " << report.Size.Height;
    };
    expectPlaces(reports.At(Area));
    for (const ParentSize size : ResizeSteps(Area)) {
        ResizeWindow(server.Environment(), "resize-check", size);
        expectPlaces(reports.At(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TclTkResize, testing::ValuesIn(AnchoredLayouts),
                         [](const auto& info) { return info.param.Name; });

} // namespace
