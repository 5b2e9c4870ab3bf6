#pragma once
#include "Descriptor.h"

namespace vorlentia {

// Gives the file open as `to` the extended attributes of the one open as `from`, its
// ACL among them, and no others; false when one of them cannot be read, given or taken
// away. A file system without extended attributes has none to give.
bool CopyAttributes(const Descriptor& from, const Descriptor& to);

} // namespace vorlentia
