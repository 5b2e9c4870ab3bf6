#include "Identifiers.h"
#include <unordered_set>

namespace vorlentia {

namespace {

bool IsIdentifierByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

} // namespace

std::string IdentifierBody(std::string_view text) {
    if (text.empty())
        return "_";
    std::string body(text);
    for (char& byte : body)
        if (!IsIdentifierByte(static_cast<unsigned char>(byte)))
            byte = '_';
    return body;
}

std::vector<std::string> WidgetIdentifiers(const WidgetList& widgets) {
    std::vector<std::string> identifiers;
    identifiers.reserve(widgets.Count());
    std::unordered_set<std::string> taken;
    for (const Build& widget : widgets.All()) {
        const std::string body = IdentifierBody(widget.Text);
        std::string identifier = body;
        for (int suffix = 2; taken.contains(identifier); ++suffix)
            identifier = body + "_" + std::to_string(suffix);
        taken.insert(identifier);
        identifiers.push_back(std::move(identifier));
    }
    return identifiers;
}

} // namespace vorlentia
