#!/usr/bin/env python3
"""Writes the application icon, the boy's head in profile facing right, at every size it is
rendered in: icon-SIZE.svg. At 16 and 24 pixels every pixel is placed by hand (four hair spikes,
a one-pixel outline, the neck and no shirt). From 32 up the head is drawn on neck and shoulders;
at 32 with fewer, bolder shapes, a larger nose and chin and a hand-placed ear."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import linear, radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

SIZES = [16, 24, 32, 48, 64, 128, 256]
OUTLINE_PX = {32: 1, 48: 2, 64: 2, 128: 3, 256: 5}

# The head in profile facing right: forehead, a nose that stands out, lips, chin and jaw,
# then round the back of the skull; the neck and the shirt's shoulders sit under it.
FACE = ("M18,22 C22,14 30,11 38,12 C44,13 48,17 49,23 L50,28 C53,31 57,34 59,37 "
        "C59.5,39 57,40.5 52.5,40.5 C53.5,42 53.5,44 51.5,45 C52.5,47 51.5,50 48.5,51.5 "
        "C44,53.5 39,53.5 35,52 L30,50 C24,49 18,44 16,37 C15,31 16,26 18,22 Z")
# Small sizes: the nose and chin larger than life, so they still show at 16 pixels.
FACE_SIMPLE = ("M17,22 C21,13 30,10 38,11 C45,12 49,17 50,23 L51,27 C55,31 60,34 62,38 "
               "C62,41 57,42 52,42 L52,44 C53,48 51,52 46,53 C41,54 37,53 33,51 "
               "C24,49 17,44 15,37 C14,31 15,26 17,22 Z")
NECK = "M23,42 L42,49 L41.5,60 L24,60 Z"
SHIRT = "M6,66 C8,60 16,57 24,56.5 L41.5,56.5 C49,57 55,60 58,66 Z"
HAIR = ("M49,24 C47,18 44,15 40,14 L45,6 L35,9 L33,1 L27,8 L19,2 L19,11 L9,8 L13,17 L4,20 "
        "L12,26 L6,32 L14,34 L12,42 L21,43 C19,37 21,32 27,30 L31,29 C35,26 41,24 49,24 Z")
HAIR_SIMPLE = ("M50,25 C48,17 43,12 36,12 L39,2 L28,8 L21,0 L18,10 L6,7 L11,17 L2,23 L11,28 "
               "L7,37 L15,37 L16,44 L22,43 C20,36 22,31 29,29 C36,26 42,25 50,25 Z")
# The pixel colours of the hand-placed sizes and of the ear at 32.
PIXEL = {"O": PLUM, "E": PLUM, "H": "#a0522d", "h": "#7a3b1f", "L": "#c47645", "S": "#f3c9a5", "s": "#e6b48c",
         "n": "#d9997a", "m": "#b5654f"}
HAND_PLACED = {
    16: """
.....O.....O....
....OHO...OHO...
.O..OLHO.OHHO...
OHO.OHHHOLHHHO..
.OHOHLHHHHHHHHO.
..OHLHHHHHHHHHO.
.OHHHHHHHHHHHSO.
OHHHHHHHHHSSSSO.
.OHHHHHhSSSESSSO
..OhHHOnsSSSSSSO
..OhHHOssSSSSOO.
...OhhhOSSSSmO..
....OOOsSSSSO...
.....OsSSOOO....
.....OsSSO......
.....OsSSO......
""",
    24: """
