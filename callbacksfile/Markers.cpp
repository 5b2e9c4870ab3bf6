/*
 * Builds the marker lines and reads them back with the same head and end constants, so that both
 * directions agree. The builders insert the name as given, so it must have been through MarkerName
 * first. Reading is strict: the line must match from its first byte to its last, and the name and
 * class word between must pass their own checks.
 */
#include "Markers.h"
#include <cstdio>

namespace vorlentia {

namespace {

constexpr std::string_view BeginHead = "/* vorlentia: begin ";
constexpr std::string_view EndHead = "/* vorlentia: end ";
constexpr std::string_view CommentEnd = " */";

bool IsClassWord(std::string_view word) {
    if (word.empty())
        return false;
    for (const char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// A name as MarkerName writes it: every byte it escapes is escaped.
bool IsMarkerName(std::string_view name) {
    if (name.size() < 2 || name.substr(0, 2) != "f_")
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Where char is signed, bytes from 128 up would be negative without the cast and be
        // refused as control bytes.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 32 || c == 127)
            return false;
        if (c == '\\') {
            // Three digits must follow the backslash: in f_a\134 it stands at index 3, so the size
            // must be at least 7.
            if (i + 3 >= name.size())
                return false;
            for (std::size_t d = 1; d <= 3; ++d)
                if (name[i + d] < '0' || name[i + d] > '7')
                    return false;
            i += 3;
        }
    }
    return true;
}

} // namespace

std::string MarkerName(std::string_view callback) {
    std::string name;
    name.reserve(callback.size());
    for (const char c : callback) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || byte == '\\') {
            // A backslash, three digits and the NUL take 5 bytes. A tab (9) becomes \011 and a
            // backslash (92) becomes \134.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            name += escape;
        } else {
            name += c;
        }
    }
    return name;
}

std::string BeginMarker(std::string_view markerName, std::string_view classWord) {
    std::string line(BeginHead);
    line.append(markerName).append(" (").append(classWord).append(")").append(CommentEnd);
    return line;
}

std::string EndMarker(std::string_view markerName) {
    std::string line(EndHead);
    line.append(markerName).append(CommentEnd);
    return line;
}

bool ReadBeginMarker(std::string_view line, std::string& markerName, std::string& classWord) {
    constexpr std::string_view Tail = ")"
                                      " */";
    if (!line.starts_with(BeginHead) || !line.ends_with(Tail))
        return false;
    const std::string_view inner =
        line.substr(BeginHead.size(), line.size() - BeginHead.size() - Tail.size());
    // The last " (" is the right one, since a name may hold one but a class word has only letters:
    // "f_a (b) (Label)" gives the name "f_a (b)".
    const std::size_t open = inner.rfind(" (");
    if (open == std::string_view::npos)
        return false;
    const std::string_view name = inner.substr(0, open);
    const std::string_view word = inner.substr(open + 2);
    if (!IsMarkerName(name) || !IsClassWord(word))
        return false;
    // Written only after every check, so a false result leaves the caller's strings as they were.
    markerName = name;
    classWord = word;
    return true;
}

bool ReadEndMarker(std::string_view line, std::string& markerName) {
    if (!line.starts_with(EndHead) || !line.ends_with(CommentEnd))
        return false;
    const std::string_view name =
        line.substr(EndHead.size(), line.size() - EndHead.size() - CommentEnd.size());
    if (!IsMarkerName(name))
        return false;
    markerName = name;
    return true;
}

} // namespace vorlentia
