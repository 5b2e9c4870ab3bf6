#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace vorlentia {

// The JSON document of a layout file's text, or LayoutFileError naming `fileName`
// and the place: a NUL byte anywhere (the parser would take it for the end), a
// syntax error, a number too large to hold, or lists and objects nested deeper
// than MaxLayoutNesting, refused as they are met, so that nothing recursive ever
// walks a deep value.
nlohmann::json ReadLayoutJson(std::string_view text, std::string_view fileName);

} // namespace vorlentia