........O.......O.......
.......OHO.....OHO......
O......OLHO...OHHO......
OHO...OLHHHO.OHLHHO.....
.OHOO.OHLHHHOHLHHHHO....
.OHHHOOLHHHHHHHHHHHHO...
..OHLHHHHHHHHHHHHHHHHO..
..OHHHHHHHHHHHHHHHHHHO..
...OHHHHHHHHHHHHHHHHSO..
O..OHHHHHHHHHHHHHSSSSO..
OHOOHHHHHHHHHHHSSSSSSO..
.OHHHHHHHHHHHSSSShhSSO..
..OHHHHHHHHhSSSSSSESSSO.
..OHHHHHHHOOsSSSSSSSSSSO
..OhHHHHHOnnsSSSSSSSSSSO
...OhHHHHOnsSSSSSSSSOOO.
...OhhHHHOssSSSSSSSmO...
....OhhhhhOOSSSSSSSSO...
.....OOOOOsSSSSSSSSO....
.........OsSSSSSOOO.....
.........OsSSSSO........
.........OsSSSSO........
.........OsSSSSO........
.........OsSSSSO........
""",
}
# The ear at 32 pixels, its top-left pixel at (12, 16): an outlined oval, its hollow in front.
EAR_32 = """
.OO.
OssO
OsnO
OsnO
.OO.
"""


GRADIENTS = "\n".join([
    radial("face", [(0, "#f8d8bb"), (0.7, "#f3c9a5"), (1, "#e6b48c")], "    ", cx=0.55, cy=0.35, r=0.7),
    linear("hair", [(0, "#b8653a"), (0.6, "#a0522d"), (1, "#7a3b1f")], "    ", x1=0, y1=0, x2=0.3, y2=1),
    linear("shirt", [(0, "#ffffff"), (1, "#dfe6ee")], "    ", x1=0, y1=0, x2=0, y2=1)])


def pixels(grid, left=0, top=0, unit=1):
    """One rect for each run of a colour along a row of grid; "." stays clear."""
    out = []
    for y, row in enumerate(grid.strip("\n").split("\n")):
        x = 0
        while x < len(row):
            run = len(row[x:]) - len(row[x:].lstrip(row[x]))
            if row[x] != ".":
                out.append(f'<rect x="{(left + x) * unit}" y="{(top + y) * unit}" width="{run * unit}" '
                           f'height="{unit}" fill="{PIXEL[row[x]]}"/>')
            x += run
    return out


def hand_placed(size):
    body = "\n  ".join(pixels(HAND_PLACED[size]))
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}" shape-rendering="crispEdges">
  {body}
</svg>
'''


def icon(size):
    if size in HAND_PLACED:
        return hand_placed(size)
    unit = 64 / size
    stroke = OUTLINE_PX[size] * unit
    small = size <= 32

    def shape(d, fill, width=stroke):
        return (f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{width:.2f}" '
                f'stroke-linejoin="round"/>')

    parts = [shape(SHIRT, "#ffffff" if small else "url(#shirt)"),
             shape(NECK, "#e6b48c")]
    if small:
        parts += [shape(FACE_SIMPLE, "#f3c9a5"), shape(HAIR_SIMPLE, "#a0522d")]
        # a two-by-two eye below the hairline, behind the nose
        ex, ey = round(44 / unit) * unit, round(33 / unit) * unit
        parts.append(f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="{1.05 * unit:.2f}" fill="{PLUM}"/>')
        parts += pixels(EAR_32, 12, 16, unit)
    else:
        line = max(stroke * 0.8, 1.4)
        parts += [
            f'<path d="M29,45 C31,49 35,51 40,52" fill="none" stroke="#d99a76" stroke-width="{line:.2f}" stroke-linecap="round"/>',
            shape(FACE, "url(#face)"),
            f'<ellipse cx="29" cy="37" rx="3.6" ry="4.8" fill="#f3c9a5" stroke="{PLUM}" stroke-width="{stroke:.2f}"/>',
            f'<path d="M28.5,35 Q31,37 29,39.5" fill="none" stroke="#d99a76" stroke-width="{stroke * 0.7:.2f}" stroke-linecap="round"/>',
            '<circle cx="42" cy="41" r="3.6" fill="#f29b9b" opacity="0.5"/>',
            f'<circle cx="45" cy="31" r="2.4" fill="{PLUM}"/>',
            '<circle cx="45.8" cy="30.2" r="0.8" fill="#ffffff"/>',
            f'<path d="M41.5,26.5 Q45,25 48.5,26.8" fill="none" stroke="#7a3b1f" stroke-width="{line:.2f}" stroke-linecap="round"/>',
            f'<path d="M51.5,45 Q49.5,46 47.5,45.2" fill="none" stroke="{PLUM}" stroke-width="{line:.2f}" stroke-linecap="round"/>',
            shape(HAIR, "url(#hair)"),
            f'<path d="M22,14 L28,11 M31,10 L33,5 M13,23 L19,21" fill="none" stroke="#c47645" stroke-width="{stroke * 0.8:.2f}" stroke-linecap="round"/>',
            f'<path d="M24,57 L33,62 L41.5,57" fill="none" stroke="#b8c4d0" stroke-width="{line:.2f}" stroke-linejoin="round"/>',
        ]
    body = "\n  ".join(parts)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 64 64">
  <defs>
{GRADIENTS}
  </defs>
  {body}
</svg>
'''


def main():
    for size in SIZES:
        with open(f"icon-{size}.svg", "w", encoding="utf-8") as f:
            f.write(icon(size))


if __name__ == "__main__":
    main()
