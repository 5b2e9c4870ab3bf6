#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// A text as a C string literal, quotes included, that gives back every byte as
// the same character: printable ASCII stays as it is except '"', '\' and '?'
// (which could start a trigraph), every other byte becomes a three-digit octal
// escape (a hex escape would swallow the digits after it). The literal is plain
// ASCII, so it reads the same in any locale.
std::string CStringLiteral(std::string_view text);

// The same literal appended to `out`.
void AppendCStringLiteral(std::string& out, std::string_view text);

} // namespace vorlentia
