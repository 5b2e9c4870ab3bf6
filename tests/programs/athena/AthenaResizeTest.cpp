// Written Athena programs of anchored layouts built with the strict flags, run
// under Xvfb and resized with xdotool: after each resize every control stands
// where the preview puts it, to the pixel.
#include "fileio/PosixOutputFile.h"
#include "generator/athena/AthenaProgram.h"
#include "preview/TestFormControls.h"
#include "programs/ResizeReports.h"
#include "support/AnchoredLayouts.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include "xharness/XServer.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Each layout is written as dialog.c in a temporary folder, compiled into the resize checker and
// started on an X server. What the running program reports is compared with places computed from
// the same widget list, first at Area and then at each step. Area goes to the generator, the
// placement rule and the first report, so all three start from one size.
constexpr ParentSize Area{420, 218};

class AthenaResize : public testing::TestWithParam<AnchoredLayout> {};

TEST_P(AthenaResize, EveryControlFollowsItsAnchors) {
    const WidgetList widgets = GetParam().Make();
    TempDir dir;
    auto file = PosixOutputFile::Create(dir / "dialog.c");
    ASSERT_TRUE(file);
    WriteAthenaProgram(*file, widgets, TestTextHeight, Area);
    file->Close();
    // The checker includes dialog.c by name, so the folder is passed with -I and the file is
    // closed first. With -Werror a single warning in the written C stops the build.
    e2e::Output({"gcc", "-std=c99", "-Wall", "-Wextra", "-Wno-unused-parameter", "-pedantic",
                 "-Werror", "-I", dir.Path().string(), ATHENA_RESIZE_CHECKER, "-o", dir / "check",
                 "-lXaw", "-lXmu", "-lXt", "-lX11"},
                {}, e2e::Seconds(60));

    e2e::XServer server;
    ResizeReports reports({dir / "check"}, server.Environment());

    const std::vector<PlannedControl> plan = TestFormControls(widgets, TestTextHeight);
    const auto expectPlaces = [&](const ResizeReport& report) {
        EXPECT_EQ(report.Controls, PlacesAtSize(plan, Area, report.Size))
            << "at " << report.Size.Width << " x " << report.Size.Height;
    };
    // The checker reports once on its own after start, so the unresized dialog is compared before
    // any step.
    expectPlaces(reports.At(Area));
    for (const ParentSize size : ResizeSteps(Area)) {
        // The name must equal the title the checker gives its shell.
        ResizeWindow(server.Environment(), "resize-check", size);
        expectPlaces(reports.At(size));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AthenaResize, testing::ValuesIn(AnchoredLayouts),
                         [](const auto& info) { return info.param.Name; });

} // namespace
