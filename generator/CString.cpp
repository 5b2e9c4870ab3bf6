#include "CString.h"

namespace vorlentia {

namespace {

bool IsPlain(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\' && byte != '?';
}

} // namespace

std::string CStringLiteral(std::string_view text) {
    std::string literal;
    AppendCStringLiteral(literal, text);
    return literal;
}

void AppendCStringLiteral(std::string& literal, std::string_view text) {
    literal += '"';
    while (!text.empty()) {
        // Plain characters go in as one run.
        std::size_t plain = 0;
        while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain])))
            ++plain;
        literal.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        const char escape[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                               static_cast<char>('0' + ((byte >> 3) & 7)),
                               static_cast<char>('0' + (byte & 7))};
        literal.append(escape, sizeof escape);
    }
    literal += '"';
}

} // namespace vorlentia
