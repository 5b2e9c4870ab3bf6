#pragma once
#include "LayoutFormat.h"
#include <string>

namespace vorlentia {

// Whether a read follows a symbolic link: a file the user names is read through
// one, a folder of the program's own is never left by one.
enum class Links { Follow, Refuse };

// How much a file may hold, and what it is to the reader, for the message.
struct ReadLimit {
    long long Bytes;
    const char* What; // "a layout file"
};

// The whole of a regular file, read without ever waiting: a FIFO or a device is
// refused before the first read. Throws LayoutFileError naming the file when it
// cannot be opened or read, is no regular file, is a link that is refused, or
// holds more than the limit.
std::string ReadRegularFile(const std::string& path, ReadLimit limit, Links links);

// Reads and checks the file before anything else sees it, no further than its
// first fault; throws LayoutFileError naming the file when it cannot be read as
// ReadRegularFile reads it, with MaxLayoutFileBytes as the limit.
LayoutFile LoadLayoutFile(const std::string& path, Links links = Links::Follow);

// Writes the file as ReplaceFile does, keeping what the named file is; a file
// replaced by rename is replaced only once all of it is on disk. Failures throw
// std::runtime_error with the system's message.
void SaveLayoutFile(const std::string& path, const LayoutHeader& header, const WidgetList& widgets);

} // namespace vorlentia
