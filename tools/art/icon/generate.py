#!/usr/bin/env python3
"""Writes the application icon, the boy's head in profile facing right, at
every size it is rendered in: icon-SIZE.svg. Small sizes get fewer, bolder
shapes and a one-pixel outline so the head stays readable."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import linear, radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

SIZES = [16, 24, 32, 48, 64, 128, 256]
OUTLINE_PX = {16: 1, 24: 1, 32: 1, 48: 2, 64: 2, 128: 3, 256: 5}

FACE = ("M33,16 C45,16 52,24 52,33 C55,35 56,38 54,41 C53,51 45,58 34,58 "
        "C21,58 12,49 12,37 C12,24 21,16 33,16 Z")
HAIR = ("M51,25 L55,15 L46,15 L46,4 L37,10 L33,1 L27,10 L19,2 L17,12 L7,9 L11,19 L2,23 "
        "L9,29 L5,36 L13,38 L15,48 L20,45 Q19,37 22,30 Q29,24 37,24 Q44,23 51,25 Z")
HAIR_SIMPLE = ("M51,26 L55,13 L43,15 L38,2 L29,11 L18,3 L16,15 L4,15 L10,26 L4,36 L14,39 "
               "L16,49 L21,45 Q20,37 23,31 Q30,25 37,25 Q44,24 51,26 Z")


GRADIENTS = "\n".join([
    radial("face", [(0, "#f8d8bb"), (0.7, "#f3c9a5"), (1, "#e6b48c")], "    ", cx=0.4, cy=0.35, r=0.7),
    linear("hair", [(0, "#b8653a"), (0.6, "#a0522d"), (1, "#7a3b1f")], "    ", x1=0, y1=0, x2=0.3, y2=1)])


def icon(size):
    unit = 64 / size
    stroke = OUTLINE_PX[size] * unit
    small = size <= 32
    features = []
    if small:
        features.append(f'<path d="{HAIR_SIMPLE}" fill="#a0522d" stroke="{PLUM}" stroke-width="{stroke:.2f}" stroke-linejoin="round"/>')
        # centred on a whole pixel so the eye stays one crisp dark dot
        ex, ey = (int(44 / unit) + 0.5) * unit, (int(33 / unit) + 0.5) * unit
        features.append(f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="{max(3.2, 0.9 * unit):.2f}" fill="{PLUM}"/>')
        if size >= 24:
            features.append(f'<path d="M42,46 Q47,50 52,45" fill="none" stroke="{PLUM}" '
                            f'stroke-width="{max(stroke, 2.4):.2f}" stroke-linecap="round"/>')
        features.append(f'<ellipse cx="22" cy="39" rx="4.5" ry="5.5" fill="#e6b48c" stroke="{PLUM}" '
                        f'stroke-width="{stroke * 0.8:.2f}"/>')
    else:
        features += [
            f'<ellipse cx="22" cy="39" rx="4.8" ry="6" fill="#f3c9a5" stroke="{PLUM}" stroke-width="{stroke:.2f}"/>',
            f'<path d="M21,37 Q24,39 22,42.5" fill="none" stroke="#d99a76" stroke-width="{stroke * 0.7:.2f}" stroke-linecap="round"/>',
            '<circle cx="41" cy="45" r="4.2" fill="#f29b9b" opacity="0.5"/>',
            f'<circle cx="44.5" cy="33" r="3" fill="{PLUM}"/>',
            '<circle cx="45.5" cy="32" r="1" fill="#ffffff"/>',
            f'<path d="M40,27 Q44.5,24.5 48.5,27" fill="none" stroke="#7a3b1f" stroke-width="{max(stroke, 1.6):.2f}" stroke-linecap="round"/>',
            f'<path d="M42,47 Q47.5,51 52,46" fill="none" stroke="{PLUM}" stroke-width="{max(stroke, 1.6):.2f}" stroke-linecap="round"/>',
            f'<path d="{HAIR}" fill="url(#hair)" stroke="{PLUM}" stroke-width="{stroke:.2f}" stroke-linejoin="round"/>',
            f'<path d="M20,16 L27,13 M32,11 L35,6 M12,24 L19,22" fill="none" stroke="#c47645" stroke-width="{stroke * 0.8:.2f}" stroke-linecap="round"/>',
        ]
    body = "\n  ".join(features)
    face_fill = "#f3c9a5" if small else "url(#face)"
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 64 64">
  <defs>
{GRADIENTS}
  </defs>
  <path d="M30,56 L30,63 L40,63 L40,56 Z" fill="#e6b48c" stroke="{PLUM}" stroke-width="{stroke:.2f}" stroke-linejoin="round"/>
  <path d="{FACE}" fill="{face_fill}" stroke="{PLUM}" stroke-width="{stroke:.2f}" stroke-linejoin="round"/>
  {body}
</svg>
'''


def main():
    for size in SIZES:
        with open(f"icon-{size}.svg", "w", encoding="utf-8") as f:
            f.write(icon(size))


if __name__ == "__main__":
    main()
