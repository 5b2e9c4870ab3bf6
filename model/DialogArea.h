#pragma once

namespace vorlentia {

// Each side of the dialog area is 1 to this many pixels, in the editor and in a
// layout file. A side of 0 leaves no window to see. An X window holds at most
// 32767 pixels a side, of which the main window needs about 100 in height for
// its menu bar and panel, but an area of 8192 x 8192 already costs the editor
// about 300 MB; the largest screens are 7680 x 4320.
inline constexpr int MaxDialogSide = 8192;

} // namespace vorlentia
