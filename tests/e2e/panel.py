"""A desktop panel along the bottom of the screen: a dock window that reserves its height with a
strut (_NET_WM_STRUT_PARTIAL), as a taskbar does, so the window manager leaves that strip out of
the usable area (_NET_WORKAREA). Made through libX11 itself, like the screenshots."""

import ctypes

from xsession import poll

XA_ATOM = 4
XA_CARDINAL = 6
PROP_MODE_REPLACE = 0


class Panel:
    def __init__(self, x, height):
        self.x = x
        lib = self.x11 = ctypes.CDLL("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XCreateSimpleWindow.restype = ctypes.c_ulong
        lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                            ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                            ctypes.c_ulong]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        lib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]

        self.display = lib.XOpenDisplay(x.display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {x.display}")
        width, screen_height = x.size
        root = lib.XDefaultRootWindow(self.display)
        self.window = lib.XCreateSimpleWindow(self.display, root, 0, screen_height - height, width, height, 0, 0, 0)
        self._set(b"_NET_WM_WINDOW_TYPE", XA_ATOM, [self._atom(b"_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom, then the start and end of each along its edge
        self._set(b"_NET_WM_STRUT_PARTIAL", XA_CARDINAL, [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
        self._set(b"_NET_WM_STRUT", XA_CARDINAL, [0, 0, 0, height])
        lib.XMapWindow(self.display, self.window)
        lib.XSync(self.display, 0)
        def reserved():
            if x.work_area()[3] == screen_height - height:
                return True
            # Mapped again, in case the window manager was still starting up the first time.
            lib.XUnmapWindow(self.display, self.window)
            lib.XMapWindow(self.display, self.window)
            lib.XSync(self.display, 0)
            return False

        poll(reserved, 10, interval=0.5, what="the panel's strut to be reserved")

    def _atom(self, name):
        return self.x11.XInternAtom(self.display, name, 0)

    def _set(self, name, kind, values):
        # Format 32 properties are arrays of C longs.
        data = (ctypes.c_long * len(values))(*values)
        self.x11.XChangeProperty(self.display, self.window, self._atom(name), kind, 32, PROP_MODE_REPLACE,
                                 data, len(values))

    def close(self):
        if self.display:
            self.x11.XDestroyWindow(self.display, self.window)
            self.x11.XCloseDisplay(self.display)
            self.display = None
