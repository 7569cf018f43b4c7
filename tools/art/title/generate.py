#!/usr/bin/env python3
"""Writes menu-background.svg: the title artwork, a lake seen at the water
line under a green night sky, with the title, runes and the hatted figure.

The picture is stretched onto the 1012 x 710 screen, so the two round menu
buttons (screen squares of 150 px) cover the picture ellipses in BUTTONS;
nothing important is drawn there."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common.fish import fish as common_fish  # noqa: E402
from common.gradients import linear, radial, vertical  # noqa: E402
from common.palette import PLUM  # noqa: E402
from common.points import fmt, wavy  # noqa: E402

W, H = 1024, 768
WATER_Y = 318
# Picture-pixel boxes of the two menu buttons (x0, y0, x1, y1).
BUTTONS = [(187, 572, 339, 735), (697, 572, 849, 735)]
FAR_FADE = (420, 550)   # the far towers fade out between these rows


FILTERS = """  <filter id="soft" x="-20%" y="-40%" width="140%" height="180%">
    <feGaussianBlur stdDeviation="14"/>
  </filter>
  <filter id="runeglow" x="-10%" y="-30%" width="120%" height="160%">
    <feGaussianBlur stdDeviation="4"/>
  </filter>"""


def defs():
    return "\n".join([
        "<defs>",
        vertical("band", [(0, "#8c2f39", 0.95), (0.3, "#b8433a", 0.6), (0.65, "#b8433a", 0.18), (1, "#b8433a", 0)], 0, 190),
        radial("bandglow", [(0, "#e0704f", 0.4), (1, "#e0704f", 0)], cx=0.5, cy=0.5, r=0.5),
        vertical("sky", [(0.15, "#0e2f2a"), (1, "#1f5b4a")], 0, WATER_Y),
        vertical("water", [(0, "#5fb3e6"), (0.35, "#1d6fb8"), (1, "#0f4c8a")], WATER_Y, H),
        vertical("watertint", [(0, "#5fb3e6", 0.25), (1, "#0f4c8a", 0.45)], WATER_Y, H),
        linear("ray", [(0, "#e8f6ff", 0.3), (1, "#e8f6ff", 0)], x1=0, y1=0, x2=0, y2=1),
        linear("tower", [(0, "#d4f3dc"), (0.35, "#b9e8c5"), (1, "#7cc59a")], x1=0, y1=0, x2=1, y2=0),
        linear("roof", [(0, "#c9efd3"), (0.45, "#9ad6ad"), (1, "#6bb68a")], x1=0, y1=0, x2=1, y2=0.3),
        linear("robe", [(0, "#c9a9e6"), (0.45, "#b48fd8"), (1, "#8a63c2")], x1=0, y1=0, x2=1, y2=1),
        linear("hat", [(0, "#c9a9e6"), (0.4, "#b48fd8"), (1, "#8a63c2")], x1=0, y1=0, x2=1, y2=0.2),
        radial("skin", [(0, "#fbdcc0"), (0.6, "#f3c9a5"), (1, "#dea57e")], cx=0.35, cy=0.3, r=0.8),
        linear("beard", [(0, "#ffffff"), (1, "#cfd8e3")], x1=0, y1=0, x2=1, y2=1),
        radial("rock", [(0, "#a8978a"), (0.55, "#8d7b68"), (1, "#5e5145")], cx=0.35, cy=0.3, r=0.8),
        vertical("seabed", [(0, "#e9d59b"), (1, "#b99c5e")], 712, H),
        linear("title", [(0, "#fff3a6"), (0.45, "#ffd23f"), (1, "#f5a623")], x1=0, y1=0, x2=0, y2=1),
        radial("starglow", [(0, "#fff6c2", 0.55), (1, "#fff6c2", 0)], cx=0.5, cy=0.5, r=0.5),
        radial("glow", [(0, "#e8f6ff", 0.3), (1, "#e8f6ff", 0)], cx=0.5, cy=0.5, r=0.5),
        radial("pool", [(0, "#e8f6ff", 0.22), (0.6, "#e8f6ff", 0.1), (1, "#e8f6ff", 0)], cx=0.5, cy=0.5, r=0.5),
        vertical("fade", [(0, "#ffffff"), (1, "#000000")], FAR_FADE[0], FAR_FADE[1]),
        f'<mask id="farfade" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        f'<rect width="{W}" height="{H}" fill="url(#fade)"/></mask>',
        FILTERS,
        "</defs>"])


def sky(rng):
    out = [f'<rect width="{W}" height="{WATER_Y + 4}" fill="url(#sky)"/>']
    # distant low hills on the far shore
    hills = wavy(WATER_Y - 22, 9, 310, 0.8)
    out.append(f'<polygon points="0,{WATER_Y + 4} {fmt(hills)} {W},{WATER_Y + 4}" fill="#163f35"/>')
    hills2 = wavy(WATER_Y - 10, 6, 200, 2.1)
    out.append(f'<polygon points="0,{WATER_Y + 4} {fmt(hills2)} {W},{WATER_Y + 4}" fill="#123329"/>')
    # the reddish band: a glow of the sky along the top edge, fading into the night, warmer
    # in a few soft patches
    out.append(f'<rect width="{W}" height="190" fill="url(#band)"/>')
    for x, y, rx, ry in [(150, 20, 260, 70), (560, 10, 300, 80), (900, 26, 240, 64)]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#bandglow)"/>')
    # stars: many small dots, a few twinkling ones with a glow
    taken = []
    while len(taken) < 46:
        x, y = rng.uniform(10, W - 10), rng.uniform(80, WATER_Y - 34)
        if any((x - a) ** 2 + (y - b) ** 2 < 34 ** 2 for a, b in taken):
            continue
        taken.append((x, y))
        r = rng.choice([1.4, 1.8, 2.2, 2.6])
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#fff6c2" '
                   f'opacity="{rng.uniform(0.6, 1):.2f}"/>')
    for x, y, r in [(268, 250, 11), (700, 96, 9), (630, 262, 12), (352, 92, 8), (770, 230, 10),
                    (90, 262, 9), (960, 86, 8)]:
        out.append(sparkle(x, y, r))
    return "\n".join(out)


def sparkle(x, y, r):
    pts = []
    for k in range(8):
        rr = r if k % 2 == 0 else r * 0.28
        a = -math.pi / 2 + k * math.pi / 4
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return (f'<circle cx="{x}" cy="{y}" r="{r * 2.2}" fill="url(#starglow)"/>'
            f'<polygon points="{fmt(pts)}" fill="#fff6c2"/>')


# Invented rune strokes on a 0..16 x 0..26 cell: a stem plus branches.
RUNE_PARTS = [
    "M8,0 L8,26", "M8,4 L15,10", "M8,4 L1,10", "M8,12 L15,6", "M8,12 L1,18",
    "M8,16 L15,22", "M1,0 L8,8 L15,0", "M3,26 L8,20 L13,26", "M8,8 L14,13 L8,18",
    "M2,13 L14,13", "M8,0 L2,5", "M8,20 L15,14",
]


def runes(rng):
    out = ['<g stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
           'stroke-linejoin="round" fill="none">']
    glow = ['<g stroke="#e8f6ff" stroke-width="7" stroke-linecap="round" fill="none" '
            'opacity="0.45" filter="url(#runeglow)">']
    rows = [(30, 96, 7), (26, 140, 6), (34, 184, 5), (30, 228, 3)]
    for x0, y0, count in rows:
        x = x0
        for _ in range(count):
            d = " ".join(["M8,0 L8,26"] + rng.sample(RUNE_PARTS[1:], rng.choice([1, 2, 2, 3])))
            g = f'<path transform="translate({x},{y0})" d="{d}"/>'
            out.append(g)
            glow.append(g)
            x += 24
    out.append("</g>")
    glow.append("</g>")
    return "\n".join(glow + out)


def title():
    x, y, size = 512, 212, 112
    common = (f'x="{x}" y="{y}" text-anchor="middle" font-family="Lato" font-weight="900" '
              f'font-size="{size}" letter-spacing="4"')
    return f'''<g>
  <text {common} fill="#ffd23f" opacity="0.55" filter="url(#soft)">LAGUNOV</text>
  <text {common} fill="none" stroke="{PLUM}" stroke-width="12" stroke-linejoin="round">LAGUNOV</text>
  <text {common} fill="url(#title)">LAGUNOV</text>
  <text {common} fill="none" stroke="#fff9d0" stroke-width="2" opacity="0.5"
        clip-path="url(#titletop)">LAGUNOV</text>
</g>'''


def tower(cx, base, width, top, roof_h, spire_h, windows, tiers=None):
    """A sunken tower: body from base up to top, a cone roof and a spire.
    tiers lists (y, width) of narrower upper bodies."""
    out = []
    bodies = [(base, top if not tiers else tiers[0][0], width)]
    if tiers:
        for k, (y, w) in enumerate(tiers):
            upper = tiers[k + 1][0] if k + 1 < len(tiers) else top
            bodies.append((y, upper, w))
    for y0, y1, w in bodies:
        out.append(f'<rect x="{cx - w / 2:.1f}" y="{y1:.1f}" width="{w:.1f}" height="{y0 - y1:.1f}" '
                   f'fill="url(#tower)" stroke="{PLUM}" stroke-width="3"/>')
        out.append(f'<rect x="{cx - w / 2 - 8:.1f}" y="{y1 - 4:.1f}" width="{w + 16:.1f}" height="14" '
                   f'rx="5" fill="url(#tower)" stroke="{PLUM}" stroke-width="3"/>')
        out.append(f'<line x1="{cx - w / 2 + 9:.1f}" y1="{y1 + 18:.1f}" x2="{cx - w / 2 + 9:.1f}" '
                   f'y2="{y0:.1f}" stroke="#e4f8e9" stroke-width="4" opacity="0.7"/>')
    w = bodies[-1][2]
    roof = (f'M{cx - w / 2 - 12:.1f},{top - 2:.1f} C{cx - w / 2 + 4:.1f},{top - roof_h * 0.4:.1f} '
            f'{cx - 6:.1f},{top - roof_h * 0.75:.1f} {cx:.1f},{top - roof_h:.1f} '
            f'C{cx + 6:.1f},{top - roof_h * 0.75:.1f} {cx + w / 2 - 4:.1f},{top - roof_h * 0.4:.1f} '
            f'{cx + w / 2 + 12:.1f},{top - 2:.1f} Z')
    spire_top = top - roof_h - spire_h
    out.append(f'<line x1="{cx}" y1="{top - roof_h + 4:.1f}" x2="{cx}" y2="{spire_top + 8:.1f}" '
               f'stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<circle cx="{cx}" cy="{spire_top + 6:.1f}" r="7" fill="#b9e8c5" stroke="{PLUM}" '
               f'stroke-width="3"/>')
    out.append(f'<path d="{roof}" fill="url(#roof)" stroke="{PLUM}" stroke-width="3" '
               f'stroke-linejoin="round"/>')
    # tile rows on the roof and a lit edge on its left flank
    for k in range(1, 4):
        t = k / 4
        y = top - roof_h * t * 0.85
        half = (w / 2 + 10) * (1 - t * 0.92)
        out.append(f'<path d="M{cx - half:.1f},{y + 4:.1f} Q{cx:.1f},{y + 10:.1f} {cx + half:.1f},{y + 4:.1f}" '
                   f'fill="none" stroke="#5fa67c" stroke-width="2.5" opacity="0.8"/>')
    out.append(f'<path d="M{cx - w / 2 - 2:.1f},{top - 8:.1f} C{cx - w / 2 + 10:.1f},{top - roof_h * 0.4:.1f} '
               f'{cx - 10:.1f},{top - roof_h * 0.7:.1f} {cx - 3:.1f},{top - roof_h * 0.9:.1f}" '
               f'fill="none" stroke="#e4f8e9" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    for wx, wy, ww, wh in windows:
        out.append(f'<path d="M{wx - ww / 2:.1f},{wy + wh:.1f} L{wx - ww / 2:.1f},{wy + ww / 2:.1f} '
                   f'A{ww / 2:.1f},{ww / 2:.1f} 0 0 1 {wx + ww / 2:.1f},{wy + ww / 2:.1f} '
                   f'L{wx + ww / 2:.1f},{wy + wh:.1f} Z" fill="#2f6b5a" stroke="{PLUM}" stroke-width="2.5"/>')
        out.append(f'<path d="M{wx - ww / 2 + 4:.1f},{wy + wh - 3:.1f} L{wx - ww / 2 + 4:.1f},{wy + ww / 2 + 2:.1f}" '
                   f'stroke="#7cc59a" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>')
    return "\n".join(out)


def towers():
    # the tall tower's roof rises out of the water, its cornice just below the surface
    middle = tower(512, H + 10, 156, 342, 84, 20,
                   windows=[(512, 395, 30, 52), (470, 600, 26, 46), (554, 600, 26, 46),
                            (512, 690, 30, 52)],
                   tiers=[(500, 118)])
    left = tower(84, H + 10, 92, 662, 78, 20, windows=[(84, 690, 26, 44)])
    right = tower(946, H + 10, 86, 674, 72, 18, windows=[(946, 700, 24, 42)])
    small = tower(1010, H + 10, 56, 720, 46, 12, windows=[])
    # two far towers behind, whose roofs just break the surface; they fade into the deep
    # before the menu buttons, so calm water lies behind those
    far = [tower(300, H + 10, 84, WATER_Y + 12, 56, 12, windows=[(300, 372, 22, 36), (300, 520, 22, 36)],
                 tiers=[(440, 70)]),
           tower(742, H + 10, 76, WATER_Y + 10, 50, 10, windows=[(742, 370, 20, 34), (742, 510, 20, 34)],
                 tiers=[(430, 62)])]
    return "\n".join([f'<g opacity="0.8" mask="url(#farfade)">{"".join(far)}</g>', small, right, left, middle])


def star_points(x, y, r, rot):
    """A five-pointed star's outline, inner corners at 0.45 r, turned rot degrees."""
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / 5 + math.radians(rot)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return pts


