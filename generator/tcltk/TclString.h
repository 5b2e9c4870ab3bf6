#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// A text as a Tcl word that reads back as the same characters, one per byte
// (Latin-1): in double quotes, a backslash before each of \ " $ [ ] { }, and
// every byte outside 0x20..0x7E as \u00XX. The word is plain ASCII and holds
// no line end, so it reads the same in any encoding and breaks no line.
void AppendTclString(std::string& out, std::string_view text);
std::string TclString(std::string_view text);

} // namespace vorlentia
