#pragma once
#include "LayoutText.h"
#include "model/Layout.h"
#include <optional>
#include <string>
#include <string_view>

namespace vorlentia {

// A text in the form the editor saves, read without a JSON parser.

// The text before the widget list with that list left empty: a JSON document for
// the JSON reader to check the rest of the file in, read before the widgets so
// that a fault there is found before they are scanned. nullopt for a text
// without the list as the editor writes it.
std::optional<std::string> SavedHeadOf(LayoutText& text);

// The widgets of the list: each widget's line matched byte for byte (its item
// captions and its anchors, when it has lists of them, as the editor writes them), its strings
// printable ASCII without escapes, its numbers plain 16-bit decimals, its class
// one of the catalogue's, each read only as it is scanned. Any other text, or
// one with a NUL byte, gives nullopt at the first line that differs, and the
// caller reads it the general way, which finds the same layout or says what is
// wrong.
std::optional<WidgetList> ScanSavedWidgets(LayoutText& text);

} // namespace vorlentia
