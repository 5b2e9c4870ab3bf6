/*
 * Escapes a text byte by byte into a buffer sized for the worst case, four characters a byte;
 * ResourceValue then cuts its string at the end that WriteResourceValue returns.
 */
#include "ResourceValue.h"

namespace vorlentia {

char* WriteResourceValue(char* out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        // Byte 0xE9 gives \351, its top two bits and then three and three; a line feed gives \012.
        if (code < 0x20 || code > 0x7E || (code == ' ' && i == 0)) {
            *out++ = '\\';
            *out++ = static_cast<char>('0' + (code >> 6));
            *out++ = static_cast<char>('0' + ((code >> 3) & 7));
            *out++ = static_cast<char>('0' + (code & 7));
            continue;
        }
        if (code == '\\')
            *out++ = '\\';
        *out++ = static_cast<char>(code);
    }
    return out;
}

std::string ResourceValue(std::string_view text) {
    std::string value(ResourceValueCapacity(text.size()), '\0');
    value.resize(static_cast<std::size_t>(WriteResourceValue(value.data(), text) - value.data()));
    return value;
}

} // namespace vorlentia
