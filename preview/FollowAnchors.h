#pragma once
#include "model/Anchors.h"
#include "model/ParentSize.h"

namespace vorlentia {

// A control's place and size in its dialog's client area.
struct ControlBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const ControlBox&) const = default;
};

// Where a control laid out at `box` in a dialog of the layout area's size
// stands when the dialog is `size`: anchored to both sides of an axis it keeps
// both distances and stretches, to the far side alone it keeps its distance to
// that side, to neither it keeps its centre's relative place, to the near side
// alone it stays. Below the layout area's size a side counts as the area's, so
// every control keeps its laid-out place and the dialog scrolls to reach it.
// A centred control's left (or top) is rounded to the nearest pixel, a half
// up: its centre moves by (2 left + width) (size - area) / (2 area).
ControlBox FollowAnchors(ControlBox box, Anchors anchors, ParentSize area, ParentSize size);

} // namespace vorlentia
