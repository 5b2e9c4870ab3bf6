#pragma once
#include "Process.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace e2e {

using WindowId = unsigned long;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

struct TopLevel {
    WindowId id = 0;
    std::string title;
    Rect geometry; // on the screen; without a window manager there is no frame around it
    Rect frame;    // the outer edges of the window manager's frame, or the geometry without one
};

// What a user sees of the X screen: the mapped top-level windows with their titles and
// places, the pixels, the clipboard; and the polite close request that a frame's close
// box sends. Everything goes through the X server, nothing through the program.
class Screen {
  public:
    explicit Screen(const std::string& display);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // The mapped top-level windows, bottom of the stack first.
    std::vector<TopLevel> VisibleWindows();
    std::vector<TopLevel> VisibleWindows(const std::string& title);
    // Waits for a mapped window with exactly this title that is not among `known`.
    TopLevel WaitForWindow(const std::string& title, const std::vector<WindowId>& known = {},
                           Seconds timeout = Seconds(20));
    // Waits for a mapped window, whatever its title, that is not among `known`.
    TopLevel WaitForNewWindow(const std::vector<WindowId>& known, Seconds timeout = Seconds(20));
    void WaitUntilGone(WindowId window, Seconds timeout = Seconds(20));
    // A window's child windows in their stacking order, bottom first.
    std::vector<WindowId> ChildrenBottomFirst(WindowId parent);
    // The outer rectangles (border included) of a window's mapped children, in their
    // parent, bottom first.
    std::vector<Rect> MappedChildren(WindowId parent);
    // A mapped window's outer rectangle in its parent; none for an unmapped one.
    std::optional<Rect> MappedGeometry(WindowId window);
    // The window that has the keyboard focus; the root window or none when no window has it.
    WindowId FocusedWindow();

    // The text that `copy` puts on the clipboard; `copy` is the user's action (Ctrl+C).
    std::string CopiedText(const std::function<void()>& copy, Seconds timeout = Seconds(20));

    // The screen's pixels of a rectangle, as 0xRRGGBB, row by row.
    std::vector<std::uint32_t> Pixels(const Rect& area);
    // The pixels of a window once it is painted: it shows more than one colour (a window
    // not painted yet is all black or all its background) and two reads in a row, a
    // moment apart, agree.
    std::vector<std::uint32_t> PaintedPixels(const Rect& area, Seconds timeout = Seconds(20));

    // Sends WM_DELETE_WINDOW, as a window manager does when the close box is clicked.
    void RequestClose(WindowId window);

  private:
    // WaitUntil, with what the screen shows in the timeout's message.
    void Wait(const std::function<bool()>& done, const std::string& what, Seconds timeout);
    std::string Property(WindowId window, const char* name);
    std::string Title(WindowId window);
    bool IsClient(WindowId window);
    std::optional<TopLevel> Framed(WindowId frame);
    std::optional<std::string> ConvertClipboard(Seconds timeout);

    _XDisplay* display_;
    WindowId requestor_; // our own unmapped window, owner and receiver of clipboard transfers
};

// Polls `done` until it is true; throws with `what` when the timeout passes first.
void WaitUntil(const std::function<bool()>& done, const std::string& what,
               Seconds timeout = Seconds(20));

} // namespace e2e
