#pragma once
#include "OutputFile.h"
#include <functional>
#include <string>

namespace vorlentia {

// Writes the file the user named at `path` anew through `write`, keeping what that
// file is:
// - a symbolic link stays; the file it names is the one written;
// - a FIFO or a device is written in place, as Output MOTIF writes; a FIFO that no
//   process reads is refused or waited on, as `fifo` says;
// - a regular file the user may not write is refused with "File access denied";
// - a new file, and a regular file with one link whose owner, group, mode and
//   extended attributes a new file can be given, are replaced: the bytes go to a new
//   file in the same folder, which is flushed to disk and renamed over the target only
//   once all of them are written. On any failure, thrown by `write` or by the system,
//   the new file is removed and the target stays byte for byte as it was;
// - any other regular file (one with a second hard link, an owner the user may not
//   give, or an attribute the user may not read or set) is emptied, written in place
//   and flushed to disk: it stays the same file, at the price of what a failure
//   part-way leaves in it.
// A folder is refused with "is a folder". The system's failures throw
// std::runtime_error with the message of IoErrorMessage; `write`'s go on as they are.
//
// A window refuses a FIFO without a reader, since it must not freeze; a command-line
// tool waits for one, as the shell's own redirections do, so that a reader started
// beside it is found however late it opens the FIFO.
enum class FifoWithoutReader { Refuse, Wait };
void ReplaceFile(const std::string& path, const std::function<void(OutputFile&)>& write,
                 FifoWithoutReader fifo = FifoWithoutReader::Refuse);

} // namespace vorlentia
