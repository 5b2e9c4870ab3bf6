// Any bytes as a widget bitmap file. The header check never lets through more
// than a widget bitmap can take up, so what is allocated for the pixels stays
// bounded whatever the file says.
#include "Check.h"
#include "fileio/BitmapHeader.h"
#include <cstddef>
#include <cstdint>

using namespace vorlentia;

namespace {

// 4096 x 4096 pixels, four bytes each with one more pixel's worth per row, after
// 64 KiB of headers and palette.
constexpr std::int64_t MostBytes = 64 * 1024 + std::int64_t{4097} * 4096 * 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int64_t bytes = BitmapBytes({data, size});
    Check(bytes >= 0 && bytes <= MostBytes, "a bitmap passed takes at most 4096 x 4096 pixels");
    Check(bytes == 0 || (size >= 2 && data[0] == 'B' && data[1] == 'M'),
          "a bitmap passed starts with BM");
    return 0;
}
