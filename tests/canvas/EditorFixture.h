#pragma once
#include "canvas/Editor.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/RecordingCanvas.h"
#include <gtest/gtest.h>

namespace vorlentia {

// An editor on a recording canvas and fake window fields.
class EditorTest : public ::testing::Test {
  protected:
    // Adds a "Button" widget named W directly to the layout.
    Build& Place(Int16 left, Int16 top, Int16 width, Int16 height, std::string text = "W") {
        Build& widget = layout.Widgets.Append(std::make_unique<Build>());
        widget.Left = left;
        widget.Top = top;
        widget.Width = width;
        widget.Height = height;
        widget.Text = std::move(text);
        widget.WidgetClass = "Button";
        return widget;
    }

    Layout layout;
    RecordingCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};
};

} // namespace vorlentia
