/*
 * Turns the planned controls into real ones on a new form, in plan order, and shows the form once
 * all are in place.
 */
#include "TestForm.h"
#include "TestFormControls.h"

namespace vorlentia {

namespace {

void Realise(PreviewForm& form, const PlannedControl& planned) {
    PreviewControl& control = form.MakeControl(planned.Kind);
    control.SetLeft(planned.Left);
    control.SetTop(planned.Top);
    // An item keeps the size MakeControl gave it.
    if (!planned.Item) {
        control.SetHeight(planned.Height);
        control.SetWidth(planned.Width);
    }
    // The numbered text, where there is one, is replaced at once by the final text, so the order
    // of these two calls decides what shows.
    if (!planned.NumberedText.empty())
        control.SetText(planned.NumberedText);
    control.SetText(planned.Text);
    // Comes after the text because the mnemonic is a place in it.
    if (!planned.Sensitive || planned.Mnemonic >= 0 || planned.Role != ButtonRole::None)
        control.SetKeys(planned.Sensitive, planned.Mnemonic, planned.Role);
    if (planned.Anchored != DefaultAnchors)
        control.Anchor(planned.Anchored,
                       {planned.Left, planned.Top, planned.Width, planned.Height});
}

} // namespace

void OpenTestForm(ControlFactory& factory, const WidgetList& widgets, Int16 textHeight,
                  int outerWidth, int outerHeight) {
    PreviewForm& form = factory.MakeForm(outerWidth, outerHeight);
    for (const PlannedControl& control : TestFormControls(widgets, textHeight))
        Realise(form, control);
    form.Show();
}

} // namespace vorlentia
