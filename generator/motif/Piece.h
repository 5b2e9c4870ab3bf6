#pragma once
#include "generator/LineWriter.h"
#include "model/Text.h"
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstring>
#include <string_view>
#include <tuple>

namespace vorlentia {

namespace piece {

// A part as the piece keeps it: a number by value, any text as a view.
template <class Part> struct Kept { using Type = std::string_view; };
template <std::integral Part> struct Kept<Part> { using Type = int; };

inline char* Put(char* out, const char* end, std::string_view part) {
    const std::size_t taken = std::min(part.size(), static_cast<std::size_t>(end - out));
    std::memcpy(out, part.data(), taken);
    return out + taken;
}

inline char* Put(char* out, const char* end, int number) {
    char digits[12];
    const char* const last = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return Put(out, end, std::string_view(digits, static_cast<std::size_t>(last - digits)));
}

} // namespace piece

// One piece of a Motif line: literal parts, texts and numbers (decimal, "-"
// when negative) joined with nothing between them, keeping the first 255
// characters. The line writer builds it in place, so writing a large layout
// allocates nothing.
template <class... Parts> class Piece {
  public:
    explicit Piece(const Parts&... parts) : parts_(parts...) {}

    std::size_t Capacity() const { return MaxTextLength; }
    char* WriteAt(char* out) const {
        const char* const end = out + MaxTextLength;
        std::apply([&](const auto&... part) { ((out = piece::Put(out, end, part)), ...); }, parts_);
        return out;
    }

  private:
    std::tuple<typename piece::Kept<Parts>::Type...> parts_;
};

// A Motif line: its pieces and literals, then CR LF whatever the platform.
template <class... Pieces> void WriteLine(LineWriter& out, const Pieces&... pieces) {
    out.Add(pieces..., "\r\n");
}

} // namespace vorlentia
