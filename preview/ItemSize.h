#pragma once

namespace vorlentia {

// Check-box and radio-button items keep the size of a new control: the
// preview gives them a place but no size. Outputs give their items the same.
struct ItemSize {
    int Width = 0;
    int Height = 0;
};
inline constexpr ItemSize CheckBoxItemSize{97, 17};
inline constexpr ItemSize RadioButtonItemSize{113, 17};

} // namespace vorlentia
