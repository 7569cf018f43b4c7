"""Screenshots read from the X server, expected pictures read from files, and how far apart they are.

A screen is judged by the mean difference per colour channel (0 to 255) between a region of the
screenshot and the expected picture, over a grid of sample points, leaving out rectangles where
something else is drawn on top (buttons, texts, the moving figure).
"""

import struct
import subprocess

# Sample every third pixel both ways: about 80 000 points on a full page, enough to tell
# two pictures apart and quick enough to poll with.
STEP = 3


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

    def save_png(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-",
                        "-strip", "-define", "png:compression-level=9", path],
                       input=self.rgb, check=True)


class Frame(Picture):
    """The whole X screen at one moment."""

    @classmethod
    def from_xwd(cls, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        red_mask, ncolors = fields[14], fields[19]
        # With several visuals on the screen xwd packs three bytes a pixel into lines as long
        # as four-byte ones would be.
        stride = bits_per_pixel // 8
        if bits_per_pixel not in (24, 32) or bytes_per_line < width * stride:
            raise ValueError(f"cannot read a screenshot of {bits_per_pixel} bits per pixel")
        pixels = memoryview(data)[header_size + ncolors * 12:]
        if (byte_order == 0) == (red_mask == 0xFF0000):
            r, g, b = 2, 1, 0  # stored B, G, R (, pad)
        else:
            r, g, b = stride - 3, stride - 2, stride - 1  # stored (pad,) R, G, B
        rgb = bytearray(width * height * 3)
        for y in range(height):
            line = pixels[y * bytes_per_line:y * bytes_per_line + width * stride]
            out = y * width * 3
            rgb[out:out + width * 3:3] = line[r::stride]
            rgb[out + 1:out + width * 3:3] = line[g::stride]
            rgb[out + 2:out + width * 3:3] = line[b::stride]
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
