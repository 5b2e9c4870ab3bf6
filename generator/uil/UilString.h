#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlentia {

// A text as a UIL string literal that gives back every byte: in single quotes,
// printable ASCII as it is but for ' and \, which take a backslash, every other
// byte as \NNN\ in decimal. uil cuts lines at 132 characters, so a long
// literal is written as pieces of at most UilPieceLength characters joined by
// UilPieceJoin, which goes on on the next line. The literal is plain ASCII.
std::string UilString(std::string_view text);

inline constexpr std::size_t UilPieceLength = 56;
inline constexpr std::string_view UilPieceJoin = "' &\n            '";

// The most characters the literal of a text of that length can take.
constexpr std::size_t UilStringCapacity(std::size_t length) {
    const std::size_t escaped = 5 * length;
    return escaped + 2 + (escaped / (UilPieceLength - 5) + 1) * UilPieceJoin.size();
}
// Writes the literal at `out`, which has room for UilStringCapacity(text.size())
// characters; returns the end of what it wrote.
char* WriteUilString(char* out, std::string_view text);

// A text to be written as a UIL string literal, as a part of a line.
struct UilText {
    std::string_view Text;

    std::size_t Capacity() const { return UilStringCapacity(Text.size()); }
    char* WriteAt(char* out) const { return WriteUilString(out, Text); }
};

} // namespace vorlentia
