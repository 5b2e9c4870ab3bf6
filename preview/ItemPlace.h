#pragma once
#include "ItemSize.h"
#include "model/Build.h"
#include "model/Int16.h"

namespace vorlentia {

// Where Test puts one item of a check-box or radio-button widget: at the
// widget's left, the first one line below its top and each next one a line
// lower, at the size of a new control of its class. Worked out per item, so
// a writer walking a large layout keeps nothing for it.
struct ItemPlace {
    Int16 Left = 0;
    Int16 Top = 0;
    ItemSize Size;
};

inline ItemPlace PlaceOfItem(const Build& widget, Int16 item, Int16 textHeight) {
    const ItemSize size =
        widget.WidgetClass == ClassId::RadioButton ? RadioButtonItemSize : CheckBoxItemSize;
    // The sum wraps as adding one line per item in 16 bits would.
    return {widget.Left, Wrap16(int{widget.Top} + (int{item} + 1) * int{textHeight}), size};
}

} // namespace vorlentia
