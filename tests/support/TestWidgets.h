#pragma once
#include "model/Catalogue.h"
#include "model/Layout.h"
#include <memory>
#include <string>
#include <string_view>

namespace vorlentia {

// A widget as a test describes it: the class by its catalogue name, and the
// geometry and text exactly as given.
inline Build TestWidget(std::string_view className, Int16 left, Int16 top, Int16 width,
                        Int16 height, std::string_view text) {
    Build widget;
    widget.WidgetClass = ClassNamed(className).value();
    widget.Left = left;
    widget.Top = top;
    widget.Width = width;
    widget.Height = height;
    widget.Text = text;
    return widget;
}

inline Build& AddWidget(WidgetList& widgets, const Build& widget) {
    return widgets.Append(std::make_unique<Build>(widget));
}

inline Build& AddWidget(WidgetList& widgets, std::string_view className, std::string_view text,
                        Int16 left, Int16 top, Int16 width, Int16 height) {
    return AddWidget(widgets, TestWidget(className, left, top, width, height, text));
}

// Every byte but NUL, in order: a text no output may pass on as it stands.
inline std::string EveryByte() {
    std::string bytes;
    for (int byte = 1; byte <= 255; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

} // namespace vorlentia
