#!/usr/bin/python3
"""Checks the lettering of the rendered round buttons, at 1x and 2x: every line's ink box
must be centred on the disc within 1.5 pixels a scale. The disc's centre is the centroid
of the alpha channel; the ink is the dark lettering inside the outline ring, its lines the
bottom bands of dark rows (the pictogram lies above them). Run from this folder after
rendering; prints each line's offset, exits non-zero on any fault.

Usage: check.py [FOLDER]   (default: where the manifest writes them)"""
import os
import sys

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import BUTTONS  # noqa: E402

ROOT = '../../..'
TOLERANCE = 1.5     # pixels at 1x, doubled at 2x
DARK = 90           # the lettering's brightest channel stays below this; every disc colour is above
INSIDE = 0.86       # of the disc's radius: the ink lies within, the outline ring outside
ACCENT = 0.5        # a band lower than this share of the band below it, and
GAP = 0.3           # closer to it than this share, is an accent of that line


def disc(alpha, width, height):
    """Centre and radius of the disc, from the alpha channel's moments."""
    total = sx = sy = 0
    for y in range(height):
        for x in range(width):
            a = alpha[x, y]
            total += a
            sx += a * (x + 0.5)
            sy += a * (y + 0.5)
    return sx / total, sy / total, (total / 255 / 3.141592653589793) ** 0.5


def ink(picture):
    """The dark pixels inside the outline ring, as a set of (x, y), and the disc."""
    width, height = picture.size
    pixels = picture.load()
    cx, cy, r = disc(picture.getchannel('A').load(), width, height)
    limit = (INSIDE * r) ** 2
    dark = {(x, y) for y in range(height) for x in range(width)
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 < limit and max(pixels[x, y][:3]) < DARK}
    return dark, (cx, cy)


def bands(dark):
    """Runs of rows holding ink, top to bottom, each accent joined to the line below it."""
    runs = []
    for y in sorted({y for _, y in dark}):
        if runs and y == runs[-1][1] + 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    joined = []
    for run in reversed(runs):
        if joined:
            below = joined[-1]
            height = below[1] - below[0] + 1
            if run[1] - run[0] + 1 < ACCENT * height and below[0] - run[1] - 1 <= GAP * height:
                below[0] = run[0]
                continue
        joined.append(run)
    return [tuple(run) for run in reversed(joined)]


def offsets(path, count):
    """The horizontal offset of each of the bottom count lines' ink box from the disc's centre."""
    picture = Image.open(path).convert('RGBA')
    dark, (cx, _) = ink(picture)
    lines = bands(dark)
    if len(lines) < count + 1:
        raise ValueError(f'{len(lines)} bands of ink, expected a pictogram and {count} lines')
    out = []
    for top, bottom in lines[-count:]:
        xs = [x for x, y in dark if top <= y <= bottom]
        out.append((min(xs) + max(xs) + 1) / 2 - cx)
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    faults = 0
    with open('manifest.tsv', encoding='utf-8') as f:
        outputs = {src[:-4]: out for src, out, *_ in (line.split('\t') for line in f if not line.startswith('#'))}
    for name, _, _, _, words, _, _ in BUTTONS:
        base = os.path.join(folder, os.path.basename(outputs[name])) if folder else os.path.join(ROOT, outputs[name])
        for scale, path in ((1, base), (2, base.replace('.png', '@2x.png'))):
            try:
                found = offsets(path, len(words))
            except ValueError as error:
                print(f'{path}: {error}')
                faults += 1
                continue
            for word, dx in zip(words, found):
                bad = abs(dx) > TOLERANCE * scale
                faults += bad
                print(f'{name} {scale}x {word}: {dx:+.1f} px{"  OFF CENTRE" if bad else ""}')
    if faults:
        print(f'check: {faults} faults')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
