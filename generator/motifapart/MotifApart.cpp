#include "MotifApart.h"
#include "CallbackBlocks.h"
#include "CreationFile.h"
#include "TextOutput.h"
#include "callbacksfile/CallbacksText.h"
#include "layoutfile/LayoutFileIo.h"
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The callbacks file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadCallbacksFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    try {
        return ReadRegularFile(path, {MaxCallbacksFileBytes, "a callbacks file"}, Links::Follow);
    } catch (const LayoutFileError& error) {
        throw CallbacksFileError(error.what());
    }
}

void Replace(const std::string& path, const std::string& text, FifoWithoutReader fifo) {
    ReplaceFile(path, [&](OutputFile& file) { file.WriteBytes(text); }, fifo);
}

// After a failed creation file, the callbacks file as it was before: its old
// bytes, or no file. The failure that made it go back is the one reported.
void PutBack(const std::string& path, const std::optional<std::string>& before, bool changed,
             FifoWithoutReader fifo) {
    if (!changed)
        return;
    try {
        if (before)
            Replace(path, *before, fifo);
        else
            ::unlink(path.c_str());
    } catch (const std::exception&) {
    }
}

} // namespace

std::string CallbacksPathFor(const std::string& creationPath) {
    std::string_view stem = creationPath;
    if (FileName(stem).size() > 2 && stem.ends_with(".c"))
        stem.remove_suffix(2);
    return std::string(stem) + "_callbacks.c";
}

void WriteMotifApart(const std::string& creationPath, const WidgetList& widgets, Int16 textHeight,
                     ParentSize parent, FifoWithoutReader fifo) {
    const std::string callbacksPath = CallbacksPathFor(creationPath);
    const std::optional<std::string> before = ReadCallbacksFile(callbacksPath);
    const std::string fresh = before ? std::string() : FreshCallbacksHead(FileName(creationPath));
    const std::string callbacks = MergeCallbacks(
        ReadCallbacksText(before ? *before : fresh, callbacksPath), WantedBlocks(widgets));
    TextOutput creation;
    WriteCreationFile(creation, widgets, textHeight, parent);

    const bool changed = callbacks != before;
    if (changed)
        Replace(callbacksPath, callbacks, fifo);
    try {
        Replace(creationPath, creation.Text, fifo);
    } catch (...) {
        PutBack(callbacksPath, before, changed, fifo);
        throw;
    }
}

} // namespace vorlentia
