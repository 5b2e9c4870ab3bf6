#pragma once
#include "LayoutText.h"
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vorlentia {

// Told of a layout file's values as the reader completes them, so that each is
// checked as soon as it is read, and a widget is never held as JSON longer.
// Each may throw LayoutFileError, which ends the reading.
class LayoutEvents {
  public:
    virtual ~LayoutEvents() = default;
    // The document begins; whether it is an object.
    virtual void Begin(bool isObject) = 0;
    // A member of the document, complete; a "widgets" list comes empty, its
    // elements having gone to Widget.
    virtual void Member(const std::string& key, const nlohmann::json& value) = 0;
    // An element of the document's "widgets" list, complete; `index` counts from
    // 0 in its list, so a list given again starts again at 0.
    virtual void Widget(const nlohmann::json& entry, std::size_t index) = 0;
};

// The JSON document of a layout file's text, or LayoutFileError naming `fileName`
// and the place of the first fault: a NUL byte, a syntax error, a number too large to hold, or
// lists and objects nested deeper than MaxLayoutNesting, refused as they are met, so that nothing
// recursive ever walks a deep value.
nlohmann::json ReadLayoutJson(std::string_view text, std::string_view fileName);

// The same, read only as far as it must be, with the document's members and
// widgets told to `events` as they are read; the document returned holds its
// widget list empty. A NUL byte is refused when the reading comes to it, after
// any fault before it.
nlohmann::json ReadLayoutJson(LayoutText& text, std::string_view fileName, LayoutEvents& events);

} // namespace vorlentia