def starfish(x, y, r, rot):
    return (f'<polygon points="{fmt(star_points(x, y, r, rot))}" fill="#f4a261" stroke="{PLUM}" '
            f'stroke-width="2.5" stroke-linejoin="round"/><circle cx="{x - 2}" cy="{y - 2}" r="{r * 0.18:.1f}" fill="#ffd166"/>')


def crab(x, y):
    return f'''<g transform="translate({x},{y})" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">
  <path d="M-16,4 L-26,12 M-14,8 L-22,18 M16,4 L26,12 M14,8 L22,18" fill="none"/>
  <path d="M-14,-6 L-22,-18 M14,-6 L22,-18" fill="none"/>
  <path d="M-30,-24 C-30,-32 -18,-32 -18,-22 L-24,-20 Z M30,-24 C30,-32 18,-32 18,-22 L24,-20 Z" fill="#e63946"/>
  <ellipse cx="0" cy="0" rx="20" ry="13" fill="#e63946"/>
  <path d="M-12,-6 C-6,-11 4,-11 10,-7" fill="none" stroke="#ff8a8f" stroke-width="3"/>
  <line x1="-6" y1="-10" x2="-7" y2="-20"/><line x1="6" y1="-10" x2="7" y2="-20"/>
  <circle cx="-7" cy="-22" r="3.5" fill="#ffffff"/><circle cx="7" cy="-22" r="3.5" fill="#ffffff"/>
  <circle cx="-7" cy="-22" r="1.4" fill="{PLUM}" stroke="none"/><circle cx="7" cy="-22" r="1.4" fill="{PLUM}" stroke="none"/>
  <path d="M-5,3 C-2,6 2,6 5,3" fill="none"/>
</g>'''


