#!/usr/bin/python3
"""Writes the round picture buttons: a disc filling its square, a pale centre
and a saturated rim, a soft highlight at the upper left, a pictogram at the top
and black Lato Black lettering as large as the disc below it allows, each line
at full width and centred on its ink as the renderer will draw it."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

from common import pictograms  # noqa: E402
from common.font import BLACK  # noqa: E402

INK = "#14101a"
CLEAR = 0.12          # of the font size, between a line's bottom and the next line's accents
LEADING = 0.26        # least distance from a line's bottom to the next line's capitals
FIT = 0.8             # of the radius: the circle the lettering keeps inside
SPACE = 0.06          # of the radius, between the pictogram's box and the lettering
# the pictogram's box, in radii from the centre; smaller over two lines of long words
PICTOGRAM = (-0.8, -0.24)
SMALL_PICTOGRAM = (-0.76, -0.4)
SHOE = (-0.78, -0.3)  # wide and low, so its box may reach further down

GREEN = ("#e3f6e8", "#7fd0a0", "#2f9a5f")
PALE_YELLOW = ("#ffffff", "#fff6c4", "#f0cd55")
# START and KONEC HRY share a lemon yellow, MENU is a peach orange
LEMON = ("#fffbe3", "#ffe66d", "#e9c400")
PEACH = ("#fff1e8", "#ffb38a", "#ec6a3a")
PINK_RED = ("#ffe0e5", "#f47485", "#c9184a")

BUTTONS = [
    ("menu-journey-button", 150, 150, GREEN, ["TVÉ", "PUTOVÁNÍ"], pictograms.shoe, SHOE),
    ("menu-encyclopedia-button", 150, 150, PALE_YELLOW, ["ENCYKLO-", "PEDIE"], pictograms.book, PICTOGRAM),
    ("start-button", 150, 150, LEMON, ["START"], pictograms.play, PICTOGRAM),
    ("start-back-button", 71, 71, PINK_RED, ["ZPĚT"], pictograms.back, PICTOGRAM),
    ("game-end-button", 72, 71, LEMON, ["KONEC", "HRY"], pictograms.door, PICTOGRAM),
    ("end-again-button", 150, 150, GREEN, ["HRÁT", "ZNOVU"], pictograms.again, SMALL_PICTOGRAM),
    ("end-menu-button", 150, 150, PEACH, ["MENU"], pictograms.home, PICTOGRAM),
]


def chord(y, cy, radius):
    """Half the width of the circle at height y, 0 outside it."""
    return max(0.0, radius ** 2 - (y - cy) ** 2) ** 0.5


def baselines(lines, size, top):
    """The baseline of each line for a block whose highest ink is at top."""
    out, y = [], top
    for i, word in enumerate(lines):
        ascent = BLACK.top(word)
        if i:
            y += max(CLEAR + ascent, LEADING + BLACK.cap) * size
        else:
            y += ascent * size
        out.append(y)
    return out


def fits(lines, size, top, cy, radius):
    """Every line's capitals, at full width, lie inside the circle."""
    for word, base in zip(lines, baselines(lines, size, top)):
        left, right = BLACK.ink(word, size)
        if (right - left) / 2 > min(chord(base - BLACK.cap * size, cy, radius), chord(base, cy, radius)):
            return False
    return True


def largest(lines, top, cy, radius):
    lo, hi = 1.0, 2.0 * radius
    for _ in range(30):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if fits(lines, mid, top, cy, radius) else (lo, mid)
    return lo


def layout(lines, cy, r, below):
    """The largest lettering that fits under the pictogram, its block halfway down the room
    it has at that size: its size and the top of its block."""
    radius = FIT * r
    tops = [cy + (below + SPACE) * r + step * 0.005 * r for step in range(200)]
    sizes = [largest(lines, top, cy, radius) for top in tops]
    size = 0.97 * max(sizes)
    room = [top for top in tops if fits(lines, size, top, cy, radius)]
    return size, (room[0] + room[-1]) / 2, radius


def lettering(lines, cx, cy, r, box):
    """The lines as text, each placed so that its ink box is centred on cx."""
    size, top, _ = layout(lines, cy, r, box[1])
    out = []
    for word, base in zip(lines, baselines(lines, size, top)):
        left, right = BLACK.ink(word, size)
        out.append(f'<text x="{cx - (left + right) / 2:.2f}" y="{base:.2f}" font-family="Lato" '
                   f'font-weight="900" font-size="{size:.2f}" fill="{INK}">{word}</text>')
    half = (box[1] - box[0]) / 2 * r
    return "\n  ".join(out), (cy + box[0] * r + half, half)


def button(width, height, colours, lines, pictogram, box):
    centre, mid, rim = colours
    stroke = 3 if min(width, height) >= 100 else 2
    edge = 2.5                       # transparent margin for the anti-aliased rim
    cx, cy = width / 2, height / 2
    r = min(width, height) / 2 - edge - stroke / 2
    words, (picture, half) = lettering(lines, cx, cy, r, box)
    gradients = "\n".join([
        radial("disc", [(0, centre), (0.55, mid), (1, rim)], "    ", cx=0.46, cy=0.42, r=0.6),
        radial("shine", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)], "    ", cx=0.5, cy=0.5, r=0.5)])
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">
  <defs>
{gradients}
  </defs>
  <circle cx="{cx}" cy="{cy}" r="{r:.2f}" fill="url(#disc)"/>
  <ellipse cx="{cx - 0.38 * r:.2f}" cy="{cy - 0.5 * r:.2f}" rx="{0.42 * r:.2f}" ry="{0.24 * r:.2f}" fill="url(#shine)" transform="rotate(-35 {cx - 0.38 * r:.2f} {cy - 0.5 * r:.2f})"/>
  <circle cx="{cx}" cy="{cy}" r="{r - stroke * 1.6:.2f}" fill="none" stroke="{rim}" stroke-opacity="0.45" stroke-width="{stroke}"/>
  <circle cx="{cx}" cy="{cy}" r="{r:.2f}" fill="none" stroke="{PLUM}" stroke-width="{stroke}"/>
  {words}
  {pictograms.place(pictogram(INK, centre), cx, picture, half)}
</svg>
'''


def main():
    for name, width, height, colours, lines, pictogram, box in BUTTONS:
        with open(f"{name}.svg", "w", encoding="utf-8") as f:
            f.write(button(width, height, colours, lines, pictogram, box))


if __name__ == "__main__":
    main()
