/*
 * Binds é to a single keycode of the named X server, looking from the highest code down for a row
 * of NoSymbol entries in the keyboard map.
 */
#include "Keymap.h"
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <stdexcept>

void GiveEacuteAKey(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        throw std::runtime_error("cannot open " + displayName);
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perCode);
    int spare = last;
    while (spare > first &&
           !std::all_of(map + (spare - first) * perCode, map + (spare - first + 1) * perCode,
                        [](KeySym sym) { return sym == NoSymbol; }))
        --spare;
    XFree(map);
    KeySym eacute = XK_eacute;
    XChangeKeyboardMapping(display, spare, 1, &eacute, 1);
    // Waits until the server has processed the request, so the new mapping is in force on return.
    XSync(display, False);
    XCloseDisplay(display);
}