CRAB = (636, 700)


def seabed():
    """A sandy floor along the bottom, heaped a little under the crab, with pebbles and a shell."""
    d = (f"M-10,{H + 10} L-10,736 C90,728 200,744 330,738 C440,732 520,730 570,722 "
         f"C600,714 680,712 706,724 C760,736 860,742 940,732 C980,728 1010,732 {W + 10},736 "
         f"L{W + 10},{H + 10} Z")
    out = [f'<path d="{d}" fill="url(#seabed)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>',
           '<path d="M560,730 C590,720 660,716 694,724" fill="none" stroke="#f3e6bd" stroke-width="4" '
           'stroke-linecap="round" opacity="0.7"/>',
           '<path d="M120,752 q14,-5 28,0 M402,748 q12,-4 24,0 M806,752 q14,-5 28,0 M960,750 q10,-4 20,0" '
           'fill="none" stroke="#a88c55" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>']
    for x, y, rx, ry in [(586, 738, 9, 6), (716, 740, 7, 5), (440, 746, 8, 5), (870, 750, 10, 6), (60, 748, 8, 5)]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#rock)" stroke="{PLUM}" '
                   f'stroke-width="2"/>')
    out.append(f'<g transform="translate(676,734) rotate(-12)">'
               f'<path d="M-10,5 C-10,-7 10,-7 10,5 Z" fill="#ffc2b0" stroke="{PLUM}" stroke-width="2" '
               f'stroke-linejoin="round"/><path d="M-5,4 L-3,-2 M0,4 L0,-4 M5,4 L3,-2" stroke="#e08a7a" '
               f'stroke-width="1.6" stroke-linecap="round"/></g>')
    return "\n".join(out)


