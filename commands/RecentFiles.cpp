/*
 * Works on copies of the list: removing a path before putting it in front keeps it single, and a
 * ninth file pushes out the last of eight.
 */
#include "RecentFiles.h"
#include <algorithm>

namespace vorlentia {

std::vector<std::string> WithRecent(std::vector<std::string> files, const std::string& path) {
    files = WithoutRecent(std::move(files), path);
    files.insert(files.begin(), path);
    if (files.size() > RecentFilesKept)
        files.resize(RecentFilesKept);
    return files;
}

std::vector<std::string> WithoutRecent(std::vector<std::string> files, const std::string& path) {
    std::erase(files, path);
    return files;
}

} // namespace vorlentia
