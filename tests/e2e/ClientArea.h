#pragma once

namespace e2e {

// The designed client area below the menu bar; the main window opens at this size, so
// the window's height less this is the menu bar's, whatever its font.
inline constexpr int ClientHeight = 299;
// Where the canvas's top-left pixel lies in the client area: CreationArea lies below
// Panel1, and the canvas inside it at (1, 1).
inline constexpr int CanvasLeft = 0 + 1;
inline constexpr int CanvasTop = 81 + 1;

} // namespace e2e
