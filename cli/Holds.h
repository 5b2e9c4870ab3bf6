#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// Whether the file at `path` holds exactly `text`, read no further than the
// size of `text`: not when there is no such file or it is no regular file (a
// FIFO or a device keeps nothing to compare). One that cannot be read throws
// std::runtime_error naming it.
bool Holds(const std::string& path, std::string_view text);

} // namespace vorlentia