def seaweed(x, base, height, sway):
    d = (f'M{x},{base} C{x + sway},{base - height * 0.35} {x - sway},{base - height * 0.65} '
         f'{x + sway * 0.5},{base - height}')
    return (f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#3f8f4a" stroke-width="6" stroke-linecap="round"/>')


def underwater():
    out = [f'<rect y="{WATER_Y}" width="{W}" height="{H - WATER_Y}" fill="url(#water)"/>']
    for x, spread in [(120, 70), (300, 50), (640, 80), (820, 60), (980, 40)]:
        out.append(f'<polygon points="{x - spread / 2},{WATER_Y} {x + spread / 2},{WATER_Y} '
                   f'{x + spread * 1.6 - 40},{H} {x - spread * 0.4 - 90},{H}" fill="url(#ray)"/>')
    for x, y, rx, ry in [(260, 420, 180, 50), (780, 430, 170, 50), (512, 340, 260, 30)]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#glow)"/>')
    for x, h, s in [(26, 120, 12), (150, 90, -10), (384, 120, 12), (412, 80, -8), (622, 110, -12),
                    (652, 70, 10), (876, 100, 10), (1004, 70, -8)]:
        out.append(seaweed(x, H + 6, h, s))
    out.append(towers())
    for x0, y0, x1, y1 in BUTTONS:
        out.append(f'<ellipse cx="{(x0 + x1) / 2}" cy="{(y0 + y1) / 2}" rx="{(x1 - x0) * 0.8}" '
                   f'ry="{(y1 - y0) * 0.7}" fill="url(#pool)"/>')
    out.append(f'<rect y="{WATER_Y}" width="{W}" height="{H - WATER_Y}" fill="url(#watertint)"/>')
    out.append(seabed())
    out.append(starfish(566, 556, 19, 12))
    out.append(crab(CRAB[0], CRAB[1]))
    for x, y, r in [(520, 356, 5), (528, 334, 3.5), (510, 338, 2.5), (470, 560, 4), (476, 540, 3),
                    (90, 640, 4), (96, 618, 3), (950, 650, 4), (942, 628, 2.8), (356, 470, 3.5),
                    (730, 380, 4), (736, 360, 2.6)]:
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e8f6ff" fill-opacity="0.25" '
                   f'stroke="#e8f6ff" stroke-width="1.5" stroke-opacity="0.7"/>')
    for x, y, s, flip in FISH:
        out.append(fish(x, y, s, flip))
    return "\n".join(out)


