#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorlentia {

// The file header and the Windows information header: as much of a bitmap file
// as BitmapBytes looks at.
inline constexpr std::size_t BitmapHeaderSize = 14 + 40;

// The most bytes a widget bitmap can take up, judged from the start of its file
// (at most BitmapHeaderSize bytes are read; a file may be shorter): 0 for a broken
// header or a picture more than 4096 pixels on a side.
std::int64_t BitmapBytes(std::span<const unsigned char> start);

} // namespace vorlentia
