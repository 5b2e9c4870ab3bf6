#include "TestFormControls.h"
#include "TestForm.h"
#include <algorithm>
#include <stdexcept>

namespace vorlentia {

namespace {

// Runs the preview's own rule and keeps what it makes, so the written programs
// match Test by construction.
class PlanningFactory final : public ControlFactory, public PreviewForm {
  public:
    explicit PlanningFactory(std::size_t expected) { controls_.reserve(expected); }
    std::vector<PlannedControl> Take() { return std::move(controls_); }

    PreviewForm& MakeForm(int, int) override { return *this; }
    PreviewControl& MakeControl(ControlKind kind) override {
        PlannedControl& planned = controls_.emplace_back();
        planned.Kind = kind;
        const ItemSize size = kind == ControlKind::CheckBox      ? CheckBoxItemSize
                              : kind == ControlKind::RadioButton ? RadioButtonItemSize
                                                                 : ItemSize{};
        planned.Width = static_cast<Int16>(size.Width);
        planned.Height = static_cast<Int16>(size.Height);
        control_.planned = &planned;
        return control_;
    }
    void Show() override {}

  private:
    // The preview sets each control up before it makes the next.
    struct Control final : PreviewControl {
        PlannedControl* planned = nullptr;
        void SetLeft(Int16 left) override { planned->Left = left; }
        void SetTop(Int16 top) override { planned->Top = top; }
        void SetHeight(Int16 height) override { planned->Height = height; }
        void SetWidth(Int16 width) override { planned->Width = width; }
        void SetText(std::string_view text) override { planned->Text = text; }
    };

    std::vector<PlannedControl> controls_;
    Control control_;
};

} // namespace

std::vector<PlannedControl> TestFormControls(const WidgetList& widgets, Int16 textHeight) {
    std::size_t expected = 0;
    for (const Build& widget : widgets.All())
        expected += ControlCount(widget, textHeight);
    PlanningFactory factory(expected);
    OpenTestForm(factory, widgets, textHeight, 0, 0);
    std::vector<PlannedControl> controls = factory.Take();
    if (controls.size() != expected)
        throw std::logic_error("the preview made another number of controls");
    return controls;
}

std::size_t ControlCount(const Build& widget, Int16 textHeight) {
    if (!IsItemList(widget))
        return 1;
    return static_cast<std::size_t>(std::max<int>(ItemCount(widget, textHeight), 0));
}

} // namespace vorlentia