FISH = [(150, 430, 1.25, False), (300, 514, 0.9, True), (690, 420, 1.15, True),
        (800, 500, 0.85, False), (392, 610, 0.7, False), (640, 640, 0.65, True),
        (230, 372, 0.6, True), (900, 440, 0.8, True)]


# a pectoral fin and a gill line, for fish seen up close
FISH_FINS = f'''
  <path d="M2,4 C6,10 10,10 12,6" fill="#f29e1f" stroke="{PLUM}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M-2,-10 C2,-4 2,4 -2,10" fill="none" stroke="#e3a52a" stroke-width="2" stroke-linecap="round"/>'''


def fish(x, y, scale, flip):
    sx = -scale if flip else scale
    return common_fish(f"translate({x},{y}) scale({sx},{scale})", FISH_FINS)


def surface():
    top = wavy(WATER_Y, 3, 90, 0.2, step=6)
    out = [f'<polyline points="{fmt(top)}" fill="none" stroke="#e8f6ff" stroke-width="5" '
           f'stroke-linecap="round"/>']
    low = wavy(WATER_Y + 12, 3, 70, 1.4, step=6)
    out.append(f'<polyline points="{fmt(low)}" fill="none" stroke="#e8f6ff" stroke-width="2.5" '
               f'stroke-dasharray="40 26" opacity="0.55"/>')
    # ripples where the tall tower's tip leaves the water
    for rx, op in [(96, 0.8), (130, 0.4)]:
        out.append(f'<ellipse cx="512" cy="{WATER_Y + 1}" rx="{rx}" ry="{rx * 0.08:.1f}" fill="none" '
                   f'stroke="#e8f6ff" stroke-width="3" opacity="{op}"/>')
    # starlight glinting on the water
    for x, w in [(180, 40), (330, 24), (690, 36), (760, 20)]:
        out.append(f'<line x1="{x - w / 2}" y1="{WATER_Y - 5}" x2="{x + w / 2}" y2="{WATER_Y - 5}" '
                   f'stroke="#fff6c2" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>')
    return "\n".join(out)


