#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// One token of C source. Value is the token as written, except for a string or
// character literal: the bytes it stands for, escapes decoded.
struct CToken {
    enum class Kind { Identifier, Number, String, Character, Punctuator };
    Kind Kind;
    std::string Value;
};

// The tokens of plain-ASCII C source, comments and white space left out; nothing
// when the source is broken as a C compiler would find it at this level: a
// comment or literal left open, a line end or a byte outside printable ASCII in
// a literal, an unknown escape or one past 0xFF, a trigraph anywhere (which a
// C99 compiler replaces first), a byte outside ASCII anywhere.
std::optional<std::vector<CToken>> CTokens(std::string_view source);

} // namespace vorlentia
