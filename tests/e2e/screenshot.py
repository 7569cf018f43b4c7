"""Screenshots read from the X server, expected pictures read from files, and how far apart they are.

A screen is judged by the mean difference per colour channel (0 to 255) between a region of the
screenshot and the expected picture, over a grid of sample points, leaving out rectangles where
something else is drawn on top (buttons, texts, the moving figure).
"""

import ctypes
import subprocess

# Sample every third pixel both ways: about 80 000 points on a full page, enough to tell
# two pictures apart and quick enough to poll with.
STEP = 3


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XScreen:
    """Reads the root window's pixels straight from the X server. (xwd would do, but it blanks
    windows of other visuals, such as the menus' pop-ups.)"""

    ZPixmap = 2
    AllPlanes = 0xFFFFFFFF

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def grab(self, width, height):
        image = self.x11.XGetImage(self.display, self.root, 0, 0, width, height, self.AllPlanes, self.ZPixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            return Frame.from_ximage(image.contents)
        finally:
            self.x11.XDestroyImage(image)

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None


class Picture:
    """Packed 8-bit RGB pixels."""

    def __init__(self, width, height, rgb):
        if len(rgb) != width * height * 3:
            raise ValueError("pixel data does not match the size")
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def load(cls, path, size=None):
        """A picture file, optionally scaled to exactly size = (width, height)."""
        args = ["convert", path]
        if size:
            args += ["-resize", f"{size[0]}x{size[1]}!"]
        args += ["-alpha", "off", "-depth", "8", "rgb:-"]
        rgb = subprocess.run(args, check=True, capture_output=True).stdout
        if size is None:
            width, height = cls.size_of(path)
        else:
            width, height = size
        return cls(width, height, rgb)

    @staticmethod
    def size_of(path):
        out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
        width, height = out.stdout.split()
        return int(width), int(height)

    def row(self, y, x, width):
        start = (y * self.width + x) * 3
        return self.rgb[start:start + width * 3]

    def resized(self, width, height):
        """The picture smoothly scaled to exactly width x height."""
        rgb = subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-",
                              "-resize", f"{width}x{height}!", "-depth", "8", "rgb:-"],
                             input=self.rgb, check=True, capture_output=True).stdout
        return Picture(width, height, rgb)

    def save_png(self, path, palette=False):
        """Saves as PNG; with palette, in 256 dithered colours, half the size for the eye's
        purposes."""
        reduce = ["-dither", "FloydSteinberg", "-colors", "256"] if palette else []
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-", *reduce,
                        "-strip", "-define", "png:compression-level=9", ("PNG8:" if palette else "") + path],
                       input=self.rgb, check=True)


class Frame(Picture):
    """The whole X screen at one moment."""

    @classmethod
    def from_ximage(cls, image):
        width, height, stride = image.width, image.height, image.bits_per_pixel // 8
        if stride != 4:
            raise ValueError(f"cannot read a screenshot of {image.bits_per_pixel} bits per pixel")
        data = ctypes.string_at(image.data, image.bytes_per_line * height)
        if (image.byte_order == 0) == (image.red_mask == 0xFF0000):
            r, g, b = 2, 1, 0  # stored B, G, R, pad
        else:
            r, g, b = 1, 2, 3  # stored pad, R, G, B
        rgb = bytearray(width * height * 3)
        for y in range(height):
            line = data[y * image.bytes_per_line:y * image.bytes_per_line + width * 4]
            out = y * width * 3
            rgb[out:out + width * 3:3] = line[r::4]
            rgb[out + 1:out + width * 3:3] = line[g::4]
            rgb[out + 2:out + width * 3:3] = line[b::4]
        return cls(width, height, bytes(rgb))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, left, top, width, height):
        rows = [self.row(top + y, left, width) for y in range(height)]
        return Picture(width, height, b"".join(rows))


def _free_spans(y, left, right, exclude):
    """Parts of [left, right) in row y that no excluded rectangle covers."""
    spans = [(left, right)]
    for ex, ey, ew, eh in exclude:
        if not ey <= y < ey + eh:
            continue
        next_spans = []
        for a, b in spans:
            if ex > a:
                next_spans.append((a, min(b, ex)))
            if ex + ew < b:
                next_spans.append((max(a, ex + ew), b))
        spans = [(a, b) for a, b in next_spans if b > a]
    return spans


def mean_difference(frame, at, picture, rect=None, exclude=()):
    """Mean channel difference between picture's rect = (left, top, width, height) and the
    frame's pixels where that rect is drawn, the picture's top-left corner being at `at`.
    Excluded rectangles are in the picture's coordinates."""
    left, top, width, height = rect or (0, 0, picture.width, picture.height)
    ax, ay = at
    total = count = 0
    for y in range(top, top + height, STEP):
        for a, b in _free_spans(y, left, left + width, exclude):
            expected = picture.row(y, a, b - a)
            seen = frame.row(ay + y, ax + a, b - a)
            for channel in range(3):
                e = expected[channel::STEP * 3]
                s = seen[channel::STEP * 3]
                total += sum(map(abs, map(int.__sub__, e, s)))
                count += len(e)
    if count == 0:
        raise ValueError("nothing left to compare")
    return total / count
