/*
 * Words the errors of layout files: where the value lies, then what is wrong, with long values cut
 * short.
 */
#include "Place.h"
#include "LayoutFormat.h"

namespace vorlentia {

namespace {

constexpr std::size_t QuotedCharacters = 40;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes are 10xxxxxx; any other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

void Place::Fail(std::string_view key, const std::string& what) const {
    std::string message(fileName_);
    if (widget_ > 0)
        message += ": widget " + std::to_string(widget_);
    if (!object_.empty())
        message += ": \"" + std::string(object_) + "\"";
    if (!key.empty())
        message += ": \"" + std::string(key) + "\"";
    throw LayoutFileError(message + ": " + what);
}

std::string Quote(std::string_view text) {
    std::size_t characters = 0;
    // The cut falls where the 41st character starts, so no multi-byte character is split.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && ++characters > QuotedCharacters)
            return std::string(text.substr(0, i)) + "...";
    return std::string(text);
}

} // namespace vorlentia
