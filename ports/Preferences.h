#pragma once
#include <string>
#include <vector>

namespace vorlentia {

// What the editor remembers across runs, in the user's configuration.
class Preferences {
  public:
    virtual ~Preferences() = default;
    // The folder a layout file was last opened from or saved to; empty at first.
    virtual std::string LastFolder() const = 0;
    virtual void SetLastFolder(const std::string& folder) = 0;
    // Layout files, the latest first.
    virtual std::vector<std::string> RecentFiles() const = 0;
    virtual void SetRecentFiles(const std::vector<std::string>& files) = 0;
};

} // namespace vorlentia
