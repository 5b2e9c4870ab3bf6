/*
 * Looks at an X display from outside the program under test: it lists windows, waits for them to
 * come and go, reads the clipboard and the pixels, and asks windows to close. The waiting methods
 * rest on VisibleWindows, which asks the server afresh at every call, and on Wait, which polls a
 * condition until it holds or throws with a list of what was shown. The Screen methods share one
 * connection, and requestor_, a 1 x 1 window that is never mapped, serves as clipboard owner and
 * receiver. Events are read only in ConvertClipboard; the rest works by requests and replies.
 */
#include "Screen.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <utility>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// A window may vanish between listing it and asking about it; that is no failure here.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

bool Contains(const std::vector<WindowId>& ids, WindowId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void WaitUntil(const std::function<bool()>& done, const std::string& what, Seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        // The deadline is looked at only after a failed check, so a condition that already holds
        // passes even with a timeout of 0.
        if (Clock::now() > deadline)
            throw std::runtime_error("timed out waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Screen::Screen(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_)
        throw std::runtime_error("cannot open display " + display);
    // Xlib's default handler ends the program on an error. The handler set here counts for the
    // whole process, not just this connection.
    XSetErrorHandler(IgnoreError);
    requestor_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, requestor_, PropertyChangeMask);
}

Screen::~Screen() {
    XCloseDisplay(display_);
}

// Reads at most 65536 units of four bytes, 256 KiB. A missing property, a vanished window and
// values not made of bytes (format 16 or 32) all give an empty string.
std::string Screen::Property(WindowId window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display_, name, False);
    if (XGetWindowProperty(display_, window, property, 0, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        !data)
        return {};
    std::string value(reinterpret_cast<char*>(data), format == 8 ? count : 0);
    XFree(data);
    return value;
}

std::vector<WindowId> Screen::ChildrenBottomFirst(WindowId parent) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<WindowId> ids;
    if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0)
        return ids;
    ids.assign(children, children + count);
    XFree(children);
    return ids;
}

std::vector<Rect> Screen::MappedChildren(WindowId parent) {
    std::vector<Rect> rects;
    for (const WindowId child : ChildrenBottomFirst(parent))
        if (const std::optional<Rect> rect = MappedGeometry(child))
            rects.push_back(*rect);
    return rects;
}

// Also accepts a mapped window with an unmapped ancestor, unlike VisibleWindows, which needs
// IsViewable. The position is relative to the parent, and the border counts on both sides: width
// 100 with border 2 gives 104.
std::optional<Rect> Screen::MappedGeometry(WindowId window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        attributes.map_state == IsUnmapped)
        return std::nullopt;
    const int border = 2 * attributes.border_width;
    return Rect{attributes.x, attributes.y, attributes.width + border, attributes.height + border};
}

std::vector<TopLevel> Screen::VisibleWindows() {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<TopLevel> windows;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.c_class != InputOutput)
            continue;
        const int border = 2 * attributes.border_width;
        const Rect frame{attributes.x, attributes.y, attributes.width + border,
                         attributes.height + border};
        // Stays the answer for a window that is itself a client, and for one with no viewable
        // client inside, such as a popup menu.
        TopLevel window{children[i],
                        Title(children[i]),
                        {attributes.x, attributes.y, attributes.width, attributes.height},
                        frame};
        // A window manager's frame: the client window inside it, which the window
        // manager marks with WM_STATE (its title may be empty, as the preview's is).
        if (!IsClient(children[i]))
            window = Framed(children[i]).value_or(window);
        windows.push_back(window);
    }
    XFree(children);
    return windows;
}

