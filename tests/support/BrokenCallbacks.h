#pragma once
#include "support/TempDir.h"
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vorlentia {

// A callbacks file that is refused: how it is made at a path, and what the
// refusal says after the path.
struct BrokenCallbacks {
    const char* Kind;
    void (*Make)(const std::string& path);
    const char* Message;
};

inline const std::vector<BrokenCallbacks>& BrokenCallbacksFiles() {
#define BEGIN_OK "/* vorlentia: begin f_Ok (PushButton) */\n"
    static const std::vector<BrokenCallbacks> files = {
        {"no end", [](const std::string& p) { WriteFile(p, "x\n" BEGIN_OK); },
         ":2: the block of f_Ok has no end marker"},
        {"edited", [](const std::string& p) { WriteFile(p, BEGIN_OK "/* vorlentia: end Ok */\n"); },
         ":2: a marker changed by hand: the line is none of the vorlentia markers"},
        {"repeated",
         [](const std::string& p) {
             WriteFile(p, BEGIN_OK "/* vorlentia: end f_Ok */\n" BEGIN_OK
                                   "/* vorlentia: end f_Ok */\n");
         },
         ":3: a second block of f_Ok (PushButton), the first begins at line 1"},
        {"out of order",
         [](const std::string& p) { WriteFile(p, BEGIN_OK "/* vorlentia: end f_Cancel */\n"); },
         ":2: the end of f_Cancel in the block of f_Ok begun at line 1"},
        {"end without begin",
         [](const std::string& p) { WriteFile(p, "/* vorlentia: end f_Ok */\n"); },
         ":1: the end of f_Ok without its begin"},
        {"begin inside a block",
         [](const std::string& p) {
             WriteFile(p, BEGIN_OK "/* vorlentia: begin f_No (PushButton) */\n");
         },
         ":2: the begin of f_No inside the block of f_Ok begun at line 1"},
        {"NUL", [](const std::string& p) { WriteFile(p, std::string("a\n\0", 3)); },
         ":2: a NUL byte: this is no text file"},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, ": not a regular file"},
        {"200 MB",
         [](const std::string& p) {
             WriteFile(p, "");
             std::filesystem::resize_file(p, 200LL * 1024 * 1024);
         },
         ": larger than 64 MiB, more than a callbacks file may be"},
    };
#undef BEGIN_OK
    return files;
}

// What a file is, to see that a refusal left it alone: a FIFO or a folder
// stays one, a regular file keeps its size and time, and a small one its bytes
// (the 200 MB file is not read whole).
struct FileState {
    std::filesystem::file_type Type = std::filesystem::file_type::none;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Time;
    std::string Bytes;
    bool operator==(const FileState&) const = default;
};

inline FileState StateOf(const std::string& path) {
    FileState state;
    state.Type = std::filesystem::status(path).type();
    if (state.Type != std::filesystem::file_type::regular)
        return state;
    state.Size = std::filesystem::file_size(path);
    state.Time = std::filesystem::last_write_time(path);
    if (state.Size < 1024)
        state.Bytes = ReadFile(path);
    return state;
}

} // namespace vorlentia
