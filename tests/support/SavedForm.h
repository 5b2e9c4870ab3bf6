#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// The lines a saved file has before its first widget.
inline const std::string SavedHead = "{\n"
                                     "  \"format\": \"Vorlentia layout\",\n"
                                     "  \"version\": 1,\n"
                                     "  \"dialog\": {\"width\": 420, \"height\": 218},\n"
                                     "  \"textHeight\": 16,\n"
                                     "  \"widgetCounter\": 9,\n"
                                     "  \"widgets\": [\n";

// The text with a space before every line end: the same JSON (a line end never
// stands inside a string), but never the form the editor saves, so a reader
// given it reads the general way.
inline std::string Respaced(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            spaced += ' ';
        spaced += c;
    }
    return spaced;
}

} // namespace vorlentia
