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

void AppendTclString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += '"';
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7E) {
            const char escape[] = {'\\', 'u', '0', '0', Hex[code >> 4], Hex[code & 0xF]};
            out.append(escape, sizeof escape);
            continue;
        }
        if (NeedsBackslash(byte))
            out += '\\';
        out += byte;
    }
    out += '"';
}

std::string TclString(std::string_view text) {
    std::string out;
    AppendTclString(out, text);
    return out;
}

} // namespace vorlentia
