#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorlentia {

// The text of a layout file as far as its reader has come. A file is read only
// as far as its bytes are needed, so that a fault near its start is refused
// without reading the rest. The text ends early at a NUL byte, which no layout
// holds, and the reader says so when it comes to it.
class LayoutText {
  public:
    // Appends the next bytes of a file to the string; false at the file's end.
    using ReadMore = std::function<bool(std::string& bytes)>;

    // The text is these bytes, already read.
    explicit LayoutText(std::string_view bytes) : bytes_(bytes) {}
    // The text is read on by `readMore`, which may throw to end the reading.
    explicit LayoutText(ReadMore readMore) : readMore_(std::move(readMore)) {}
    LayoutText(const LayoutText&) = delete;
    LayoutText& operator=(const LayoutText&) = delete;

    // The text from its start, of at least `size` bytes unless it ends first;
    // valid until the next call.
    std::string_view Upto(std::size_t size);

    // Where the first NUL byte is, once the text read has come to it.
    std::optional<std::size_t> Nul() const { return nul_; }

  private:
    std::string_view bytes_;
    ReadMore readMore_;
    std::string read_;
    bool ended_ = false;
    // How far the text has been searched for a NUL byte.
    std::size_t searched_ = 0;
    std::optional<std::size_t> nul_;
};

} // namespace vorlentia
