#include "TestForm.h"
#include "model/Text.h"

namespace vorlentia {

namespace {

// One control per item, each one line lower than the one before, the first one
// line below the widget's top; they keep their new-control size.
PreviewControl* MakeItems(PreviewForm& form, const Build& widget, Int16 textHeight) {
    PreviewControl* last = nullptr;
    const Int16 items = ItemCount(widget, textHeight);
    Int16 y = widget.Top;
    for (Int16 item = 0; item < items; ++item) {
        y = Add16(y, textHeight);
        last = &form.MakeControl(widget.ControlClass);
        last->SetLeft(widget.Left);
        last->SetTop(y);
        last->SetText(Cut255(widget.Text + Decimal(item)));
    }
    return last;
}

PreviewControl* MakeSingle(PreviewForm& form, const Build& widget) {
    PreviewControl& control = form.MakeControl(widget.ControlClass);
    control.SetLeft(widget.Left);
    control.SetTop(widget.Top);
    control.SetHeight(widget.Height);
    control.SetWidth(widget.Width);
    return &control;
}

} // namespace

void OpenTestForm(ControlFactory& factory, const WidgetList& widgets, Int16 textHeight,
                  int outerWidth, int outerHeight) {
    PreviewForm& form = factory.MakeForm(outerWidth, outerHeight);
    for (const Build& widget : widgets.All()) {
        PreviewControl* last =
            IsItemList(widget) ? MakeItems(form, widget, textHeight) : MakeSingle(form, widget);
        // The last item's number gives way to the widget's text alone.
        if (last)
            last->SetText(widget.Text);
    }
    form.Show();
}

} // namespace vorlentia
