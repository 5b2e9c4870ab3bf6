#pragma once
#include "generator/ParentSize.h"
#include "ports/Guard.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputFakes.h"
#include "support/TempDir.h"
#include <functional>
#include <gtest/gtest.h>

namespace vorlentia {

using OutputCommandFunction = void (*)(SaveDialog&, MessageBoxes&, const WidgetList&, Canvas&,
                                       const std::function<ParentSize()>&);

// An output command on the worked example, with a scripted save dialog, fake
// boxes and a canvas that only measures.
template <OutputCommandFunction Command> class OutputCommandTest : public testing::Test {
  protected:
    // Runs the command as the main window does: inside the error guard, with
    // the area read when it writes.
    void Run() {
        Guarded(messages,
                [&] { Command(dialog, messages, widgets, canvas, [&] { return area; }); });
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
};

} // namespace vorlentia
