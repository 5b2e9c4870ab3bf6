/*
 * Spells a text as one Tcl word in a single pass: each byte goes out as itself, behind a backslash
 * where NeedsBackslash asks for one, or as a six-character hex escape.
 */
#include "TclString.h"

namespace vorlentia {

namespace {

bool NeedsBackslash(char byte) {
    switch (byte) {
    case '\\':
    case '"':
    case '$':
    case '[':
    case ']':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

} // namespace

char* WriteTclString(char* out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    *out++ = '"';
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7E) {
            *out++ = '\\';
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = Hex[code >> 4];
            *out++ = Hex[code & 0xF];
            continue;
        }
        if (NeedsBackslash(byte))
            *out++ = '\\';
        *out++ = byte;
    }
    *out++ = '"';
    return out;
}

} // namespace vorlentia
