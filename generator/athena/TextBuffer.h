#pragma once
#include "fileio/OutputFile.h"
#include "generator/CString.h"
#include <charconv>
#include <string>
#include <string_view>

namespace vorlentia {

// A text to be written as a C string literal.
struct CString {
    std::string_view Text;
};

// Gathers the text of a file a part at a time and hands it to the file in
// large pieces, uncut. Parts are texts, C string literals of texts and
// decimal numbers.
class TextBuffer {
  public:
    explicit TextBuffer(OutputFile& file) : file_(file) { text_.reserve(2 * FlushSize); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    template <class... Parts> void Add(const Parts&... parts) {
        (Append(parts), ...);
        if (text_.size() >= FlushSize)
            Flush();
    }
    // Hands what is left to the file; the caller does so once at the end.
    void Flush() {
        file_.WriteBytes(text_);
        text_.clear();
    }

  private:
    static constexpr std::size_t FlushSize = 32 * 1024;

    void Append(std::string_view part) { text_ += part; }
    void Append(const char* part) { text_ += part; }
    void Append(const std::string& part) { text_ += part; }
    void Append(CString text) { AppendCStringLiteral(text_, text.Text); }
    void Append(int number) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        text_.append(digits, end);
    }

    OutputFile& file_;
    std::string text_;
};

} // namespace vorlentia
