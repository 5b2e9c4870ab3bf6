#pragma once
#include <string>
#include <vector>

namespace vorlentia {

inline constexpr std::size_t RecentFilesKept = 8;

// The list with `path` first, once, and at most RecentFilesKept entries.
std::vector<std::string> WithRecent(std::vector<std::string> files, const std::string& path);
std::vector<std::string> WithoutRecent(std::vector<std::string> files, const std::string& path);

} // namespace vorlentia
