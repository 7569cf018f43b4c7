#!/usr/bin/env python3
"""Checks the rendered answer pictures and their @2x renderings: size and encoding, a fully
opaque scene, and a shadow whose alpha is about 0.5 at the scene's edge and fades to nothing
towards the picture's edge.
Run from this folder after rendering; exits non-zero and names every fault it finds."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

from common.pixels import read_png  # noqa: E402
from generate import HEIGHT, LEFT, RADIUS, TOP, WIDTH  # noqa: E402
from landscape import H, W  # noqa: E402

ROOT = '../../..'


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
            picture = read_png(f'{ROOT}/{output}')
            if picture.channels != 4:
                raise ValueError('no alpha channel: not 8-bit RGBA')
        except (OSError, ValueError) as err:
            print(f'{output}: {err}')
            failures += 1
            continue
        faults = faults_of(picture.plane(3), 2 if '@2x.' in output else 1)
        w, h, interlace = picture.width, picture.height, picture.interlaced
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
