#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlentia {

// A text as the value of an X resource line that reads back as the same bytes:
// printable ASCII as it is but for \, which is doubled, and a leading space,
// which Xrm would skip; that space and every byte outside 0x20..0x7E as \NNN in
// octal. The value is plain ASCII and holds no line end.
std::string ResourceValue(std::string_view text);

constexpr std::size_t ResourceValueCapacity(std::size_t length) {
    return 4 * length;
}
// Writes the value at `out`, which has room for ResourceValueCapacity(text.size())
// characters; returns the end of what it wrote.
char* WriteResourceValue(char* out, std::string_view text);

// A text to be written as a resource value, as a part of a line.
struct ResourceText {
    std::string_view Text;

    std::size_t Capacity() const { return ResourceValueCapacity(Text.size()); }
    char* WriteAt(char* out) const { return WriteResourceValue(out, Text); }
};

} // namespace vorlentia
