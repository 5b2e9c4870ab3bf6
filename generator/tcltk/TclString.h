#pragma once
#include <cstddef>
#include <string_view>

namespace vorlentia {

// A text's Tcl word reads back as the same characters, one per byte (Latin-1):
// in double quotes, a backslash before each of \ " $ [ ] { }, and every byte
// outside 0x20..0x7E as \u00XX. The word is plain ASCII and holds no line end,
// so it reads the same in any encoding and breaks no line.

// The most characters the word of a text of that length can take.
constexpr std::size_t TclStringCapacity(std::size_t length) {
    return 6 * length + 2;
}
// Writes the word at `out`, which has room for TclStringCapacity(text.size())
// characters; returns the end of what it wrote.
char* WriteTclString(char* out, std::string_view text);

// A text to be written as a Tcl word, as a part of a line.
struct TclWord {
    std::string_view Text;

    std::size_t Capacity() const { return TclStringCapacity(Text.size()); }
    char* WriteAt(char* out) const { return WriteTclString(out, Text); }
};

} // namespace vorlentia
