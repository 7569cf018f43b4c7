#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <optional>

class QWidget;

// What the X server and the window manager know of a top-level window, asked directly: Qt
// keeps its own copies, which it refreshes only on some events. Everything answers nothing
// off X11 (the offscreen platform answers as X11 too, without a connection).
namespace tk::x11 {

xcb_connection_t* Connection();
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

// Whether a window manager runs that announces the frames it puts around windows.
bool WindowManagerAnnouncesFrames();

// The frame the window manager has put around the window (_NET_FRAME_EXTENTS), in device
// pixels; none before it has framed the window, or when it announces no frame.
std::optional<QMargins> FrameExtents(const QWidget& window);

// Where the window's client area starts on the screen, in device pixels.
std::optional<QPoint> ClientOrigin(const QWidget& window);

// Sets a text property in UTF-8, such as _NET_WM_NAME.
void SetTextProperty(QWidget& window, const char* name, const QString& text);

} // namespace tk::x11
