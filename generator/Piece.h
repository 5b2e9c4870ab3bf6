#pragma once
#include "OutputFile.h"
#include <string>
#include <string_view>

namespace vorlentia {

// Joins literal parts and values into one piece, with nothing between them.
template <class... Parts> std::string Join(const Parts&... parts) {
    const std::string_view views[] = {std::string_view(parts)...};
    std::size_t size = 0;
    for (std::string_view view : views)
        size += view.size();
    std::string piece;
    piece.reserve(size);
    for (std::string_view view : views)
        piece += view;
    return piece;
}

// A line made of one piece.
inline void WriteLine(OutputFile& file, std::string_view piece) {
    file.Write(piece);
    file.EndLine();
}

} // namespace vorlentia
