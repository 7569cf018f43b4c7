#!/usr/bin/env python3
"""Writes the round picture buttons: a disc filling its square, a pale centre
and a saturated rim, a soft highlight at the upper left, a pictogram at the top
and black Lato Black lettering as large as the disc below it allows."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

from common import pictograms  # noqa: E402
from common.font import BLACK  # noqa: E402

INK = "#14101a"
CAP_HEIGHT = 0.72     # of the font size, Lato Black
ACCENT = 0.22         # room above a capital for its accent, of the font size
LINE_GAP = 0.30       # between two lines, of the font size; holds the accents of the lower line
NARROWEST = 0.88      # long words may be drawn this much narrower to stay large
# the pictogram's box, in radii from the centre; smaller over two lines of long words
PICTOGRAM = (-0.8, -0.24)
SMALL_PICTOGRAM = (-0.76, -0.4)

GREEN = ("#e3f6e8", "#7fd0a0", "#2f9a5f")
PALE_YELLOW = ("#ffffff", "#fff6c4", "#f0cd55")
# START, KONEC HRY and MENU: a lemon yellow, a deep gold and a peach orange, told apart at a glance
LEMON = ("#fffbe3", "#ffe66d", "#e9c400")
GOLD = ("#fff0c2", "#ffbf3a", "#c98400")
PEACH = ("#fff1e8", "#ffb38a", "#ec6a3a")
PINK_RED = ("#ffe0e5", "#f47485", "#c9184a")

BUTTONS = [
    ("menu-journey-button", 150, 150, GREEN, ["TVÉ", "PUTOVÁNÍ"], pictograms.boot, SMALL_PICTOGRAM),
    ("menu-encyclopedia-button", 150, 150, PALE_YELLOW, ["ENCYKLO-", "PEDIE"], pictograms.book, PICTOGRAM),
    ("start-button", 150, 150, LEMON, ["START"], pictograms.play, PICTOGRAM),
    ("start-back-button", 71, 71, PINK_RED, ["ZPĚT"], pictograms.back, PICTOGRAM),
    ("game-end-button", 72, 71, GOLD, ["KONEC", "HRY"], pictograms.door, PICTOGRAM),
    ("end-again-button", 150, 150, GREEN, ["HRÁT", "ZNOVU"], pictograms.again, SMALL_PICTOGRAM),
    ("end-menu-button", 150, 150, PEACH, ["MENU"], pictograms.home, PICTOGRAM),
]


def chord(y, cy, radius):
    """Half the width of the circle at height y, 0 outside it."""
    return max(0.0, radius ** 2 - (y - cy) ** 2) ** 0.5


def rows(lines, size, top):
    """Top and bottom of each line's capitals for a block whose accents start at top."""
    out, y = [], top + ACCENT * size
    for _ in lines:
        out.append((y, y + CAP_HEIGHT * size))
        y += (CAP_HEIGHT + LINE_GAP) * size
    return out


def fits(lines, size, top, cy, radius):
    """Every line, narrowed at most to NARROWEST, lies inside the circle."""
    for word, (upper, lower) in zip(lines, rows(lines, size, top)):
        half = BLACK.width(word, size) * NARROWEST / 2
        if half > min(chord(upper, cy, radius), chord(lower, cy, radius)):
            return False
    return True


def layout(lines, cy, r, below):
    """The largest lettering that fits under the pictogram: its size and the top of its block."""
    radius = 0.82 * r
    best = (0.0, cy)
    for step in range(61):
        top = cy - 0.5 * r + step * 0.01 * r
        if top < cy + below * r:    # room for the pictogram
            continue
        lo, hi = 1.0, 2.0 * r
        for _ in range(30):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if fits(lines, mid, top, cy, radius) else (lo, mid)
        if lo > best[0] + 0.05:
            best = (lo, top)
    return best, radius


def lettering(lines, cx, cy, r, box):
    (size, top), radius = layout(lines, cy, r, box[1])
    out = []
    for word, (upper, lower) in zip(lines, rows(lines, size, top)):
        room = 2 * min(chord(upper, cy, radius), chord(lower, cy, radius))
        narrow = min(1.0, room / BLACK.width(word, size))
        out.append(f'<text transform="translate({cx:.2f} {lower:.2f}) scale({narrow:.3f} 1)" x="0" y="0" '
                   f'text-anchor="middle" font-family="Lato" font-weight="900" font-size="{size:.2f}" '
                   f'fill="{INK}">{word}</text>')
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
