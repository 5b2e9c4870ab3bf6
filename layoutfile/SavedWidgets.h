#pragma once
#include "model/Layout.h"
#include <optional>
#include <string>
#include <string_view>

namespace vorlentia {

// The widgets of a text in the form the editor saves, read without a JSON
// parser: each widget's line matched byte for byte, its strings printable ASCII
// without escapes, its numbers plain 16-bit decimals, its class one of the
// catalogue's. `Head` is the text before the widget list with that list left
// empty, a JSON document for the JSON reader to check the rest of the file in.
// Any other text gives nullopt, and the caller reads it the general way, which
// finds the same layout or says what is wrong.
struct SavedWidgets {
    std::string Head;
    WidgetList Widgets;
};
std::optional<SavedWidgets> ScanSavedWidgets(std::string_view text);

} // namespace vorlentia