// Asks for none of the property's data: only its type matters, which is None when the property is
// absent.
bool Screen::IsClient(WindowId window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom state = XInternAtom(display_, "WM_STATE", False);
    if (XGetWindowProperty(display_, window, state, 0, 0, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success)
        return false;
    if (data)
        XFree(data);
    return type != None;
}

std::string Screen::Title(WindowId window) {
    const std::string title = Property(window, "_NET_WM_NAME");
    return title.empty() ? Property(window, "WM_NAME") : title;
}

// Looks one level down for the first viewable child with WM_STATE. Its position is translated to
// root coordinates, because its own x and y count from the frame: with no borders, a client at (4,
// 20) in a frame at (100, 50) is reported at (104, 70).
std::optional<TopLevel> Screen::Framed(WindowId frame) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<TopLevel> found;
    XWindowAttributes outer;
    if (!XGetWindowAttributes(display_, frame, &outer) ||
        !XQueryTree(display_, frame, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        int x = 0;
        int y = 0;
        Window child = 0;
        if (!IsClient(children[i]) || !XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable ||
            !XTranslateCoordinates(display_, children[i], root, 0, 0, &x, &y, &child))
            continue;
        const int border = 2 * outer.border_width;
        found = TopLevel{children[i],
                         Title(children[i]),
                         {x, y, attributes.width, attributes.height},
                         {outer.x, outer.y, outer.width + border, outer.height + border}};
    }
    XFree(children);
    return found;
}

// A timeout says what was on the screen, which is all a failed run in CI leaves behind.
void Screen::Wait(const std::function<bool()>& done, const std::string& what, Seconds timeout) {
    try {
        WaitUntil(done, what, timeout);
    } catch (const std::runtime_error& timedOut) {
        std::string shown;
        for (const TopLevel& window : VisibleWindows())
            shown += " \"" + window.title + "\" " + std::to_string(window.id) + " at " +
                     std::to_string(window.geometry.x) + "," + std::to_string(window.geometry.y) +
                     ";";
        throw std::runtime_error(std::string(timedOut.what()) + "; shown:" + shown + " focus on " +
                                 std::to_string(FocusedWindow()));
    }
}

std::vector<TopLevel> Screen::VisibleWindows(const std::string& title) {
    std::vector<TopLevel> windows = VisibleWindows();
    std::erase_if(windows, [&](const TopLevel& window) { return window.title != title; });
    return windows;
}

// Ids in known are passed over, so a second window with the same title can be told from the first.
// Windows are listed bottom first, so the lowest new one is returned.
TopLevel Screen::WaitForWindow(const std::string& title, const std::vector<WindowId>& known,
                               Seconds timeout) {
    TopLevel found;
    Wait(
        [&] {
            for (const TopLevel& window : VisibleWindows(title))
                if (!Contains(known, window.id)) {
                    found = window;
                    return true;
                }
            return false;
        },
        "a window titled \"" + title + "\"", timeout);
    return found;
}

TopLevel Screen::WaitForNewWindow(const std::vector<WindowId>& known, Seconds timeout) {
    TopLevel found;
    Wait(
        [&] {
            for (const TopLevel& window : VisibleWindows())
                if (!Contains(known, window.id)) {
                    found = window;
                    return true;
                }
            return false;
        },
        "a new window", timeout);
    return found;
}

// An unmapped window counts as gone too, since VisibleWindows leaves it out. Pass the id from a
// TopLevel: a frame holding a client is listed under the client's id, so the frame's own id would
// pass as gone at once.
void Screen::WaitUntilGone(WindowId window, Seconds timeout) {
    Wait(
        [&] {
            const std::vector<TopLevel> windows = VisibleWindows();
            return std::none_of(windows.begin(), windows.end(),
                                [&](const TopLevel& w) { return w.id == window; });
        },
        "a window to disappear", timeout);
}

// May also be None (0) or PointerRoot (1) instead of a real window.
WindowId Screen::FocusedWindow() {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    return focus;
}

std::string Screen::CopiedText(const std::function<void()>& copy, Seconds timeout) {
    // Owning the clipboard first tells the copy apart from whatever was there before.
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    XSetSelectionOwner(display_, clipboard, requestor_, CurrentTime);
    // The server must have handled the ownership request before copy runs; still buffered, it
    // could arrive later and take the clipboard back from the program.
    XSync(display_, False);
    copy();
    // Also ends when the clipboard is left without an owner; the conversion then finds no text and
    // the throw below follows.
    Wait([&] { return XGetSelectionOwner(display_, clipboard) != requestor_; },
         "the clipboard to change hands", timeout);
    std::optional<std::string> text = ConvertClipboard(timeout);
    if (!text)
        throw std::runtime_error("the clipboard holds no text");
    return *text;
}

// Asks the owner to store the text as UTF-8 in a property of requestor_, then waits for the
// SelectionNotify that says it is there. Other events, such as the PropertyNotify for that same
// property, are read and skipped. A refused conversion comes back with property None and gives
// nullopt.
std::optional<std::string> Screen::ConvertClipboard(Seconds timeout) {
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom target = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "E2E_CLIPBOARD", False);
    XConvertSelection(display_, clipboard, target, property, requestor_, CurrentTime);
    XFlush(display_);
    const auto deadline = Clock::now() + timeout;
    XEvent event;
    for (;;) {
        while (XPending(display_)) {
            XNextEvent(display_, &event);
            if (event.type != SelectionNotify)
                continue;
            if (event.xselection.property == None)
                return std::nullopt;
            return Property(requestor_, "E2E_CLIPBOARD");
        }
        if (Clock::now() > deadline)
            throw std::runtime_error("timed out waiting for the clipboard's text");
        pollfd readable{ConnectionNumber(display_), POLLIN, 0};
        poll(&readable, 1, 10);
    }
}

// Reads the root window, so whatever lies on top in the area is what gets captured. Pixels come
// row by row, (x, y) standing at y * width + x: in an area 10 wide, (3, 2) is entry 23.
std::vector<std::uint32_t> Screen::Pixels(const Rect& area) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x, area.y,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                              AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the screen's pixels");
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

// Done when two captures at least 50 ms apart are equal and hold more than one colour: an even
// area may be a window that is mapped but not yet drawn. An area that really has a single colour
// therefore runs into the timeout.
std::vector<std::uint32_t> Screen::PaintedPixels(const Rect& area, Seconds timeout) {
    std::vector<std::uint32_t> previous = Pixels(area);
    std::vector<std::uint32_t> current;
    Wait(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            current = Pixels(area);
            const bool painted = std::adjacent_find(current.begin(), current.end(),
                                                    std::not_equal_to<>()) != current.end();
            // exchange hands back the older capture for the comparison and stores the new one for
            // the next round.
            return std::exchange(previous, current) == current && painted;
        },
        "a window to be painted", timeout);
    return current;
}

// Sends the message a window manager sends when the user closes a window. The program may still
// refuse or ask first, so returning from here does not mean the window is gone; WaitUntilGone
// tells that.
void Screen::RequestClose(WindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

} // namespace e2e
