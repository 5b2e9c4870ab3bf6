#pragma once
#include "fileio/OutputFile.h"
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vorlentia {

// A part written in a form of its own (a text as a C or Tcl string, say): at
// most Capacity() characters, written at `out` by WriteAt, which returns the
// end of what it wrote.
template <class Part>
concept FormattedPart = requires(const Part& part, char* out) {
    { part.Capacity() } -> std::convertible_to<std::size_t>;
    { part.WriteAt(out) } -> std::same_as<char*>;
};

// Builds a file's text in place from its parts (literals, texts, decimal
// numbers and formatted parts, joined with nothing between them) and hands it
// to the file uncut in chunks larger than the file's own buffer, which the
// file then writes out as they stand. The parts of one Add are checked against
// the room left once, by the most they can take together, so a large layout
// allocates nothing per line, tests little per part, and no part overruns.
class LineWriter {
  public:
    explicit LineWriter(OutputFile& file) : file_(file) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    template <class... Parts> void Add(const Parts&... parts) {
        if (MakeRoom((MostOf(parts) + ... + std::size_t{0})))
            (Put(parts), ...);
        else
            (Append(parts), ...);
        if (size_ >= ChunkSize)
            Flush();
    }
    // The parts and a line end (LF).
    template <class... Parts> void Line(const Parts&... parts) { Add(parts..., "\n"); }
    // Hands what is left to the file; the caller does so once at the end.
    void Flush() {
        file_.WriteBytes({chars_.get(), size_});
        size_ = 0;
    }

  private:
    static constexpr std::size_t ChunkSize = 128 * 1024;
    // A chunk is handed over once it reaches ChunkSize; the room beyond it
    // takes the line under way.
    static constexpr std::size_t Capacity = ChunkSize + 8 * 1024;

    // Room for `size` more characters, handing the chunk over first if need be.
    bool MakeRoom(std::size_t size) {
        if (size_ + size > Capacity)
            Flush();
        return size <= Capacity;
    }

    static constexpr std::size_t MostDigits = 11; // "-2147483648"

    // The most characters a part can take.
    template <std::size_t Size> static constexpr std::size_t MostOf(const char (&)[Size]) {
        return Size - 1;
    }
    static std::size_t MostOf(std::string_view part) { return part.size(); }
    static std::size_t MostOf(const std::string& part) { return part.size(); }
    static constexpr std::size_t MostOf(int) { return MostDigits; }
    template <FormattedPart Part> static std::size_t MostOf(const Part& part) {
        return part.Capacity();
    }

    // A part written where there is room for it. A literal's length is known
    // here, so it copies without a library call.
    template <std::size_t Size> void Put(const char (&literal)[Size]) {
        Put(std::string_view(literal, Size - 1));
    }
    void Put(std::string_view part) {
        std::memcpy(chars_.get() + size_, part.data(), part.size());
        size_ += part.size();
    }
    void Put(const std::string& part) { Put(std::string_view(part)); }
    // Bounded by the room the number was given, not the buffer's end, so the
    // compiler sees the parts after it land inside the buffer too.
    void Put(int number) {
        char* const at = chars_.get() + size_;
        size_ = End(std::to_chars(at, at + MostDigits, number).ptr);
    }
    template <FormattedPart Part> void Put(const Part& part) {
        size_ = End(part.WriteAt(chars_.get() + size_));
    }

    // The parts of an Add too large to share the room, each checked on its own.
    template <std::size_t Size> void Append(const char (&literal)[Size]) {
        Append(std::string_view(literal, Size - 1));
    }
    void Append(std::string_view part) {
        if (MakeRoom(part.size()))
            Put(part);
        else
            file_.WriteBytes(part);
    }
    void Append(const std::string& part) { Append(std::string_view(part)); }
    void Append(int number) {
        MakeRoom(MostDigits);
        Put(number);
    }
    template <FormattedPart Part> void Append(const Part& part) {
        const std::size_t capacity = part.Capacity();
        if (MakeRoom(capacity)) {
            Put(part);
            return;
        }
        std::string scratch(capacity, '\0');
        file_.WriteBytes({scratch.data(),
                          static_cast<std::size_t>(part.WriteAt(scratch.data()) - scratch.data())});
    }

    std::size_t End(const char* end) const { return static_cast<std::size_t>(end - chars_.get()); }

    OutputFile& file_;
    std::unique_ptr<char[]> chars_ = std::make_unique_for_overwrite<char[]>(Capacity);
    std::size_t size_ = 0;
};

} // namespace vorlentia
