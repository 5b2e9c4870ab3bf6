#include "TestFormControls.h"
#include "model/Text.h"
#include <algorithm>
#include <utility>

namespace vorlentia {

namespace {

ItemSize NewControlSize(ClassId kind) {
    if (kind == ClassId::CheckBox)
        return CheckBoxItemSize;
    if (kind == ClassId::RadioButton)
        return RadioButtonItemSize;
    return {};
}

void PlanItems(std::vector<PlannedControl>& controls, const Build& widget, Int16 textHeight) {
    const ItemSize size = NewControlSize(widget.WidgetClass);
    const Int16 items = ItemCount(widget, textHeight);
    Int16 y = widget.Top;
    for (Int16 item = 0; item < items; ++item) {
        y = Add16(y, textHeight);
        controls.push_back({widget.WidgetClass,
                            widget.Left,
                            y,
                            static_cast<Int16>(size.Width),
                            static_cast<Int16>(size.Height),
                            Cut255(widget.Text + Decimal(item)),
                            true,
                            {}});
    }
    if (items > 0) {
        PlannedControl& last = controls.back();
        last.NumberedText = std::exchange(last.Text, widget.Text);
    }
}

void PlanSingle(std::vector<PlannedControl>& controls, const Build& widget) {
    controls.push_back({widget.WidgetClass,
                        widget.Left,
                        widget.Top,
                        widget.Width,
                        widget.Height,
                        widget.Text,
                        false,
                        {}});
}

} // namespace

std::vector<PlannedControl> TestFormControls(const WidgetList& widgets, Int16 textHeight) {
    std::size_t expected = 0;
    for (const Build& widget : widgets.All())
        expected += ControlCount(widget, textHeight);
    std::vector<PlannedControl> controls;
    controls.reserve(expected);
    for (const Build& widget : widgets.All()) {
        if (IsItemList(widget))
            PlanItems(controls, widget, textHeight);
        else
            PlanSingle(controls, widget);
    }
    return controls;
}

std::size_t ControlCount(const Build& widget, Int16 textHeight) {
    if (!IsItemList(widget))
        return 1;
    return static_cast<std::size_t>(std::max<int>(ItemCount(widget, textHeight), 0));
}

} // namespace vorlentia
