#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// Texts are 8-bit (Latin-1) strings: one character is one byte. Every text
// field and every generated piece keeps at most this many characters.
inline constexpr std::size_t MaxTextLength = 255;

inline std::string Cut255(std::string_view text) {
    return std::string(text.substr(0, MaxTextLength));
}

// Decimal without padding, "-" when negative.
inline std::string Decimal(int value) {
    return std::to_string(value);
}

} // namespace vorlentia
