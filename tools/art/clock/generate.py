#!/usr/bin/env python3
"""Writes the twelve hourglass faces of the countdown, hodiny-1.svg ...
hodiny-12.svg: face 1 has all the sand above, face 12 all of it below, and
each face between moves an equal share down, with a thin falling stream. An
opaque plate behind the glass keeps the board from showing through it."""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.gradients import linear, radial  # noqa: E402
from common.palette import PLUM  # noqa: E402

W, H = 105, 137
CX = W / 2
NECK_Y = 68.5
GLASS_TOP, GLASS_BOTTOM = 19.0, 118.0
FULL_LEVEL = 29.0        # sand surface in the upper bulb on face 1
FACES = 12

# left edge of the upper bulb: one cubic from the rim to the neck; the lower
# bulb is its mirror image about the neck
RIM, C1, C2, NECK = (27.0, GLASS_TOP), (27.0, 45.0), (47.0, 58.0), (49.5, NECK_Y)


def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


PROFILE = [cubic(RIM, C1, C2, NECK, k / 400) for k in range(401)]


def left_x(y):
    """Left edge of the glass at height y (either bulb)."""
    if y > NECK_Y:
        y = 2 * NECK_Y - y
    for (x0, y0), (x1, y1) in zip(PROFILE, PROFILE[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0) if y1 > y0 else x0
    return PROFILE[0][0] if y < NECK_Y else PROFILE[-1][0]


def area(y0, y1, step=0.05):
    total, y = 0.0, y0
    while y < y1:
        h = min(step, y1 - y)
        total += (W - 2 * left_x(y + h / 2)) * h
        y += h
    return total


def level_above(target, bottom, top):
    """The height whose glass area down to `bottom` (or up from it) is target."""
    lo, hi = min(bottom, top), max(bottom, top)
    for _ in range(50):
        mid = (lo + hi) / 2
        a = area(mid, bottom) if top < bottom else area(bottom, mid)
        if (a > target) == (top < bottom):
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def glass_path():
    def seg(p1, p2, p3):
        return f"C{p1[0]:.2f},{p1[1]:.2f} {p2[0]:.2f},{p2[1]:.2f} {p3[0]:.2f},{p3[1]:.2f}"

    def mirror_y(p):
        return (p[0], 2 * NECK_Y - p[1])

    def mirror_x(p):
        return (W - p[0], p[1])

    left_down = [seg(C1, C2, NECK), seg(mirror_y(C2), mirror_y(C1), mirror_y(RIM))]
    right_up = [seg(mirror_x(mirror_y(C1)), mirror_x(mirror_y(C2)), mirror_x(NECK)),
                seg(mirror_x(C2), mirror_x(C1), mirror_x(RIM))]
    return (f"M{RIM[0]},{RIM[1]} " + " ".join(left_down) +
            f" L{W - RIM[0]},{2 * NECK_Y - RIM[1]} " + " ".join(right_up) + " Z")


GRADIENTS = "\n".join([
    linear("sand", [(0.25, "#f7d57a"), (0.55, "#f2c14e"), (0.8, "#d9a53a")], "    ", x1=0, y1=0, x2=1, y2=0),
    linear("post", [(0, "#e8454f"), (0.45, "#c1121f"), (1, "#8a0c16")], "    ", x1=0, y1=0, x2=1, y2=0),
    linear("plate", [(0, "#e8454f"), (0.5, "#c1121f"), (1, "#8a0c16")], "    ", x1=0, y1=0, x2=0, y2=1),
    radial("back", [(0, "#5594bf"), (0.6, "#35689a"), (1, "#21456e")], "    ", cx=0.45, cy=0.45, r=0.65)])

# The backing plate between the posts: opaque, so the board never shows through the glass.
BACK = (16, 12, 73, 113)
BACK_STARS = [(24, 32, 1.3), (80, 40, 1.1), (27, 92, 1.1), (79, 100, 1.4), (40, 66, 0.9), (66, 72, 0.9)]


def face(n):
    full = area(FULL_LEVEL, NECK_Y)
    below = full * (n - 1) / (FACES - 1)
    above = full - below
    parts = []
    if above > 0.5:
        top = level_above(above, NECK_Y, GLASS_TOP)
        dip = 0 if n == 1 else 3.0
        parts.append(f'<path d="M0,{top:.2f} L{CX - 12:.1f},{top:.2f} Q{CX},{top + 2 * dip:.2f} '
                     f'{CX + 12:.1f},{top:.2f} L{W},{top:.2f} L{W},{NECK_Y + 1} L0,{NECK_Y + 1} Z" '
                     f'fill="url(#sand)"/>')
    if below > 0.5:
        heap = min(5.0, 1.5 + below / full * 6)
        bottom = level_above(below, GLASS_BOTTOM, NECK_Y)
        parts.append(f'<path d="M0,{bottom + heap * 0.6:.2f} Q{CX},{bottom - heap * 1.4:.2f} '
                     f'{W},{bottom + heap * 0.6:.2f} L{W},{H} L0,{H} Z" fill="url(#sand)"/>')
        stream_end = bottom - heap * 0.4
    if 1 < n < FACES:
        parts.append(f'<line x1="{CX}" y1="{NECK_Y - 3}" x2="{CX}" y2="{stream_end:.2f}" '
                     f'stroke="#e0a93a" stroke-width="2" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{CX - 2.5}" cy="{stream_end - 1.5:.2f}" r="0.9" fill="#e0a93a"/>'
                     f'<circle cx="{CX + 2.8}" cy="{stream_end - 3:.2f}" r="0.8" fill="#e0a93a"/>')
    sand = "\n    ".join(parts)
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6c2" opacity="0.8"/>' for x, y, r in BACK_STARS)
    glass = glass_path()
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <clipPath id="inside"><path d="{glass}"/></clipPath>
{GRADIENTS}
  </defs>
  <rect x="{BACK[0]}" y="{BACK[1]}" width="{BACK[2]}" height="{BACK[3]}" rx="3" fill="url(#back)" stroke="{PLUM}" stroke-width="2"/>
  {stars}
  <path d="{glass}" fill="#e8f6ff" fill-opacity="0.6"/>
  <g clip-path="url(#inside)">
    {sand}
  </g>
  <path d="{glass}" fill="none" stroke="{PLUM}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M33,26 C33,40 40,50 45,57" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
  <path d="M33,112 C33,100 36,92 40,87" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.55"/>
  <rect x="13" y="14" width="9" height="109" rx="4.5" fill="url(#post)" stroke="{PLUM}" stroke-width="2"/>
  <rect x="83" y="14" width="9" height="109" rx="4.5" fill="url(#post)" stroke="{PLUM}" stroke-width="2"/>
  <rect x="6" y="5" width="93" height="15" rx="6" fill="url(#plate)" stroke="{PLUM}" stroke-width="2"/>
  <rect x="6" y="117" width="93" height="15" rx="6" fill="url(#plate)" stroke="{PLUM}" stroke-width="2"/>
  <path d="M12,9.5 L60,9.5" stroke="#ff8a91" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>
  <path d="M12,121.5 L60,121.5" stroke="#ff8a91" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>
  <circle cx="17.5" cy="64" r="2" fill="#ff8a91" opacity="0.7"/>
  <circle cx="87.5" cy="64" r="2" fill="#ff8a91" opacity="0.5"/>
</svg>
'''


def main():
    for n in range(1, FACES + 1):
        with open(f"hodiny-{n}.svg", "w", encoding="utf-8") as f:
            f.write(face(n))


if __name__ == "__main__":
    main()
