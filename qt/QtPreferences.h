/*
 * Remembers the last folder and the recent files between runs. The class has no fields: each call
 * opens the settings anew.
 */
#pragma once
#include "ports/Preferences.h"

namespace vorlentia {

// The user's configuration through QSettings: $XDG_CONFIG_HOME/Vorlentia/Vorlentia.ini.
class QtPreferences final : public Preferences {
  public:
    std::string LastFolder() const override;
    void SetLastFolder(const std::string& folder) override;
    std::vector<std::string> RecentFiles() const override;
    void SetRecentFiles(const std::vector<std::string>& files) override;
};

} // namespace vorlentia
