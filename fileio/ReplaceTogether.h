#pragma once
#include "ReplaceFile.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorlentia {

// A file an output writes beside the one the user named: what it holds (none
// when there is no such file) and what it is to hold.
struct CompanionFile {
    std::string Path;
    std::optional<std::string> Before;
    std::string After;
};

// Replaces each companion whose bytes change as ReplaceFile does, then runs
// `writeNamed`, which writes the named file. When either throws, every
// companion already replaced is put back as it was (its old bytes and times,
// or no file) and the first failure goes on, a companion's with its path before
// the message.
void ReplaceTogether(const std::vector<CompanionFile>& companions, FifoWithoutReader fifo,
                     const std::function<void()>& writeNamed);

} // namespace vorlentia
