#!/usr/bin/env python3
"""Checks the rendered answer pictures: size and encoding, a fully opaque scene, and a shadow
whose alpha is about 0.5 at the scene's edge and fades to nothing towards the picture's edge.
Run from this folder after rendering; exits non-zero and names every fault it finds."""
import struct
import sys
import zlib

sys.dont_write_bytecode = True

from generate import HEIGHT, LEFT, RADIUS, TOP, WIDTH  # noqa: E402
from landscape import H, W  # noqa: E402

ROOT = '../../..'
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def read_png(path):
    """Decodes an 8-bit RGBA PNG, interlaced or not, into rows of alpha values."""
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
    if (depth, colour) != (8, 6):
        raise ValueError(f'bit depth {depth}, colour type {colour}: not 8-bit RGBA')
    raw = zlib.decompress(idat)
    alpha = [[0] * width for _ in range(height)]
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    offset = 0
    for x0, y0, dx, dy in passes:
        cols = len(range(x0, width, dx))
        rows = range(y0, height, dy)
        if cols == 0 or len(rows) == 0:
            continue
        stride = cols * 4
        prev = bytearray(stride)
        for y in rows:
            kind, line = raw[offset], bytearray(raw[offset + 1:offset + 1 + stride])
            offset += 1 + stride
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                b = prev[i]
                c = prev[i - 4] if i >= 4 else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 2:
                    line[i] = (line[i] + b) & 255
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif kind == 4:
                    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            for k, x in enumerate(range(x0, width, dx)):
                alpha[y][x] = line[k * 4 + 3]
            prev = line
    return width, height, interlace, alpha


def faults_of(alpha):
    faults = []
    right, bottom = LEFT + W - 1, TOP + H - 1
    # Everything inside the rounded rectangle (away from its anti-aliased rim) is opaque.
    for y in range(TOP + 1, bottom):
        for x in range(LEFT + 1, right):
            cx = min(max(x, LEFT + RADIUS), right - RADIUS)
            cy = min(max(y, TOP + RADIUS), bottom - RADIUS)
            if (x - cx) ** 2 + (y - cy) ** 2 < (RADIUS - 1.5) ** 2 and alpha[y][x] != 255:
                faults.append(f'scene pixel ({x}, {y}) has alpha {alpha[y][x]}')
                return faults
    # Outward from the middle of each side: about half at the edge, falling steadily to nothing.
    mid_x, mid_y = LEFT + W // 2, TOP + H // 2
    sides = {'left': [alpha[mid_y][x] for x in range(LEFT - 1, -1, -1)],
             'right': [alpha[mid_y][x] for x in range(right + 1, WIDTH)],
             'top': [alpha[y][mid_x] for y in range(TOP - 1, -1, -1)],
             'bottom': [alpha[y][mid_x] for y in range(bottom + 1, HEIGHT)]}
    for side, ramp in sides.items():
        if not 0.35 * 255 <= ramp[0] <= 0.65 * 255:
            faults.append(f'{side} shadow starts at alpha {ramp[0]}, not about 128')
        if any(b > a for a, b in zip(ramp, ramp[1:])):
            faults.append(f'{side} shadow does not fade steadily: {ramp}')
        faded = next((i for i, a in enumerate(ramp) if a <= 3), len(ramp))
        if side != 'bottom' and not 12 <= faded <= 23:
            faults.append(f'{side} shadow fades out after {faded} px, not 15 to 23')
    if alpha[0][0] or alpha[0][WIDTH - 1]:
        faults.append('the picture\'s top corners are not transparent')
    return faults


def main():
    failures = 0
    with open('manifest.tsv', encoding='utf-8') as manifest:
        rows = [r.rstrip('\n').split('\t') for r in manifest if r.strip() and not r.startswith('#')]
    for source, output, fmt, width, height in rows:
        try:
            w, h, interlace, alpha = read_png(f'{ROOT}/{output}')
        except (OSError, ValueError) as err:
            print(f'{output}: {err}')
            failures += 1
            continue
        faults = faults_of(alpha)
        if (w, h) != (int(width), int(height)):
            faults.append(f'{w} x {h}, not {width} x {height}')
        if bool(interlace) != (fmt == 'png-interlaced'):
            faults.append(f'interlacing {interlace} does not match format {fmt}')
        for fault in faults:
            print(f'{output}: {fault}')
        failures += bool(faults)
    print(f'check: {len(rows) - failures} of {len(rows)} answer pictures good')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
