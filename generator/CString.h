#pragma once
#include <cstddef>
#include <string_view>

namespace vorlentia {

// A text's C string literal, quotes included, gives back every byte as the
// same character: printable ASCII stays as it is except '"', '\' and '?'
// (which could start a trigraph), every other byte becomes a three-digit octal
// escape (a hex escape would swallow the digits after it). The literal is plain
// ASCII, so it reads the same in any locale.

// The most characters the literal of a text of that length can take.
constexpr std::size_t CStringLiteralCapacity(std::size_t length) {
    return 4 * length + 2;
}
// Writes the literal at `out`, which has room for CStringLiteralCapacity(text.size())
// characters; returns the end of what it wrote.
char* WriteCStringLiteral(char* out, std::string_view text);

// A text to be written as a C string literal, as a part of a line.
struct CString {
    std::string_view Text;

    std::size_t Capacity() const { return CStringLiteralCapacity(Text.size()); }
    char* WriteAt(char* out) const { return WriteCStringLiteral(out, Text); }
};

} // namespace vorlentia
