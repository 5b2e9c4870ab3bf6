/*
 * Recomputes a control's box for a resized dialog by applying one rule to each axis separately, so
 * neither affects the other.
 */
#include "FollowAnchors.h"
#include <algorithm>

namespace vorlentia {

namespace {

struct Span {
    int Start = 0;
    int Length = 0;
};

// The quotient rounded toward minus infinity; the divisor is positive.
long long FloorDiv(long long dividend, long long divisor) {
    // Integer division truncates toward zero, so a negative remainder needs one less: -50 / 200
    // gives 0, corrected to -1.
    const long long quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

Span FollowAxis(Span span, bool nearSide, bool farSide, int area, int size) {
    // Keeps the divisor below from being zero.
    area = std::max(area, 1);
    const int grown = std::max(size, area) - area;
    if (nearSide && farSide)
        return {span.Start, span.Length + grown};
    if (nearSide)
        return span;
    if (farSide)
        return {span.Start + grown, span.Length};
    const long long twiceCentre = 2LL * span.Start + span.Length;
    // Adding area, half the divisor, rounds to nearest: start 10, length 20, area 100 and size 150
    // give (40 * 50 + 100) / 200 = 10, so the start becomes 20.
    const long long shift = FloorDiv(twiceCentre * grown + area, 2LL * area);
    return {span.Start + static_cast<int>(shift), span.Length};
}

} // namespace

ControlBox FollowAnchors(ControlBox box, Anchors anchors, ParentSize area, ParentSize size) {
    const Span across =
        FollowAxis({box.Left, box.Width}, anchors.Left, anchors.Right, area.Width, size.Width);
    const Span down =
        FollowAxis({box.Top, box.Height}, anchors.Top, anchors.Bottom, area.Height, size.Height);
    return {across.Start, down.Start, across.Length, down.Length};
}

} // namespace vorlentia