def star(x, y, r, rot=0):
    return (f'<polygon points="{fmt(star_points(x, y, r, rot))}" fill="#ffd23f" stroke="{PLUM}" '
            f'stroke-width="2" stroke-linejoin="round"/>')


ROCK = ("M-96,-6 C-92,-30 -60,-42 -20,-40 C30,-46 80,-40 116,-20 C124,10 120,44 96,62 "
        "C50,84 -50,84 -88,62 C-110,44 -108,16 -96,-6 Z")
FIGURE_AT = "translate(922,318) scale(0.92)"


def rock_in_water():
    """Tints the rock's foot below the surface and rings it with foam."""
    return f'''<defs><clipPath id="rockfoot"><path transform="{FIGURE_AT}" d="{ROCK}"/></clipPath></defs>
<rect x="780" y="{WATER_Y}" width="{W - 780}" height="120" fill="url(#water)" opacity="0.62" clip-path="url(#rockfoot)"/>
<path d="M824,{WATER_Y + 2} C840,{WATER_Y - 6} 862,{WATER_Y + 4} 880,{WATER_Y - 2}" fill="none" stroke="#e8f6ff" stroke-width="4" stroke-linecap="round"/>'''


def figure():
    """The friendly long-nosed figure on a rock at the right, looking left over
    the water. Local origin: between the feet."""
    robe = ("M-46,0 C-44,-40 -38,-90 -26,-118 C-12,-130 14,-130 26,-118 "
            "C40,-90 48,-40 52,0 C36,8 22,-2 8,6 C-6,-2 -26,8 -46,0 Z")
    sleeve = "M-20,-112 C-40,-100 -56,-86 -66,-72 C-60,-62 -50,-62 -44,-68 C-36,-80 -22,-88 -8,-96 Z"
    # a full beard from the sideburn round the jaw to the chest, ending in locks; the
    # moustache hangs from under the nose over the corners of a small smile
    beard = ("M22,-170 C30,-150 30,-128 24,-110 C20,-92 12,-76 0,-62 C-4,-68 -8,-70 -12,-64 "
             "C-18,-72 -24,-74 -30,-70 C-34,-82 -42,-90 -46,-100 C-50,-110 -46,-120 -40,-126 "
             "C-30,-127 -14,-128 -2,-126 C6,-130 8,-138 10,-146 C12,-156 16,-164 22,-170 Z")
    locks = "M14,-130 C16,-112 10,-94 2,-80 M-8,-112 C-10,-100 -14,-90 -20,-80 M-32,-108 C-34,-98 -36,-92 -40,-88"
    moustache = ("M-44,-124 C-40,-132 -30,-134 -22,-129 C-14,-134 -4,-133 2,-126 "
                 "C-4,-122 -12,-123 -22,-126 C-30,-121 -38,-120 -44,-124 Z")
    # a long nose: wide where it leaves the face, its bridge curving down to a round tip;
    # outlined only outside the face, so it grows out of the cheek without a seam
    nose_edge = ("M-24,-171 C-44,-166 -64,-156 -84,-148 C-98,-143 -104,-131 -96,-123 "
                 "C-90,-117 -80,-119 -72,-123 C-58,-130 -42,-133 -26,-135")
    nose = nose_edge + " L-10,-142 L-10,-166 Z"
    hat = ("M-42,-180 C-28,-210 -10,-240 6,-264 C18,-282 36,-294 62,-292 "
           "C50,-282 40,-270 36,-254 C32,-230 36,-204 42,-180 Z")
    stars = [star(-6, -204, 9, 10), star(20, -240, 7, -8), star(12, -188, 6), star(44, -278, 5, 20),
             star(-20, -60, 7), star(24, -30, 6, 12), star(30, -92, 5)]
    return f'''<g transform="{FIGURE_AT}">
  <path d="{ROCK}" fill="url(#rock)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-80,-18 C-60,-32 -30,-34 -6,-32" fill="none" stroke="#b6a595" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
  <g transform="translate(0,-30)">
    <path d="M-76,6 L-66,-112" stroke="{PLUM}" stroke-width="12" stroke-linecap="round"/>
    <path d="M-76,6 L-66,-112" stroke="#a86b3c" stroke-width="6" stroke-linecap="round"/>
    <circle cx="-66" cy="-122" r="34" fill="url(#starglow)"/>
    {star(-66, -122, 17, 8)}
    <path d="{robe}" fill="url(#robe)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M-32,-10 C-30,-50 -24,-90 -16,-112" fill="none" stroke="#d9c2f0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
    {"".join(stars[4:])}
    <ellipse cx="-14" cy="4" rx="22" ry="7" fill="#5c3b6e" stroke="{PLUM}" stroke-width="2.5"/>
    <ellipse cx="24" cy="4" rx="20" ry="7" fill="#5c3b6e" stroke="{PLUM}" stroke-width="2.5"/>
    <circle cx="0" cy="-152" r="31" fill="url(#skin)" stroke="{PLUM}" stroke-width="3"/>
    <path d="{beard}" fill="url(#beard)" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="{locks}" fill="none" stroke="#b9c6d6" stroke-width="2.5" stroke-linecap="round"/>
    <path d="{sleeve}" fill="url(#robe)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
    <circle cx="-69" cy="-71" r="10" fill="url(#skin)" stroke="{PLUM}" stroke-width="2.5"/>
    <path d="M-78,-74 C-73,-71 -66,-71 -60,-74 M-78,-68 C-73,-65 -66,-65 -60,-68" fill="none" stroke="#c98a64" stroke-width="2" stroke-linecap="round"/>
    <ellipse cx="-64" cy="-79" rx="4.5" ry="5.5" fill="url(#skin)" stroke="{PLUM}" stroke-width="2.2" transform="rotate(20 -64 -79)"/>
    <path d="{nose}" fill="#f3c9a5"/>
    <path d="M-34,-139 C-50,-138 -66,-132 -78,-126 C-86,-122 -92,-124 -95,-128" fill="none" stroke="#dea57e" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
    <path d="M-34,-162 C-50,-159 -64,-152 -78,-146" fill="none" stroke="#fff0e2" stroke-width="4" stroke-linecap="round" opacity="0.85"/>
    <ellipse cx="-91" cy="-138" rx="5" ry="3.5" fill="#fff0e2" opacity="0.85" transform="rotate(-25 -91 -138)"/>
    <path d="{nose_edge}" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M-38,-137 C-42,-130 -34,-126 -29,-130" fill="none" stroke="{PLUM}" stroke-width="2.2" stroke-linecap="round"/>
    <ellipse cx="6" cy="-144" rx="8" ry="5" fill="#f28b82" opacity="0.5"/>
    <circle cx="-10" cy="-159" r="4.4" fill="{PLUM}"/>
    <circle cx="-11.5" cy="-160.5" r="1.5" fill="#ffffff"/>
    <path d="M-27,-117 C-24,-113 -19,-113 -16,-116" fill="none" stroke="#c2474f" stroke-width="2.5" stroke-linecap="round"/>
    <path d="{moustache}" fill="url(#beard)" stroke="{PLUM}" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="{hat}" fill="url(#hat)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M-30,-190 C-18,-220 -4,-252 8,-276" fill="none" stroke="#d9c2f0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
    <ellipse cx="0" cy="-180" rx="58" ry="12" fill="url(#hat)" stroke="{PLUM}" stroke-width="3"/>
    <path d="M-48,-184 C-30,-190 -10,-191 8,-190" fill="none" stroke="#d9c2f0" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
    {"".join(stars[:4])}
  </g>
</g>'''


