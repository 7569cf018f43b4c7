/*
 * Merges two hints into a hidden window's _NET_WM_STATE: it reads the atoms already there, appends
 * the absent ones and writes the whole list back. The read waits for the server's reply, while the
 * write is only queued and needs the flush at the end.
 */
#include "toolkit/TaskbarHint.h"

#include "toolkit/X11Window.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace tk {

void KeepOffTaskbar(QWidget& window)
{
    using x11::Atom;
    xcb_connection_t* connection = x11::Connection();
    if (!connection || window.isVisible())
        return;
    // winId creates the native window if there is none yet, so the property has something to sit
    // on before the first showing.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const std::array wanted{Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};

    // Qt keeps atoms it finds in the property when it adds its own at showing; keep theirs too.
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The length is in bytes and an atom takes four, so 8 bytes give two atoms.
            atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    // An atom the server did not give is left out, and one already listed is not added again, so a
    // second call changes nothing.
    for (const xcb_atom_t atom : wanted)
        if (atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

} // namespace tk
