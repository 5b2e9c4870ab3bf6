#pragma once
#include "preview/ItemSize.h"
#include "preview/TestForm.h"
#include <string>
#include <vector>

namespace vorlentia {

// One control of a Test preview as the preview sets it up.
struct RecordedControl {
    ControlKind Kind = ControlKind::PushButton;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Text;
};

// What the Test preview makes of a layout, control by control, in order; check
// and radio items keep their new-control size, as in the preview window.
inline std::vector<RecordedControl> PreviewControls(const WidgetList& widgets, Int16 textHeight) {
    class Recorder final : public ControlFactory, public PreviewForm, public PreviewControl {
      public:
        std::vector<RecordedControl> controls;

        PreviewForm& MakeForm(int, int) override { return *this; }
        PreviewControl& MakeControl(ControlKind kind) override {
            const ItemSize size = kind == ControlKind::CheckBox      ? CheckBoxItemSize
                                  : kind == ControlKind::RadioButton ? RadioButtonItemSize
                                                                     : ItemSize{};
            controls.push_back({kind, 0, 0, size.Width, size.Height, {}});
            return *this;
        }
        void Show() override {}
        void SetLeft(Int16 left) override { controls.back().Left = left; }
        void SetTop(Int16 top) override { controls.back().Top = top; }
        void SetHeight(Int16 height) override { controls.back().Height = height; }
        void SetWidth(Int16 width) override { controls.back().Width = width; }
        void SetText(std::string_view text) override { controls.back().Text = text; }
    } recorder;
    OpenTestForm(recorder, widgets, textHeight, 0, 0);
    return recorder.controls;
}

} // namespace vorlentia
