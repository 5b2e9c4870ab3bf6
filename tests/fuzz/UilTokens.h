#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// One token of a UIL module. Value is the token as written, except for a
// string: the bytes it stands for, escapes decoded, its pieces joined by `&`
// taken as one string.
struct UilToken {
    enum class Kind { Name, Number, String, Punctuator };
    Kind Kind;
    std::string Value;
};

// The tokens of a UIL module, comments (`!` to the line's end) and white space
// left out; nothing when uil would find it broken at this level: a byte outside
// printable ASCII and LF, a line longer than the 132 characters uil reads, a
// string left open at its line's end, an escape other than \\, \' and \NNN\ up
// to 255, a name longer than uil's 31 characters.
std::optional<std::vector<UilToken>> UilTokens(std::string_view module);

} // namespace vorlentia
