#pragma once
#include "editor/Grid.h"

namespace vorlentia {

// The View menu's options, kept in the user's configuration between runs.
struct ViewSettings {
    bool ShowSelection = false;
    GridOptions Grid;
};

ViewSettings LoadViewSettings();
void SaveViewSettings(const ViewSettings& settings);

} // namespace vorlentia
