#pragma once
#include "LayoutFormat.h"
#include <string>

namespace vorlentia {

// Reads and checks the file before anything else sees it, no further than its
// first fault; throws LayoutFileError naming the file when it cannot be opened
// or read, is no regular file or is larger than MaxLayoutFileBytes.
LayoutFile LoadLayoutFile(const std::string& path);

// Writes the file as ReplaceFile does, keeping what the named file is; a file
// replaced by rename is replaced only once all of it is on disk. Failures throw
// std::runtime_error with the system's message.
void SaveLayoutFile(const std::string& path, const LayoutHeader& header, const WidgetList& widgets);

} // namespace vorlentia
