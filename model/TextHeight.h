#pragma once

namespace vorlentia {

// The canvas text height: one line of the editor's canvas font, the system font
// at 10 points, which is 11 pixels at 72 dots an inch and 15 at 96. A line under
// 4 pixels would need a screen of under 26 dots an inch, and one over 255 one of
// some 1600; item lists hold Height / textHeight items, so the least height is
// what bounds a generated program's size per widget. The editor keeps its measure
// within the range a layout file may hold, so what it saves it can open again.
inline constexpr int MinTextHeight = 4;
inline constexpr int MaxTextHeight = 255;

} // namespace vorlentia
