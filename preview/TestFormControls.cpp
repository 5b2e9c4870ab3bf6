/*
 * Flattens the layout into one list of planned controls, in widget order, without touching a
 * window. An item list expands to one entry per item, another widget to a single entry. The same
 * count rule sizes the list beforehand, and the finished list can be placed again for another
 * dialog size.
 */
#include "TestFormControls.h"
#include "ItemCaption.h"
#include "ItemPlace.h"
#include "model/Text.h"
#include <algorithm>
#include <utility>

namespace vorlentia {

namespace {

void PlanItems(std::vector<PlannedControl>& controls, const Build& widget, Int16 textHeight) {
    const Int16 items = ItemCount(widget, textHeight);
    for (Int16 item = 0; item < items; ++item) {
        const ItemPlace place = PlaceOfItem(widget, item, textHeight);
        // The caption is copied into a string before the temporary ItemCaption it may point into
        // is gone.
        controls.push_back({widget.WidgetClass,
                            place.Left,
                            place.Top,
                            static_cast<Int16>(place.Size.Width),
                            static_cast<Int16>(place.Size.Height),
                            std::string(ItemCaption(widget, item, false).Text()),
                            true,
                            {},
                            widget.Anchored,
                            widget.Sensitive});
    }
    // The loop numbered the last item too; here that caption moves to NumberedText and the
    // widget's text takes its place. Text "Box" with 3 items and no captions of their own gives
    // "Box0", "Box1" and "Box", the last with "Box2" as its NumberedText. With no items, back()
    // would reach another widget's control or an empty list.
    if (items > 0 && !HasOwnCaption(widget, Int16(items - 1))) {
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
                        {},
                        widget.Anchored,
                        widget.Sensitive,
                        MnemonicIndex(widget),
                        widget.WidgetClass == ClassId::Button ? widget.Role : ButtonRole::None});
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

std::vector<ControlBox> PlacesAtSize(const std::vector<PlannedControl>& controls, ParentSize area,
                                     ParentSize size) {
    // Kept in the order of the controls, so an index means the same control in both lists.
    std::vector<ControlBox> places;
    places.reserve(controls.size());
    for (const PlannedControl& control : controls)
        places.push_back(FollowAnchors({control.Left, control.Top, control.Width, control.Height},
                                       control.Anchored, area, size));
    return places;
}

std::size_t ControlCount(const Build& widget, Int16 textHeight) {
    if (!IsItemList(widget))
        return 1;
    // A negative count would convert to a huge size, so it counts as none, just as the loop in
    // PlanItems adds nothing for it.
    return static_cast<std::size_t>(std::max<int>(ItemCount(widget, textHeight), 0));
}

} // namespace vorlentia
