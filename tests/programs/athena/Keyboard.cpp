/*
 * Searches the server's keycodes from the highest down for one whose keysyms are all NoSymbol and
 * binds é and É to it, throwing when the display does not open or no code is free.
 */
#include "Keyboard.h"
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stdexcept>

namespace vorlentia {

void MapEAcute(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        throw std::runtime_error("cannot open " + display);
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(connection, &first, &last);
    KeySym* map = XGetKeyboardMapping(connection, KeyCode(first), last - first + 1, &perKey);
    int free = -1;
    for (int code = last; code >= first && free < 0; --code) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i)
            empty = empty && map[(code - first) * perKey + i] == NoSymbol;
        if (empty)
            free = code;
    }
    XFree(map);
    if (free < 0)
        throw std::runtime_error("no free key on " + display);
    KeySym symbols[] = {XK_eacute, XK_Eacute};
    // Two keysyms for the one keycode: the first is typed plain, the second with Shift.
    XChangeKeyboardMapping(connection, free, 2, symbols, 1);
    XCloseDisplay(connection);
}

} // namespace vorlentia
