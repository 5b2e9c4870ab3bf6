#pragma once
#include "Descriptor.h"
#include "LiveTemporaries.h"
#include <optional>
#include <string>
#include <sys/stat.h>

namespace vorlentia {

// A new file beside the one it is to replace, under a hidden name whose length does
// not depend on the target's, so that a target of any length that the system allows
// can be replaced. It is removed unless it has been renamed over the target, and by
// RemoveLiveTemporaries while it lives.
class TemporaryFile {
  public:
    // Made empty in the folder of `target`, with the permissions a new file gets;
    // nothing when the user may not make files there. Other failures throw as
    // ThrowIoError does.
    static std::optional<TemporaryFile> Beside(const std::string& target);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    // Gives the file the owner, group, mode and extended attributes (ACLs among them)
    // of `original`, whose status is `status`; false when the user may not, or the
    // system would give it another mode.
    bool TakeOwnerModeAndAttributes(const Descriptor& original, const struct stat& status);
    // Hands over the open file, for writing; it stays until renamed.
    Descriptor ReleaseFile();
    // Renames the file over `target`, in the same folder, throwing as Beside does.
    void RenameOver(const std::string& target);
    // Flushes the folder to disk, and with it the rename. A failure here no longer risks
    // the file's contents, so it goes unreported.
    void SyncFolder() const;

  private:
    TemporaryFile(Descriptor folder, std::string name, Descriptor file, LiveTemporary entry);

    Descriptor folder_;
    std::string name_; // empty once renamed
    Descriptor file_;
    LiveTemporary entry_;
};

} // namespace vorlentia
