#include "EmptyCaption.h"
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace vorlentia {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void SetEmpty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
              xcb_atom_t type) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8, 0, nullptr);
}

} // namespace

// Both the old and the extended window manager name: a window manager shows
// the latter where it is set, and Qt sets it to the application's name.
void GiveEmptyCaption(QWindow& window) {
    // The offscreen platform offers the interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    SetEmpty(connection, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    SetEmpty(connection, id, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
    xcb_flush(connection);
}

} // namespace vorlentia
