#pragma once
#include <cstdint>

namespace vorlentia {

// One key or button of a mouse event's shift state.
enum class ShiftKey : std::uint8_t {
    Shift = 1 << 0,
    Alt = 1 << 1,
    Ctrl = 1 << 2,
    Left = 1 << 3,
    Right = 1 << 4,
    Middle = 1 << 5,
    Double = 1 << 6, // the press is the second one of a double click
};

// The keys and buttons held at a mouse event. At a press the pressed button
// is already in the set.
class ShiftState {
  public:
    constexpr ShiftState() = default;
    constexpr ShiftState(ShiftKey key) : bits_(static_cast<std::uint8_t>(key)) {}

    constexpr bool Has(ShiftKey key) const { return (bits_ & static_cast<std::uint8_t>(key)) != 0; }
    constexpr ShiftState operator|(ShiftState other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool operator==(const ShiftState&) const = default;

  private:
    static constexpr ShiftState FromBits(int bits) {
        ShiftState state;
        state.bits_ = static_cast<std::uint8_t>(bits);
        return state;
    }

    std::uint8_t bits_ = 0;
};

constexpr ShiftState operator|(ShiftKey a, ShiftKey b) {
    return ShiftState(a) | ShiftState(b);
}

} // namespace vorlentia
