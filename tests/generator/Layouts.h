#pragma once
#include "model/Layout.h"
#include <string_view>

namespace vorlentia {

// The canvas text height the generator tests measure item counts with.
inline constexpr Int16 TestTextHeight = 16;

inline Build& AddWidget(WidgetList& widgets, std::string_view className, std::string_view text,
                        Int16 left, Int16 top, Int16 width, Int16 height) {
    auto widget = std::make_unique<Build>();
    widget->WidgetClass = className;
    // The control the preview makes for the class, as the class list gives it.
    for (const CatalogueEntry& entry : Catalogue)
        if (entry.ClassName == className)
            widget->ControlClass = entry.ControlClass;
    widget->Text = text;
    widget->Left = left;
    widget->Top = top;
    widget->Width = width;
    widget->Height = height;
    return widgets.Append(std::move(widget));
}

} // namespace vorlentia
