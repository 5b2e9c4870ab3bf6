/*
 * Derives a title from a program path: "/usr/bin/my.tool.sh" becomes "My".
 */
#include "ApplicationTitle.h"
#include <cctype>

namespace vorlentia {

std::string ApplicationTitle(std::string_view programPath) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    for (char c : name)
        title += static_cast<char>(title.empty() ? std::toupper(static_cast<unsigned char>(c))
                                                 : std::tolower(static_cast<unsigned char>(c)));
    return title;
}

} // namespace vorlentia
