#pragma once
#include <span>
#include <string_view>

namespace vorlentia {

// The names uil refuses as an object's name: keywords and built-in names.
std::span<const std::string_view> UilReservedNames();

} // namespace vorlentia
