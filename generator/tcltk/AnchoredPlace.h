#pragma once
#include "preview/FollowAnchors.h"
#include <string>

namespace vorlentia {

// The options of Tk's `place` that keep a control laid out at `box` in the
// layout area where its anchors keep it as father is resized: a pixel offset
// from father's left or right side (-relx 1), a size grown with father's
// (-relwidth 1 and the difference), or, anchored to neither side, a relative
// place of its centre (-relx) less half its size; the same down. A centred
// control of an odd size has its centre taken half a pixel toward the near
// side, where the preview rounds its place up: it may stand a pixel off the
// preview's place up to twice the area's size, never more, and exactly at it
// at the area's size.
std::string AnchoredPlace(ControlBox box, Anchors anchors, ParentSize area);

} // namespace vorlentia
