#pragma once
#include <filesystem>

namespace vorlentia {

// The installed data folder (share/vorlentia beside the bin folder), found from the
// executable's own place so that an installation moved elsewhere still finds it.
std::filesystem::path DataFolder();

} // namespace vorlentia
