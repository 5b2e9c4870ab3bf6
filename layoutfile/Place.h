#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlentia {

// Where a value of a layout file lies, for messages: the file, then the widget
// (counted from 1) or the object if any. Throws LayoutFileError.
class Place {
  public:
    explicit Place(std::string_view fileName, std::size_t widget = 0, std::string_view object = {})
        : fileName_(fileName), widget_(widget), object_(object) {}

    // "<file>: widget 2: "left": <what>", leaving out what is not known.
    [[noreturn]] void Fail(std::string_view key, const std::string& what) const;

  private:
    std::string_view fileName_;
    std::size_t widget_;
    std::string_view object_;
};

// At most the first 40 characters of a value as the file spells it, then "...",
// so that a message stays short whatever the file holds. `text` is UTF-8.
std::string Quote(std::string_view text);

} // namespace vorlentia
