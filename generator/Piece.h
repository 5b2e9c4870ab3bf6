#pragma once
#include "fileio/OutputFile.h"
#include "model/Text.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vorlentia {

// One piece of a generated line: literal parts, texts and numbers (decimal,
// "-" when negative) joined with nothing between them, keeping the first 255
// characters. Built in place, so writing a large layout allocates nothing.
class Piece {
  public:
    template <class... Parts> explicit Piece(const Parts&... parts) { (Append(parts), ...); }
    operator std::string_view() const { return {chars_.data(), size_}; }

  private:
    // A literal's length is known here, so it copies without a library call.
    template <std::size_t Size> void Append(const char (&literal)[Size]) {
        if (size_ + Size - 1 > chars_.size())
            return Append(std::string_view(literal, Size - 1));
        std::memcpy(chars_.data() + size_, literal, Size - 1);
        size_ += Size - 1;
    }
    void Append(std::string_view part) {
        const std::size_t taken = std::min(part.size(), chars_.size() - size_);
        std::memcpy(chars_.data() + size_, part.data(), taken);
        size_ += taken;
    }
    void Append(int number) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

    std::array<char, MaxTextLength> chars_;
    std::size_t size_ = 0;
};

// A line made of one piece.
inline void WriteLine(OutputFile& file, std::string_view piece) {
    file.Write(piece);
    file.EndLine();
}

} // namespace vorlentia
