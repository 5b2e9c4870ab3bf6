#pragma once

namespace vorlentia {

// The sides of the dialog a widget keeps its distance to when the dialog is
// made larger than its layout area. Left and top alone keep every place as it
// was laid out; left and right stretch the widget between both sides, right
// alone moves it with that side, neither keeps its centre's relative place.
struct Anchors {
    bool Left = true;
    bool Top = true;
    bool Right = false;
    bool Bottom = false;

    bool operator==(const Anchors&) const = default;
};

inline constexpr Anchors DefaultAnchors{};

} // namespace vorlentia
