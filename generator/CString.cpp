/*
 * Writes a text as a quoted C literal in one pass, by turns copying a run of plain bytes and
 * escaping the single byte that ended it.
 */
#include "CString.h"
#include <cstring>

namespace vorlentia {

namespace {

bool IsPlain(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\' && byte != '?';
}

} // namespace

char* WriteCStringLiteral(char* out, std::string_view text) {
    *out++ = '"';
    while (!text.empty()) {
        // Plain characters go in as one run.
        std::size_t plain = 0;
        while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain])))
            ++plain;
        std::memcpy(out, text.data(), plain);
        out += plain;
        text.remove_prefix(plain);
        if (text.empty())
            break;
        // Unsigned, so that the first octal digit stays within 0 to 3: 0xE9 gives 3, 5 and 1,
        // written \351.
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        *out++ = '\\';
        *out++ = static_cast<char>('0' + (byte >> 6));
        *out++ = static_cast<char>('0' + ((byte >> 3) & 7));
        *out++ = static_cast<char>('0' + (byte & 7));
    }
    *out++ = '"';
    // No terminating NUL is written.
    return out;
}

} // namespace vorlentia
