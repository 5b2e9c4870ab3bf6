#include "Attributes.h"
#include <algorithm>
#include <cerrno>
#include <linux/limits.h>
#include <optional>
#include <string>
#include <sys/xattr.h>
#include <vector>

namespace vorlentia {

namespace {

// The system keeps a file's list of names, and each value, within this size.
constexpr std::size_t MaxSize = std::max(XATTR_LIST_MAX, XATTR_SIZE_MAX);

// The names of the file's attributes; none where the file system has no attributes;
// nothing when they cannot be listed.
std::optional<std::vector<std::string>> Names(const Descriptor& file, std::vector<char>& buffer) {
    const ssize_t size = ::flistxattr(file.Get(), buffer.data(), buffer.size());
    if (size < 0 && errno == ENOTSUP)
        return std::vector<std::string>{};
    if (size < 0)
        return std::nullopt;
    std::vector<std::string> names;
    // Each name ends with a NUL.
    for (const char* name = buffer.data(); name < buffer.data() + size;
         name += names.back().size() + 1)
        names.emplace_back(name);
    return names;
}

} // namespace

bool CopyAttributes(const Descriptor& from, const Descriptor& to) {
    std::vector<char> buffer(MaxSize);
    const auto kept = Names(from, buffer);
    const auto given = Names(to, buffer);
    if (!kept || !given)
        return false;
    // Those the new file got from its folder, such as an ACL made from the folder's
    // default ACL, go first.
    for (const std::string& name : *given)
        if (std::ranges::find(*kept, name) == kept->end() &&
            ::fremovexattr(to.Get(), name.c_str()) != 0)
            return false;
    for (const std::string& name : *kept) {
        const ssize_t size = ::fgetxattr(from.Get(), name.c_str(), buffer.data(), buffer.size());
        if (size < 0 || ::fsetxattr(to.Get(), name.c_str(), buffer.data(),
                                    static_cast<std::size_t>(size), 0) != 0)
            return false;
    }
    return true;
}

} // namespace vorlentia
