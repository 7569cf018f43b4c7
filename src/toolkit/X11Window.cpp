/*
 * Talks to the X server over the connection Qt already holds. The queries take one path: get the
 * connection, send a request, wait for its reply, check the reply's shape and convert it, giving
 * up with an empty answer when a step fails. Setting a property waits for no reply of its own, so
 * that request is flushed instead.
 */
#include "toolkit/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tk::x11 {

namespace {

// xcb hands out replies allocated with malloc, and the caller owns them, so they go back through
// free and not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

xcb_connection_t* Connection()
{
    // qGuiApp is null before the application object exists, and the interface is null on another
    // platform; both end as a null connection.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means that the
    // request failed, not that the name is unknown.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool WindowManagerAnnouncesFrames()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The last argument counts 32-bit units, so at most 1024 atoms are read.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, screen->root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const xcb_atom_t* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, Atom(connection, "_NET_FRAME_EXTENTS")) != end;
}

std::optional<QMargins> FrameExtents(const QWidget& window)
{
    xcb_connection_t* connection = Connection();
    // The test for a created window comes before winId, which would otherwise create the native
    // window merely because someone asked.
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The program has one connection for its whole run.
    static const xcb_atom_t extentsAtom = Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    // Four 32-bit numbers make 16 bytes; with any other length the indices below could run past
    // the data.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // left, right, top, bottom
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the crossed indices: 1, 2, 30, 4 in the
    // property becomes left 1, top 30, right 2, bottom 4.
    const QMargins extents{int(v[0]), int(v[2]), int(v[1]), int(v[3])};
    return extents.isNull() ? std::nullopt : std::optional(extents);
}

std::optional<QPoint> ClientOrigin(const QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The window's own point (0, 0), expressed in the root window's coordinates, is the corner of
    // the client area without the frame.
    const xcb_translate_coordinates_cookie_t cookie = xcb_translate_coordinates(connection, id, screen->root, 0, 0);
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr));
    return reply ? std::optional(QPoint(reply->dst_x, reply->dst_y)) : std::nullopt;
}

void SetTextProperty(QWidget& window, const char* name, const QString& text)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const QByteArray utf8 = text.toUtf8();
    // Format 8 counts bytes, so the size is that of the UTF-8 form: "Zpět" has four letters but a
    // size of 5. winId creates the native window here if needed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, name), Atom(connection, "UTF8_STRING"), 8, uint32_t(utf8.size()),
                        utf8.constData());
    xcb_flush(connection);
}

} // namespace tk::x11
