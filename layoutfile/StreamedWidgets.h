#pragma once
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace vorlentia {

// The document of a layout file's text read in one pass, with each element of
// its top-level "widgets" list handed to `take` (with its index) as soon as it is
// read, and not kept: the list stays empty in the document, so a large layout is
// never held as JSON whole. Only the shape every saved file has is read so:
// nothing nested deeper than a widget, no key twice in an object, no NUL byte.
// Anything else, and any syntax error, gives nullopt, and the caller reads the
// text the strict way, which says what is wrong. `take` may throw, which ends
// the reading.
using TakeWidget = std::function<void(const nlohmann::json& entry, std::size_t index)>;
std::optional<nlohmann::json> StreamedWidgets(std::string_view text, const TakeWidget& take);

} // namespace vorlentia