def clip_defs():
    return f'<defs><clipPath id="titletop"><rect width="{W}" height="150"/></clipPath></defs>'


def artwork():
    rng = random.Random(7)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
{defs()}
{clip_defs()}
{sky(rng)}
{runes(rng)}
{underwater()}
{figure()}
{rock_in_water()}
{surface()}
{title()}
</svg>
'''


def overlaps(box, other):
    return box[0] < other[2] and other[0] < box[2] and box[1] < other[3] and other[1] < box[3]


def check_layout():
    """Subjects a child should see must stay clear of the round buttons."""
    subjects = {f"fish at {x},{y}": (x - 40 * s, y - 24 * s, x + 40 * s, y + 24 * s)
                for x, y, s, _ in FISH}
    subjects.update({"tall tower": (430, 240, 594, H), "left tower": (30, 540, 140, H),
                     "right tower": (896, 560, W, H), "figure": (800, 20, W, 360),
                     "crab": (CRAB[0] - 32, CRAB[1] - 30, CRAB[0] + 32, CRAB[1] + 18), "title": (210, 110, 814, 230),
                     "far towers": (250, WATER_Y, 792, FAR_FADE[1])})
    for name, box in subjects.items():
        for button in BUTTONS:
            if overlaps(box, button):
                raise SystemExit(f"{name} lies under a menu button")


def main():
    check_layout()
    with open("menu-background.svg", "w", encoding="utf-8") as f:
        f.write(artwork())


if __name__ == "__main__":
    main()
