#pragma once
#include "DragGoesOn.h"
#include "editor/Editor.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/RecordingCanvas.h"
#include "support/TestWidgets.h"
#include <gtest/gtest.h>

namespace vorlentia {

// An editor on a recording canvas and fake window fields.
class EditorTest : public ::testing::Test {
  protected:
    // Adds a "Button" widget named W directly to the layout.
    Build& Place(Int16 left, Int16 top, Int16 width, Int16 height, std::string text = "W") {
        return AddWidget(layout.Widgets, TestWidget("Button", left, top, width, height, text));
    }

    Layout layout;
    RecordingCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};
};

} // namespace vorlentia
