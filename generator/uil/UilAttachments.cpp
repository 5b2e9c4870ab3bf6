#include "UilAttachments.h"
#include <algorithm>
#include <numeric>
#include <string_view>

namespace vorlentia {

namespace {

struct Axis {
    std::string_view Near;
    std::string_view Far;
};

constexpr Axis Across{"left", "right"};
constexpr Axis Down{"top", "bottom"};

void Attach(LineWriter& out, std::string_view side, std::string_view how) {
    out.Line("        XmN", side, "Attachment = ", how, ";");
}

void Offset(LineWriter& out, std::string_view side, long long offset) {
    out.Line("        XmN", side, "Offset = ", offset, ";");
}

// One axis of a widget laid out at start, length in an area of that size;
// `scale` turns a tenth of a pixel of that size into positions of the fraction
// base.
void WriteAxis(LineWriter& out, Axis axis, bool nearSide, bool farSide, int start, int length,
               int size, long long scale) {
    if (nearSide) {
        Attach(out, axis.Near, "XmATTACH_FORM");
        Offset(out, axis.Near, start);
    }
    if (farSide) {
        Attach(out, axis.Far, "XmATTACH_FORM");
        Offset(out, axis.Far, static_cast<long long>(size) - start - length);
    }
    if (nearSide || farSide)
        return;
    // The form rounds a position to the nearest pixel in floating point, where
    // the preview takes the left of a centre at (2 start + length) / (2 size)
    // rounded, a half up: for an even length the centre is taken a tenth of a
    // pixel further at the area's size, for an odd one, whose half pixel the
    // preview drops, a fifth nearer. Either lands on the preview's pixel at the
    // area's size, 1.5 and 2 times it, clear of a half the floats could tip;
    // at other sizes a centred widget may stand a pixel off.
    const long long tenths = 5 * (2LL * start + length) + (length % 2 == 0 ? 1 : -2);
    Attach(out, axis.Near, "XmATTACH_POSITION");
    out.Line("        XmN", axis.Near, "Position = ", tenths * scale, ";");
    Offset(out, axis.Near, -(length / 2));
}

// An X window is at least one pixel each way, and so is the area.
ParentSize Covered(ParentSize area) {
    return {std::max(area.Width, 1), std::max(area.Height, 1)};
}

} // namespace

bool HasAnchors(const WidgetList& widgets) {
    return std::ranges::any_of(
        widgets.All(), [](const Build& widget) { return widget.Anchored != DefaultAnchors; });
}

int FractionBase(ParentSize area) {
    area = Covered(area);
    return 10 * std::lcm(area.Width, area.Height);
}

void WriteAttachments(LineWriter& out, const Build& widget, ParentSize area) {
    area = Covered(area);
    const Anchors& sides = widget.Anchored;
    const int base = FractionBase(area);
    WriteAxis(out, Across, sides.Left, sides.Right, widget.Left, widget.Width, area.Width,
              base / (10 * area.Width));
    WriteAxis(out, Down, sides.Top, sides.Bottom, widget.Top, widget.Height, area.Height,
              base / (10 * area.Height));
}

} // namespace vorlentia
