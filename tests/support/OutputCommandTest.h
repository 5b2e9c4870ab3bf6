#pragma once
#include "commands/OutputCommand.h"
#include "model/ParentSize.h"
#include "outputs/Outputs.h"
#include "ports/Guard.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputFakes.h"
#include "support/TempDir.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlentia {

// The row of the output whose File menu command has this caption.
constexpr std::size_t OutputRow(std::string_view caption) {
    const auto row = std::ranges::find(Outputs, caption, &Output::Caption);
    if (row == Outputs.end())
        throw std::logic_error("no output of that caption");
    return static_cast<std::size_t>(row - Outputs.begin());
}

// The command of one output on the worked example, with a scripted save
// dialog, fake boxes and a canvas that only measures.
template <std::size_t Row> class OutputCommandTest : public testing::Test {
  protected:
    // Runs the command as the main window does: inside the error guard, with
    // the area read when it writes.
    void Run() {
        Guarded(messages,
                [&] { RunOutputCommand(Outputs[Row], dialog, messages, widgets, measures); });
    }

    // Runs into `path` with the area made 640 x 300 and the text height 8 while
    // the dialog is open; returns what it wrote.
    std::string RunWithLateSizes(const std::string& path) {
        dialog.Chosen = path;
        dialog.OnExecute = [&] {
            area = {640, 300};
            canvas.TextHeightValue = 8;
        };
        Run();
        return ReadFile(path);
    }

    TempDir dir;
    ScriptedSaveDialog dialog;
    FakeMessageBoxes messages;
    MeasuringCanvas canvas;
    WidgetList widgets = WorkedExampleLayout();
    ParentSize area{420, 218};
    CanvasMeasures measures{canvas, area};
};

} // namespace vorlentia
