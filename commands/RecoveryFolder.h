#pragma once
#include "layoutfile/LayoutFormat.h"
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace vorlentia {

// A recovery copy left by an editor that ended with unsaved changes.
struct RecoveryCopy {
    std::filesystem::path Copy;
    std::string FileName; // the layout file it belonged to; empty for none
    std::time_t Time = 0; // when it was written
};

// $XDG_STATE_HOME/vorlentia, else ~/.local/state/vorlentia.
std::filesystem::path DefaultRecoveryFolder();

// The folder of recovery copies, shared by every editor of the user. Each editor
// names its copy by its process id and start time, and holds a lock on it while
// it runs, so copies never collide and a copy whose lock is free is one that an
// ended editor left behind.
class RecoveryFolder {
  public:
    explicit RecoveryFolder(std::filesystem::path folder);
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;
    ~RecoveryFolder();

    // This editor's copy, replaced whole as a layout file is saved.
    void Write(const LayoutHeader& header, const WidgetList& widgets, const std::string& fileName);
    void Remove();
    // The copies of the editors that have ended, the latest first. Only regular files
    // are copies; nothing in the folder is read through a link or waited for.
    std::vector<RecoveryCopy> Left() const;
    // A copy taken over by this editor goes.
    static void Forget(const RecoveryCopy& copy);

    const std::filesystem::path& OwnCopy() const { return copy_; }

  private:
    void Lock();

    std::filesystem::path folder_;
    std::string id_;
    std::filesystem::path copy_;
    int lock_ = -1;
};

// "2026-12-25 18:40:12  dialog.vlt (/home/ann/dialog.vlt)", or "(no file)"; one line,
// with the name's control characters escaped.
std::string RecoveryEntry(const RecoveryCopy& copy);

} // namespace vorlentia
