/*
 * Writes a creation file and its callbacks file as a pair. CallbacksBeside reads the callbacks
 * file, if there is one, and merges the widgets' blocks into it in memory; WriteMotifApart passes
 * the result to ReplaceTogether with the step that replaces the creation file. The merge is
 * complete before ReplaceTogether starts, so an error in it leaves both files untouched.
 */
#include "MotifApart.h"
#include "CallbackBlocks.h"
#include "CreationFile.h"
#include "callbacksfile/CallbacksText.h"
#include "layoutfile/LayoutFileIo.h"
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace vorlentia {

namespace {

std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The callbacks file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadCallbacksFile(const std::string& path) {
    struct stat status {};
    // Only ENOENT counts as absent. After any other failure the read is still tried, so that a
    // file that exists but cannot be reached is not mistaken for a missing one and begun anew.
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    try {
        return ReadRegularFile(path, {MaxCallbacksFileBytes, "a callbacks file"}, Links::Follow);
    } catch (const LayoutFileError& error) {
        // Gives callers one error type for both reading and merging.
        throw CallbacksFileError(error.what());
    }
}

} // namespace

std::string CallbacksPathFor(const std::string& creationPath) {
    std::string_view stem = creationPath;
    // The size test looks at the name without its folder: "out/.c" keeps its name and becomes
    // "out/.c_callbacks.c" rather than "out/_callbacks.c".
    if (FileName(stem).size() > 2 && stem.ends_with(".c"))
        stem.remove_suffix(2);
    return std::string(stem) + "_callbacks.c";
}

std::vector<CompanionFile> CallbacksBeside(const std::string& creationPath,
                                           const WidgetList& widgets) {
    const std::string callbacksPath = CallbacksPathFor(creationPath);
    const std::optional<std::string> before = ReadCallbacksFile(callbacksPath);
    const std::string fresh = before ? std::string() : FreshCallbacksHead(FileName(creationPath));
    std::string merged = MergeCallbacks(ReadCallbacksText(before ? *before : fresh, callbacksPath),
                                        WantedBlocks(widgets));
    return {{callbacksPath, before, std::move(merged)}};
}

void WriteMotifApart(const std::string& creationPath, const WidgetList& widgets, Int16 textHeight,
                     ParentSize parent, FifoWithoutReader fifo) {
    ReplaceTogether(CallbacksBeside(creationPath, widgets), fifo, [&] {
        ReplaceFile(
            creationPath,
            [&](OutputFile& file) { WriteCreationFile(file, widgets, textHeight, parent); }, fifo);
    });
}

} // namespace vorlentia
