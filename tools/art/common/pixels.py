"""Reads rendered pictures back for the check scripts: 8-bit RGB or RGBA PNG
(interlaced or not) decoded here, JPEG through djpeg."""
import struct
import subprocess
import zlib

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


class Raster:
    """Pixels as rows of bytes, channels bytes a pixel."""

    def __init__(self, width, height, channels, rows, interlaced=False):
        self.width, self.height, self.channels = width, height, channels
        self.rows = rows
        self.interlaced = interlaced

    def rgb(self, x, y):
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])

    def plane(self, channel):
        """One channel as rows of values, e.g. plane(3) for the alpha of RGBA."""
        return [row[channel::self.channels] for row in self.rows]


def _unfilter(raw, offset, rows, stride, bpp):
    """Undoes the per-row filters of one (sub)image; returns its rows and the offset after it."""
    out = []
    prev = bytearray(stride)
    for _ in range(rows):
        kind, line = raw[offset], bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(line)
        prev = line
    return out, offset


def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', chunk)
        elif kind == b'IDAT':
            idat += chunk
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f'bit depth {depth}, colour type {colour}: not 8-bit RGB or RGBA')
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    if not interlace:
        rows, _ = _unfilter(raw, 0, height, width * channels, channels)
        return Raster(width, height, channels, rows)
    rows = [bytearray(width * channels) for _ in range(height)]
    offset = 0
    for x0, y0, dx, dy in ADAM7:
        xs, ys = range(x0, width, dx), range(y0, height, dy)
        if not xs or not ys:
            continue
        lines, offset = _unfilter(raw, offset, len(ys), len(xs) * channels, channels)
        for y, line in zip(ys, lines):
            row = rows[y]
            for k, x in enumerate(xs):
                row[x * channels:(x + 1) * channels] = line[k * channels:(k + 1) * channels]
    return Raster(width, height, channels, rows, True)


def read_jpeg(path):
    ppm = subprocess.run(['djpeg', '-pnm', path], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    if fields[0] != b'P6':
        raise ValueError(f'{path}: not a colour picture')
    width, height = int(fields[1]), int(fields[2])
    data = ppm[pos + 1:]
    stride = width * 3
    return Raster(width, height, 3, [data[y * stride:(y + 1) * stride] for y in range(height)])
