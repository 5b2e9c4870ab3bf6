#pragma once
#include "Descriptor.h"
#include <optional>
#include <string>
#include <sys/stat.h>

namespace vorlentia {

// A new file beside the one it is to replace, under a hidden name whose length does
// not depend on the target's, so that a target of any length that the system allows
// can be replaced. It is removed unless it has been renamed over the target.
class TemporaryFile {
  public:
    // Made empty in the folder of `target`, with the permissions a new file gets;
    // nothing when the user may not make files there. Other failures throw as
    // ThrowIoError does.
    static std::optional<TemporaryFile> Beside(const std::string& target);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    // Gives the file the owner, group and mode of `original`; false when the user
    // may not, or the system would give it another mode.
    bool TakeOwnerAndMode(const struct stat& original);
    // Hands over the open file, for writing; it stays until renamed.
    Descriptor ReleaseFile();
    // Renames the file over `target`, throwing as Beside does.
    void RenameOver(const std::string& target);

  private:
    TemporaryFile(std::string path, Descriptor file);

    std::string path_; // empty once renamed
    Descriptor file_;
};

} // namespace vorlentia
