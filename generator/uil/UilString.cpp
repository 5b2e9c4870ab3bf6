/*
 * Encodes bytes as a UIL string literal in one pass, into a buffer sized beforehand for the worst
 * case.
 */
#include "UilString.h"
#include <algorithm>

namespace vorlentia {

char* WriteUilString(char* out, std::string_view text) {
    *out++ = '\'';
    std::size_t piece = 0;
    for (const char byte : text) {
        // A piece ends before a character that would not fit whole.
        if (piece + 5 > UilPieceLength) {
            out = std::ranges::copy(UilPieceJoin, out).out;
            piece = 0;
        }
        char* const start = out;
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7E) {
            *out++ = '\\';
            if (code >= 100)
                *out++ = static_cast<char>('0' + code / 100);
            if (code >= 10)
                *out++ = static_cast<char>('0' + code / 10 % 10);
            *out++ = static_cast<char>('0' + code % 10);
            *out++ = '\\';
        } else {
            if (byte == '\'' || byte == '\\')
                *out++ = '\\';
            *out++ = byte;
        }
        piece += static_cast<std::size_t>(out - start);
    }
    *out++ = '\'';
    return out;
}

std::string UilString(std::string_view text) {
    std::string literal(UilStringCapacity(text.size()), '\0');
    // The string starts at its greatest possible length and is cut to what was written.
    literal.resize(static_cast<std::size_t>(WriteUilString(literal.data(), text) - literal.data()));
    return literal;
}

} // namespace vorlentia
