#include "BitmapHeader.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace vorlentia {

namespace {

// A widget bitmap is a small picture; a larger one is refused before its pixels are read,
// and one this size stays below Qt's own allocation limit, which would log a warning.
constexpr std::int64_t MaxSide = 4096;
// The file header and the Windows information header; the older OS/2 one is shorter.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t WindowsHeaderSize = 40;
constexpr std::size_t Os2HeaderSize = 12;
// Headers, colour masks and palette come before the pixels, well within this.
constexpr std::int64_t MaxPixelOffset = 64 * 1024;

// The start of the file, as far as it reaches; what lies beyond its end reads as zero.
struct Header {
    std::array<unsigned char, BitmapHeaderSize> bytes{};
    std::size_t size = 0;

    std::uint32_t Unsigned16(std::size_t at) const { return bytes[at] | (bytes[at + 1] << 8); }
    std::uint32_t Unsigned32(std::size_t at) const {
        return Unsigned16(at) | (Unsigned16(at + 2) << 16);
    }
};

} // namespace

std::int64_t BitmapBytes(std::span<const unsigned char> start) {
    Header header;
    header.size = std::min(start.size(), header.bytes.size());
    std::copy_n(start.begin(), header.size, header.bytes.begin());
    if (header.size < FileHeaderSize + Os2HeaderSize || header.bytes[0] != 'B' ||
        header.bytes[1] != 'M')
        return 0;
    const std::int64_t pixelOffset = header.Unsigned32(10);
    const std::uint32_t infoSize = header.Unsigned32(14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (infoSize == Os2HeaderSize) {
        width = header.Unsigned16(18);
        height = header.Unsigned16(20);
    } else if (infoSize >= WindowsHeaderSize && header.size == header.bytes.size()) {
        width = static_cast<std::int32_t>(header.Unsigned32(18));
        // A negative height marks rows stored top to bottom.
        height = std::abs(std::int64_t(static_cast<std::int32_t>(header.Unsigned32(22))));
    }
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        pixelOffset > MaxPixelOffset)
        return 0;
    // No encoding spends more than four bytes on a pixel, row ends included.
    return pixelOffset + (width + 1) * height * 4;
}

} // namespace vorlentia
