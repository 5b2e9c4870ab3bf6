#pragma once
#include <cstdint>

namespace vorlentia {

// Layout geometry is signed 16-bit throughout: sums wrap around and every
// division truncates toward zero, so all arithmetic on it goes through here.
using Int16 = std::int16_t;

constexpr Int16 Wrap16(int value) {
    return static_cast<Int16>(value);
}
constexpr Int16 Add16(Int16 a, Int16 b) {
    return Wrap16(int{a} + int{b});
}
constexpr Int16 Sub16(Int16 a, Int16 b) {
    return Wrap16(int{a} - int{b});
}
// -32768 div -1 wraps to -32768 instead of overflowing.
constexpr Int16 Div16(Int16 a, Int16 b) {
    return Wrap16(int{a} / int{b});
}

} // namespace vorlentia
