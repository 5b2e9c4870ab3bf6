#include "CString.h"

namespace vorlentia {

std::string CStringLiteral(std::string_view text) {
    std::string literal;
    AppendCStringLiteral(literal, text);
    return literal;
}

void AppendCStringLiteral(std::string& literal, std::string_view text) {
    literal += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\' && byte != '?') {
            literal += c;
            continue;
        }
        literal += '\\';
        literal += static_cast<char>('0' + (byte >> 6));
        literal += static_cast<char>('0' + ((byte >> 3) & 7));
        literal += static_cast<char>('0' + (byte & 7));
    }
    literal += '"';
}

} // namespace vorlentia
