#pragma once
#include "Layouts.h"
#include <algorithm>

namespace vorlentia {

// A widget of a catalogue class, with the control kind the editor gives it.
inline Build& AddClassWidget(WidgetList& widgets, std::string_view className, std::string_view text,
                             Int16 left, Int16 top, Int16 width, Int16 height) {
    Build& widget = AddWidget(widgets, className, text, left, top, width, height);
    widget.ControlClass =
        std::ranges::find(Catalogue, className, &CatalogueEntry::ClassName)->ControlClass;
    return widget;
}

} // namespace vorlentia
