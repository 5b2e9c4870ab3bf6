#include "AnchoredPlace.h"
#include <algorithm>
#include <charconv>

namespace vorlentia {

namespace {

struct Axis {
    std::string_view Relative;
    std::string_view Offset;
    std::string_view RelativeSize;
    std::string_view Size;
};

constexpr Axis Across{"-relx", "-x", "-relwidth", "-width"};
constexpr Axis Down{"-rely", "-y", "-relheight", "-height"};

long long FloorDiv(long long dividend, long long divisor) {
    const long long quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

// The shortest decimal that reads back as the same double.
std::string Fraction(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

void AppendOption(std::string& out, std::string_view option, const std::string& value) {
    out += ' ';
    out += option;
    out += ' ';
    out += value;
}

// The place, then the size of one axis.
void AppendAxis(std::string& out, std::string& sizes, const Axis& axis, int start, int length,
                bool nearSide, bool farSide, int area) {
    area = std::max(area, 1);
    if (nearSide && farSide) {
        AppendOption(out, axis.Offset, std::to_string(start));
        AppendOption(sizes, axis.RelativeSize, "1");
        AppendOption(sizes, axis.Size, std::to_string(length - area));
        return;
    }
    AppendOption(sizes, axis.Size, std::to_string(length));
    if (nearSide) {
        AppendOption(out, axis.Offset, std::to_string(start));
    } else if (farSide) {
        AppendOption(out, axis.Relative, "1");
        AppendOption(out, axis.Offset, std::to_string(start - area));
    } else {
        // The centre of an odd length taken a half pixel to the left, so that at
        // the layout area's size the place is a whole number, not a half that
        // Tk's rounding of a decimal fraction may take either way.
        const int half = static_cast<int>(FloorDiv(length, 2));
        AppendOption(out, axis.Relative, Fraction(double(start + half) / area));
        AppendOption(out, axis.Offset, std::to_string(-half));
    }
}

} // namespace

std::string AnchoredPlace(ControlBox box, Anchors anchors, ParentSize area) {
    std::string places;
    std::string sizes;
    AppendAxis(places, sizes, Across, box.Left, box.Width, anchors.Left, anchors.Right, area.Width);
    AppendAxis(places, sizes, Down, box.Top, box.Height, anchors.Top, anchors.Bottom, area.Height);
    return places + sizes;
}

} // namespace vorlentia
