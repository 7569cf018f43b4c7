#!/usr/bin/python3
"""Checks the rendered answer pictures and their @2x renderings: size and encoding, a fully
opaque scene, and a shadow whose alpha is about 0.5 at the scene's edge and fades to nothing
towards the picture's edge.
Run from this folder after rendering; exits non-zero and names every fault it finds."""
import os
import sys

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

from generate import HEIGHT, LEFT, RADIUS, TOP, WIDTH  # noqa: E402
from landscape import H, W  # noqa: E402

ROOT = '../../..'


def read_rgba(path):
    """The picture's alpha as rows of bytes, and whether it is interlaced; only 8-bit RGBA."""
    with open(path, 'rb') as f:
        header = f.read(26)
    with Image.open(path) as picture:
        # Pillow reads 16-bit pictures as 8-bit ones, so the depth comes from the header.
        if picture.format != 'PNG' or picture.mode != 'RGBA' or header[24] != 8:
            raise ValueError('not 8-bit RGBA')
        w, h = picture.size
        alpha = picture.getchannel('A').tobytes()
        return [alpha[y * w:(y + 1) * w] for y in range(h)], bool(picture.info.get('interlace'))


def faults_of(alpha, k=1):
    """Faults of a picture rendered at k times the card's size."""
    faults = []
    left, top, w, h, radius = LEFT * k, TOP * k, W * k, H * k, RADIUS * k
    width, height = WIDTH * k, HEIGHT * k
    right, bottom = left + w - 1, top + h - 1
    # Everything inside the rounded rectangle (away from its anti-aliased rim) is opaque.
    for y in range(top + 1, bottom):
        for x in range(left + 1, right):
            cx = min(max(x, left + radius), right - radius)
            cy = min(max(y, top + radius), bottom - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 < (radius - 1.5) ** 2 and alpha[y][x] != 255:
                faults.append(f'scene pixel ({x}, {y}) has alpha {alpha[y][x]}')
                return faults
    # Outward from the middle of each side: about half at the edge, falling steadily to nothing.
    mid_x, mid_y = left + w // 2, top + h // 2
    sides = {'left': [alpha[mid_y][x] for x in range(left - 1, -1, -1)],
             'right': [alpha[mid_y][x] for x in range(right + 1, width)],
             'top': [alpha[y][mid_x] for y in range(top - 1, -1, -1)],
             'bottom': [alpha[y][mid_x] for y in range(bottom + 1, height)]}
    for side, ramp in sides.items():
        if not 0.35 * 255 <= ramp[0] <= 0.65 * 255:
            faults.append(f'{side} shadow starts at alpha {ramp[0]}, not about 128')
        if any(b > a for a, b in zip(ramp, ramp[1:])):
            faults.append(f'{side} shadow does not fade steadily: {ramp}')
        faded = next((i for i, a in enumerate(ramp) if a <= 3), len(ramp))
        if side != 'bottom' and not 12 * k <= faded <= 23 * k:
            faults.append(f'{side} shadow fades out after {faded} px, not {15 * k} to {23 * k}')
    if alpha[0][0] or alpha[0][width - 1]:
        faults.append('the picture\'s top corners are not transparent')
    return faults


def main():
    failures = 0
    with open('manifest.tsv', encoding='utf-8') as manifest:
        rows = [r.rstrip('\n').split('\t') for r in manifest if r.strip() and not r.startswith('#')]
    rows += [(source, '@2x.'.join(output.rsplit('.', 1)), fmt, str(2 * int(width)), str(2 * int(height)))
             for source, output, fmt, width, height in rows]
    for source, output, fmt, width, height in rows:
        try:
            alpha, interlace = read_rgba(f'{ROOT}/{output}')
        except (OSError, ValueError) as err:
            print(f'{output}: {err}')
            failures += 1
            continue
        w, h = len(alpha[0]), len(alpha)
        faults = faults_of(alpha, 2 if '@2x.' in output else 1) if (w, h) == (int(width), int(height)) else []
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
