#include "ReplaceTogether.h"
#include <stdexcept>
#include <unistd.h>

namespace vorlentia {

namespace {

void Replace(const std::string& path, const std::string& text, FifoWithoutReader fifo) {
    ReplaceFile(
        path, [&](OutputFile& file) { file.WriteBytes(text); }, fifo);
}

// The failure that made it go back is the one reported, not one of putting back.
void PutBack(const CompanionFile& companion, FifoWithoutReader fifo) {
    try {
        if (companion.Before)
            Replace(companion.Path, *companion.Before, fifo);
        else
            ::unlink(companion.Path.c_str());
    } catch (const std::exception&) {
    }
}

} // namespace

void ReplaceTogether(const std::vector<CompanionFile>& companions, FifoWithoutReader fifo,
                     const std::function<void()>& writeNamed) {
    std::vector<const CompanionFile*> replaced;
    try {
        for (const CompanionFile& companion : companions)
            if (companion.After != companion.Before) {
                try {
                    Replace(companion.Path, companion.After, fifo);
                } catch (const std::exception& error) {
                    throw std::runtime_error(companion.Path + ": " + error.what());
                }
                replaced.push_back(&companion);
            }
        writeNamed();
    } catch (...) {
        for (const CompanionFile* companion : replaced)
            PutBack(*companion, fifo);
        throw;
    }
}

} // namespace vorlentia
