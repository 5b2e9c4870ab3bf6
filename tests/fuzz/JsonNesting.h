#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace vorlentia {

// The deepest nesting of [ and { outside strings, or 0 when they do not balance:
// how deep a well-formed JSON text goes, found without parsing it.
std::size_t BalancedDepth(std::string_view text);

// The text with one of its bracketed values (chosen by `random`) put inside
// up to 256 more pairs of [ ], as long as it stays within `maxSize` bytes; the text
// unchanged when it has no bracketed value outside strings.
std::string NestDeeper(std::string_view text, std::size_t maxSize, std::minstd_rand& random);

} // namespace vorlentia
