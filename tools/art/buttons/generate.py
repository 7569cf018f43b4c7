#!/usr/bin/env python3
"""Writes the round picture buttons: a disc filling its square, a pale centre
and a saturated rim, a soft highlight at the upper left, black Lato Black
lettering filling about three quarters of the disc's width."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

LETTERING_SHARE = 0.74

# Advance of each word in Lato Black at font size 1 (measured once from the
# font; the renderer lays the text out itself, these only size it).
WORD_WIDTH = {"TVÉ": 1.86, "PUTOVÁNÍ": 5.22, "ENCYKLOPEDIE": 7.46, "START": 3.04,
              "ZPĚT": 2.41, "KONEC": 3.41, "HRY": 2.01, "HRÁT": 2.60, "ZNOVU": 3.57,
              "MENU": 2.93}
CAP_HEIGHT = 0.73

GREEN = ("#e3f6e8", "#7fd0a0", "#2f9a5f")
PALE_YELLOW = ("#ffffff", "#fff6c4", "#f0cd55")
YELLOW = ("#fff7cf", "#ffd166", "#eea20e")
PINK_RED = ("#ffe0e5", "#f47485", "#c9184a")
PALE_ORANGE = ("#fff3e6", "#ffcb9a", "#ef9448")

BUTTONS = [
    ("menu-journey-button", 150, 150, GREEN, ["TVÉ", "PUTOVÁNÍ"]),
    ("menu-encyclopedia-button", 150, 150, PALE_YELLOW, ["ENCYKLOPEDIE"]),
    ("start-button", 150, 150, YELLOW, ["START"]),
    ("start-back-button", 71, 71, PINK_RED, ["ZPĚT"]),
    ("game-end-button", 72, 71, YELLOW, ["KONEC", "HRY"]),
    ("end-again-button", 150, 150, GREEN, ["HRÁT", "ZNOVU"]),
    ("end-menu-button", 150, 150, PALE_ORANGE, ["MENU"]),
]


def lettering(lines, cx, cy, diameter):
    size = LETTERING_SHARE * diameter / max(WORD_WIDTH[w] for w in lines)
    cap = CAP_HEIGHT * size
    gap = 0.42 * size
    block = len(lines) * cap + (len(lines) - 1) * gap
    # accents over the first line push the eye upwards; nudge the block down
    baseline = cy - block / 2 + cap + 0.04 * size
    out = []
    for word in lines:
        out.append(f'<text x="{cx:.2f}" y="{baseline:.2f}" text-anchor="middle" font-family="Lato" '
                   f'font-weight="900" font-size="{size:.2f}" fill="#14101a">{word}</text>')
        baseline += cap + gap
    return "\n  ".join(out)


def button(width, height, colours, lines):
    centre, mid, rim = colours
    stroke = 3 if min(width, height) >= 100 else 2
    edge = 2.5                       # transparent margin for the anti-aliased rim
    cx, cy = width / 2, height / 2
    r = min(width, height) / 2 - edge - stroke / 2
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
  {lettering(lines, cx, cy, 2 * r)}
</svg>
'''


def main():
    for name, width, height, colours, lines in BUTTONS:
        with open(f"{name}.svg", "w", encoding="utf-8") as f:
            f.write(button(width, height, colours, lines))


if __name__ == "__main__":
    main()
