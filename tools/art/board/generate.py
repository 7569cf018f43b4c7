#!/usr/bin/env python3
"""Writes the two journey boards: game-board.svg (open water below) and
start-board.svg (bushy rocks below). Both share one serpent path, built so
that both foot points of every place (foot-points.tsv) lie well inside that
place's segment."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import serpent as body  # noqa: E402
from common.palette import GREY as HEAD_GREY, PLUM, SEGMENT_COLOURS  # noqa: E402
from common.gradients import radial, vertical  # noqa: E402
from common.points import fmt, frange  # noqa: E402

W, H = 1024, 768
HALF_WIDTH = 34.0      # half the serpent's body width
BULGE = 7.0            # how far each segment's rounded back overlaps the next one
# The tail fin keeps between these rows: clear of the segment above it, and of the game
# screen's chapter caption below, which can reach x = 600
FIN_ROWS = (362, 404)
FIN_SPREAD = 0.7       # of the fin's full height


def read_feet():
    places = []
    with open("foot-points.tsv", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("place") or not line.strip():
                continue
            _, fx, fy, bx, by = line.split("\t")
            places.append(((float(fx), float(fy)), (float(bx), float(by))))
    return places


class Curve(body.Curve):
    """The serpent's centre line, finely sampled (head end s = 0)."""

    def __init__(self, points):
        super().__init__(points, steps=120, reach=(3, 4))

    def project(self, q):
        best = min(range(len(self.pts)),
                   key=lambda i: (self.pts[i][0] - q[0]) ** 2 + (self.pts[i][1] - q[1]) ** 2)
        s = self.s[best]
        p, _, n = self.frame(s)
        return s, (q[0] - p[0]) * n[0] + (q[1] - p[1]) * n[1]


def segment_outline(curve, front, back, bulge_front, bulge_back, hw):
    """A body segment in curve coordinates: sides at +-hw, a rounded back that
    bulges bulge_back past `back`; the front is straight (the segment before
    covers it with its own bulge)."""
    pts = [curve.at(s, -hw) for s in frange(front, back, 4)]
    for k in range(1, 16):
        a = -math.pi / 2 + math.pi * k / 16
        pts.append(curve.at(back + bulge_back * math.cos(a), hw * math.sin(a)))
    pts += [curve.at(s, hw) for s in frange(back, front, 4)]
    return pts


def build_path():
    places = read_feet()
    centres = [((f[0] + b[0]) / 2, (f[1] + b[1]) / 2) for f, b in places]
    # the last place rides a little high, and the tail turns up, to keep the
    # water under them clear for the white lettering below the path
    centres[-1] = (centres[-1][0], centres[-1][1] - 4)
    neck = [(104, 304), (140, 296)]
    tail = [(612, 387), (580, 385)]
    curve = Curve(neck + centres + tail)
    feet = [[curve.project(f), curve.project(b)] for f, b in places]
    lo = [min(p[0] for p in pair) for pair in feet]
    hi = [max(p[0] for p in pair) for pair in feet]
    # Segment i spans [bounds[i], bounds[i + 1]]; each boundary splits the gap
    # between neighbouring places' feet, allowing for the overlapping bulge.
    bounds = [lo[0] - 26]
    for i in range(len(places) - 1):
        bounds.append((hi[i] + lo[i + 1] - BULGE) / 2)
    bounds.append(hi[-1] + 24)
    return curve, places, feet, bounds


def margins(curve, feet, bounds):
    """Smallest distance from each place's foot points to its segment's edge."""
    out = []
    for i, pair in enumerate(feet):
        m = []
        for s, t in pair:
            visible_front = bounds[i] + BULGE * math.sqrt(max(0.0, 1 - (t / HALF_WIDTH) ** 2))
            m += [s - visible_front, bounds[i + 1] - s, HALF_WIDTH - abs(t)]
        out.append(min(m))
    return out


def serpent(curve, bounds):
    out = []
    end = curve.length
    line = fmt([curve.at(s, 0) for s in frange(0, end, 4)])
    # foam where the body lies in the water, blurred so the inside of the loop glows softly
    out.append(f'<polyline points="{line}" fill="none" stroke="#e8f6ff" stroke-opacity="0.3" '
               f'stroke-width="{2 * HALF_WIDTH + 22}" stroke-linecap="round" stroke-linejoin="round" '
               f'filter="url(#foam)"/>')

    # tail: tapers from the last segment to a forked fin
    t0 = bounds[-1] - 4
    tail_pts = []
    steps = frange(t0, end, 3)
    widths = [HALF_WIDTH * (1 - 0.72 * ((s - t0) / (end - t0)) ** 0.8) for s in steps]
    tail_pts += [curve.at(s, -w) for s, w in zip(steps, widths)]
    tail_pts += [curve.at(s, w) for s, w in reversed(list(zip(steps, widths)))]
    p, tdir, n = curve.frame(end)

    def local(u, v):
        v *= FIN_SPREAD
        return (p[0] + tdir[0] * u + n[0] * v, p[1] + tdir[1] * u + n[1] * v)

    fin = [local(-4, -8), local(14, -16), local(34, -27), local(38, -23), local(30, -8),
           local(25, 0), local(30, 8), local(38, 23), local(34, 27), local(14, 16), local(-4, 8)]
    if not FIN_ROWS[0] <= min(y for _, y in fin) <= max(y for _, y in fin) <= FIN_ROWS[1]:
        raise SystemExit(f"the tail fin leaves rows {FIN_ROWS}")
    d = "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in fin) + "Z"
    out.append(f'<path d="{d}" fill="url(#grey)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    for v in (-14, 14):
        a1, a2 = local(8, v * 0.5), local(32, v * 1.6)
        out.append(f'<line x1="{a1[0]:.1f}" y1="{a1[1]:.1f}" x2="{a2[0]:.1f}" y2="{a2[1]:.1f}" '
                   f'stroke="#65707d" stroke-width="2.5" stroke-linecap="round"/>')
    out.append(f'<polygon points="{fmt(tail_pts)}" fill="url(#grey)" stroke="{PLUM}" '
               f'stroke-width="3" stroke-linejoin="round"/>')

    # segments from the tail forwards, so each one's rounded back overlaps the next; drawn
    # wider than the body and masked to it; the mask and the outline are blurred and cut
    # sharp again, which rounds the corner a thick line makes inside a tight bend
    spine = fmt([curve.at(s, 0) for s in frange(bounds[0], bounds[-1], 3)])
    masked = fmt([curve.at(s, 0) for s in frange(bounds[0] - 12, bounds[-1] + BULGE + 3, 3)])
    out.append(f'<mask id="body" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
               f'<polyline points="{masked}" fill="none" stroke="#ffffff" stroke-width="{2 * HALF_WIDTH - 3}" '
               f'stroke-linejoin="round" filter="url(#round)"/></mask>')
    out.append(f'<polyline points="{spine}" fill="none" stroke="{PLUM}" stroke-width="{2 * HALF_WIDTH + 3}" '
               f'stroke-linejoin="round" filter="url(#round)"/>')
    out.append('<g mask="url(#body)">')
    for i in reversed(range(len(bounds) - 1)):
        colour = SEGMENT_COLOURS[i % len(SEGMENT_COLOURS)]
        front, back = bounds[i], bounds[i + 1]
        bulge = BULGE if i < len(bounds) - 2 else 4.0
        shape = segment_outline(curve, front, back, 0, bulge, HALF_WIDTH + 6)
        out.append(body.segment(curve, shape, colour, colour, (front + back) / 2,
                                frange(front + BULGE + 6, back - 2, 3),
                                lambda s: (HALF_WIDTH - 7.5, HALF_WIDTH - 7), 0.38, 7))
    out.append('</g>')

    # neck: grey, overlapping the first segment, then the head on top
    neck = segment_outline(curve, 0, bounds[0], 0, BULGE, HALF_WIDTH * 0.92)
    out.append(f'<polygon points="{fmt(neck)}" fill="url(#grey)" stroke="{PLUM}" '
               f'stroke-width="3" stroke-linejoin="round"/>')
    p, tdir, _ = curve.frame(0)
    angle = math.degrees(math.atan2(tdir[1], tdir[0]))
    hx, hy = p[0] - tdir[0] * 8, p[1] - tdir[1] * 8
    out.append(head(hx, hy, angle))
    out.append(goal(curve.at(bounds[-1] + 23, 0)))
    return "\n".join(out)


def goal(at):
    """A golden star on the root of the tail, glowing, where the journey ends."""
    x, y = at
    star = []
    for k in range(10):
        r = 20 if k % 2 == 0 else 9
        a = -math.pi / 2 + k * math.pi / 5
        star.append((r * math.cos(a), r * math.sin(a)))
    sparkles = "".join(
        f'<path d="M{sx},{sy - r} Q{sx},{sy} {sx + r},{sy} Q{sx},{sy} {sx},{sy + r} Q{sx},{sy} {sx - r},{sy} '
        f'Q{sx},{sy} {sx},{sy - r} Z" fill="#fff6c2"/>' for sx, sy, r in ((-30, -22, 6), (29, -18, 4.5), (-24, 24, 4)))
    return (f'<g transform="translate({x:.1f},{y:.1f})">'
            f'<circle r="40" fill="url(#goalglow)"/>{sparkles}'
            f'<polygon points="{fmt(star)}" fill="url(#goldstar)" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linejoin="round" transform="rotate(-8)"/>'
            f'<path d="M-8,-6 L-3,-12" stroke="#fff6c2" stroke-width="3.5" stroke-linecap="round" opacity="0.9"/>'
            '</g>')


def head(x, y, angle):
    """A friendly grey fish-like head facing left (away from the body), with a
    silver ball balanced on top; drawn upright in its own coordinates."""
    light, base, dark = HEAD_GREY
    # a soft frilled crest of three rounded lobes, with spines fanning out from its root
    return f'''<g transform="translate({x:.1f},{y:.1f}) rotate({angle * 0.3:.1f}) scale(1.18)">
  <path d="{body.HEAD_CREST}" fill="url(#crest)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="{body.HEAD_SPINES}" fill="none" stroke="#c2474f" stroke-width="2.5" stroke-opacity="0.8" stroke-linecap="round"/>
  <path d="{body.HEAD_FACE}" fill="url(#headgrad)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-44,-18 C-30,-34 0,-38 20,-30" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  <path d="M12,-22 C22,-8 22,10 12,24" fill="none" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-58,6 C-50,14 -40,16 -30,12" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="-44" cy="22" rx="9" ry="4" fill="#f28b82" opacity="0.55"/>
  <circle cx="-30" cy="-10" r="9" fill="#ffffff" stroke="{PLUM}" stroke-width="2.5"/>
  <circle cx="-32" cy="-10" r="4.5" fill="{PLUM}"/>
  <circle cx="-34" cy="-12" r="1.6" fill="#ffffff"/>
  <path d="M-10,28 C-2,40 10,44 20,40 C14,34 6,30 -10,28 Z" fill="#6f8fa6" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="-14" cy="-54" r="15" fill="url(#silver)" stroke="{PLUM}" stroke-width="3"/>
  <ellipse cx="-19" cy="-59" rx="5" ry="3.5" fill="#ffffff" opacity="0.85" transform="rotate(-30 -19 -59)"/>
  <path d="M-26,-44 C-20,-39 -8,-39 -2,-44" fill="none" stroke="{dark}" stroke-width="2" opacity="0.5"/>
</g>'''


def defs():
    return "\n".join([
        "<defs>",
        vertical("water", [(0.15, "#5fb3e6"), (0.36, "#2f86c9"), (0.47, "#1d6fb8"), (0.56, "#0f4c8a"),
                           (1, "#0c4279")], 0, H),
        vertical("sand", [(0, "#fae3ab"), (1, "#f6d58e")], 0, 150),
        body.defs(),
        radial("glow", [(0, "#e8f6ff", 0.35), (1, "#e8f6ff", 0)], cx=0.5, cy=0.5, r=0.5),
        radial("goalglow", [(0, "#fff6c2", 0.7), (0.45, "#ffd166", 0.35), (1, "#ffd166", 0)], cx=0.5, cy=0.5, r=0.5),
        radial("goldstar", [(0, "#fff2a8"), (0.5, "#ffd23f"), (1, "#f29e1f")], cx=0.4, cy=0.35, r=0.7),
        # both filters work over the whole board, so nothing they blur is cut off at a box edge
        f'<filter id="foam" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        '<feGaussianBlur stdDeviation="7"/></filter>',
        f'<filter id="round" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        '<feGaussianBlur stdDeviation="5"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="8" intercept="-3.5"/></feComponentTransfer></filter>',
        radial("rock", [(0, "#a8978a"), (0.55, "#8d7b68"), (1, "#5e5145")], cx=0.35, cy=0.3, r=0.8),
        radial("rockcool", [(0, "#a5a29b"), (0.55, "#857f77"), (1, "#58534e")], cx=0.35, cy=0.3, r=0.8),
        radial("rockwarm", [(0, "#b59c84"), (0.55, "#98806a"), (1, "#66523f")], cx=0.35, cy=0.3, r=0.8),
        radial("bush", [(0, "#5aa964"), (0.55, "#3f8f4a"), (1, "#2e6b37")], cx=0.35, cy=0.3, r=0.8),
        radial("bushlight", [(0, "#7dbb63"), (0.55, "#56a04e"), (1, "#3a7536")], cx=0.35, cy=0.3, r=0.8),
        radial("bushdeep", [(0, "#4f9f72"), (0.55, "#2f7f57"), (1, "#225c40")], cx=0.35, cy=0.3, r=0.8),
        "</defs>"])


def wave_edge(y0, amp, period, phase=0.0):
    pts = []
    for k in range(0, W + 17, 16):
        pts.append((k, y0 + amp * math.sin(k / period * 2 * math.pi + phase)
                    + amp * 0.5 * math.sin(k / (period * 0.43) * 2 * math.pi + phase * 2)))
    return pts


def shore():
    edge = wave_edge(118, 9, 380)
    out = [f'<polygon points="0,0 {W},0 {fmt(edge[::-1])}" fill="url(#sand)"/>'.replace(
        f'{W},0 ', f'{W},0 {W},{edge[-1][1]:.1f} ')]
    wet = wave_edge(108, 9, 380)
    out.append(f'<polygon points="{fmt(wet)} {fmt(edge[::-1])}" fill="#e9c078" opacity="0.8"/>')
    out.append(f'<polyline points="{fmt(edge)}" fill="none" stroke="#e8f6ff" stroke-width="7" '
               f'stroke-linecap="round" opacity="0.9"/>')
    foam2 = wave_edge(134, 7, 300, 1.3)
    out.append(f'<polyline points="{fmt(foam2)}" fill="none" stroke="#e8f6ff" stroke-width="3" '
               f'stroke-dasharray="60 34" stroke-linecap="round" opacity="0.45"/>')
    # pebbles, shells, a starfish and tufts of grass on the sand
    for x, y, rx, ry in [(40, 40, 16, 10), (62, 52, 9, 6), (300, 30, 12, 8), (520, 56, 18, 11),
                         (546, 44, 8, 6), (690, 24, 10, 7), (860, 70, 14, 9)]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#rock)" '
                   f'stroke="{PLUM}" stroke-width="2.5"/>')
    for x, y, r in [(180, 44, 0), (420, 78, 20), (760, 60, -15)]:
        out.append(f'<g transform="translate({x},{y}) rotate({r})">'
                   f'<path d="M-12,6 C-12,-8 12,-8 12,6 Z" fill="#ffc2b0" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>'
                   f'<path d="M-6,5 L-4,-3 M0,5 L0,-5 M6,5 L4,-3" stroke="#e08a7a" stroke-width="2" stroke-linecap="round"/></g>')
    star = []
    for k in range(10):
        r = 17 if k % 2 == 0 else 7.5
        a = -math.pi / 2 + k * math.pi / 5
        star.append((r * math.cos(a), r * math.sin(a)))
    out.append(f'<g transform="translate(620,38) rotate(12)"><polygon points="{fmt(star)}" '
               f'fill="#f4a261" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>'
               f'<circle cx="-3" cy="-3" r="3" fill="#ffd166"/></g>')
    for x, y in [(110, 22), (380, 20), (960, 28)]:
        out.append(f'<g transform="translate({x},{y})" stroke="#2e6b37" stroke-width="4" '
                   f'stroke-linecap="round" fill="none"><path d="M0,14 C-2,4 -8,-2 -12,-4"/>'
                   f'<path d="M0,14 C0,2 2,-6 4,-12"/><path d="M0,14 C4,6 10,2 14,0"/></g>')
    return "\n".join(out)


def fish(x, y, scale, flip=False):
    sx = -scale if flip else scale
    return f'''<g transform="translate({x},{y}) scale({sx},{scale})">
  <path d="M18,0 L34,-12 L32,0 L34,12 Z" fill="#f29e1f" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <ellipse cx="0" cy="0" rx="22" ry="13" fill="#ffd23f" stroke="{PLUM}" stroke-width="2.5"/>
  <path d="M-2,-12 C2,-20 10,-18 12,-10" fill="#f29e1f" stroke="{PLUM}" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="-11" cy="-3" r="2.6" fill="{PLUM}"/>
  <path d="M-18,4 C-15,7 -12,7 -10,5" fill="none" stroke="{PLUM}" stroke-width="1.8" stroke-linecap="round"/>
</g>'''


def lily(x, y, r, flower):
    ry = r * 0.62
    a0, a1 = math.radians(-18), math.radians(18)
    p0 = (r * math.cos(a0), ry * math.sin(a0))
    p1 = (r * math.cos(a1), ry * math.sin(a1))
    out = f'''<g transform="translate({x},{y})">
  <path d="M0,0 L{p0[0]:.1f},{p0[1]:.1f} A{r},{ry:.1f} 0 1 0 {p1[0]:.1f},{p1[1]:.1f} Z" fill="#52b788" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M-{r * 0.7:.1f},-{ry * 0.3:.1f} Q-{r * 0.4:.1f},-{ry * 0.75:.1f} {r * 0.1:.1f},-{ry * 0.72:.1f}" fill="none" stroke="#8fd6ab" stroke-width="3" stroke-linecap="round"/>'''
    if flower:
        out += f'''
  <g transform="translate(-4,-6)">
    <ellipse cx="0" cy="-7" rx="5" ry="9" fill="#ffd6e7" stroke="{PLUM}" stroke-width="2"/>
    <ellipse cx="-7" cy="-2" rx="5" ry="8" fill="#ffc0d9" stroke="{PLUM}" stroke-width="2" transform="rotate(-50 -7 -2)"/>
    <ellipse cx="7" cy="-2" rx="5" ry="8" fill="#ffc0d9" stroke="{PLUM}" stroke-width="2" transform="rotate(50 7 -2)"/>
    <circle cx="0" cy="-2" r="3.5" fill="#ffd166"/>
  </g>'''
    return out + "\n</g>"


def water_details(bottom_rocks):
    out = []
    for cx, cy, rx, ry in [(250, 170, 170, 36), (640, 165, 200, 34), (930, 380, 90, 40),
                           (420, 380, 150, 30), (70, 250, 70, 60)]:
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#glow)"/>')
    ripples = [(60, 390, 34), (960, 460, 30), (300, 300, 26), (560, 200, 24), (960, 250, 28)]
    if not bottom_rocks:
        ripples += [(50, 640, 32), (970, 560, 26), (60, 740, 24)]
    for x, y, r in ripples:
        out.append(f'<path d="M{x - r},{y} Q{x},{y - r * 0.35} {x + r},{y}" fill="none" '
                   f'stroke="#e8f6ff" stroke-width="3" stroke-linecap="round" opacity="0.32"/>')
        out.append(f'<path d="M{x - r * 0.55},{y + 9} Q{x},{y + 9 - r * 0.2} {x + r * 0.55},{y + 9}" '
                   f'fill="none" stroke="#e8f6ff" stroke-width="2.5" stroke-linecap="round" opacity="0.22"/>')
    out.append(lily(50, 190, 26, True))
    out.append(lily(92, 212, 16, False))
    out.append(lily(958, 318, 24, True))
    out.append(lily(540, 262, 15, False))
    out.append(fish(58, 386, 0.9))
    out.append(fish(960, 410, 0.8, True))
    if not bottom_rocks:
        out.append(fish(52, 580, 0.9, True))
        out.append(fish(60, 690, 0.7))
    return "\n".join(out)


def blob(cx, cy, rx, ry, rng, bumps, jitter):
    """A closed, softly irregular rounded outline as a smooth path."""
    pts = []
    for k in range(bumps):
        a = 2 * math.pi * k / bumps + rng.uniform(-0.15, 0.15)
        f = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    d = []
    for k in range(bumps):
        p0, p1 = pts[k], pts[(k + 1) % bumps]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        if k == 0:
            prev = pts[-1]
            d.append(f"M{(prev[0] + p0[0]) / 2:.1f},{(prev[1] + p0[1]) / 2:.1f}")
        d.append(f"Q{p0[0]:.1f},{p0[1]:.1f} {mid[0]:.1f},{mid[1]:.1f}")
    return " ".join(d) + "Z"


ROCKS = ("rock", "rockcool", "rockwarm")
BUSHES = ("bush", "bushlight", "bushdeep")


def crease(cx, cy, rx, ry, rng):
    """One line on a rock's face, of a kind and in a place of its own: a forked crack, a
    groove curving either way, or a band of layered stone."""
    kind = rng.choice(("crack", "groove", "band"))
    if kind == "crack":
        x, y = cx + rx * rng.uniform(-0.45, 0.35), cy - ry * rng.uniform(0.55, 0.75)
        side = rng.choice((-1, 1))
        pts = [(x, y)]
        for step in (0.22, 0.16, 0.1):
            x += rx * side * rng.uniform(0.03, 0.1)
            y += ry * step * rng.uniform(0.9, 1.3)
            side = -side if rng.random() < 0.5 else side
            pts.append((x, y))
        d = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts)
        d += f" M{pts[1][0]:.1f},{pts[1][1]:.1f} l{-side * rx * rng.uniform(0.08, 0.14):.1f},{ry * rng.uniform(0.08, 0.14):.1f}"
        width = 2.2
    elif kind == "groove":
        x, y = cx + rx * rng.uniform(-0.4, 0.2), cy + ry * rng.uniform(-0.3, 0.3)
        w, bend = rx * rng.uniform(0.25, 0.45), ry * rng.uniform(0.12, 0.3) * rng.choice((-1, 1))
        tilt = ry * rng.uniform(-0.15, 0.15)
        d = f"M{x:.1f},{y:.1f} c{w * 0.2:.1f},{bend:.1f} {w * 0.7:.1f},{bend * 0.4:.1f} {w:.1f},{tilt:.1f}"
        width = 3
    else:
        x, y = cx - rx * rng.uniform(0.5, 0.75), cy + ry * rng.uniform(-0.1, 0.35)
        w = rx * rng.uniform(0.7, 1.1)
        d = (f"M{x:.1f},{y:.1f} c{w * 0.3:.1f},{-ry * 0.08:.1f} {w * 0.6:.1f},{ry * 0.1:.1f} {w:.1f},"
             f"{ry * rng.uniform(-0.1, 0.05):.1f}")
        width = 2
    return f'<path d="{d}" fill="none" stroke="#4e4339" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>'


def rock(x, rng):
    """A boulder: an irregular outline in one of three stones, a highlight where the light
    falls and one or two creases of its own; returns it and the rock's right end."""
    rx, ry = rng.uniform(48, 80), rng.uniform(38, 62)
    cx, cy = x + rx, 712 + rng.uniform(-8, 10)
    stone = rng.choice(ROCKS)
    out = [f'<path d="{blob(cx, cy, rx, ry, rng, rng.randint(7, 11), rng.uniform(0.07, 0.16))}" '
           f'fill="url(#{stone})" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>']
    lift = rng.uniform(0.7, 0.9)
    out.append(f'<path d="M{cx - rx * rng.uniform(0.45, 0.65):.1f},{cy - ry * 0.4:.1f} '
               f'Q{cx - rx * 0.25:.1f},{cy - ry * lift:.1f} {cx + rx * rng.uniform(0, 0.25):.1f},{cy - ry * (lift - 0.05):.1f}" '
               f'fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="{rng.uniform(3.5, 6):.1f}" '
               f'stroke-linecap="round"/>')
    out += [crease(cx, cy, rx, ry, rng) for _ in range(rng.randint(1, 2))]
    return "\n".join(out), x + rx * 2


def rocks():
    """Bushy rocks along the bottom edge of the start board."""
    rng = random.Random(7)
    out = [f'<polyline points="{fmt(wave_edge(582, 5, 260, 0.7))}" fill="none" stroke="#e8f6ff" '
           f'stroke-width="3" stroke-dasharray="50 30" opacity="0.35"/>',
           f'<path d="M0,690 Q{W / 2},660 {W},690 L{W},{H} L0,{H} Z" fill="#5e5145"/>']
    # back row of bushes, then rocks, then bushes in front of the rocks' feet; each clump
    # is its own shape, size and green, set at uneven steps
    x = -20
    while x < W + 40:
        out.append(bush(x, 650 + rng.uniform(-14, 10), rng.uniform(26, 44), rng))
        x += rng.uniform(56, 100)
    x = -30
    while x < W + 40:
        drawn, end = rock(x, rng)
        out.append(drawn)
        x = end - rng.uniform(18, 30)
    x = rng.uniform(10, 60)
    while x < W:
        out.append(bush(x, 748 + rng.uniform(-6, 6), rng.uniform(20, 34), rng))
        x += rng.uniform(110, 200)
    for x, y in [(150, 630), (505, 640), (880, 628), (300, 744), (720, 740)]:
        out.append(f'<g transform="translate({x},{y})">'
                   + "".join(f'<circle cx="{7 * math.cos(k * 1.2566):.1f}" cy="{7 * math.sin(k * 1.2566):.1f}" r="5" '
                             f'fill="#ffd6e7" stroke="{PLUM}" stroke-width="1.8"/>' for k in range(5))
                   + '<circle r="3.5" fill="#ffd166"/></g>')
    return "\n".join(out)


def bush(x, y, r, rng):
    """A clump of three to six leafy lobes heaped into a dome, in one of three greens, lit
    from the upper left, sometimes with berries."""
    green = rng.choice(BUSHES)
    count = rng.randint(3, 6)
    lobes = []
    for k in range(count):
        a = math.pi * (k + 0.5) / count                 # across the dome, left to right
        lobes.append((-r * 0.9 * math.cos(a) + rng.uniform(-4, 4),
                      r * 0.3 - r * 0.65 * math.sin(a) + rng.uniform(-4, 4), r * rng.uniform(0.5, 0.72)))
    lobes.sort(key=lambda lobe: lobe[1])                # upper lobes behind the lower ones
    lobes.append((rng.uniform(-0.2, 0.2) * r, r * 0.3, r * rng.uniform(0.55, 0.7)))   # the heart of the clump
    parts = [f'<g transform="translate({x:.1f},{y:.1f})">']
    for lx, ly, lr in lobes:
        parts.append(f'<circle cx="{lx:.1f}" cy="{ly:.1f}" r="{lr:.1f}" fill="url(#{green})" '
                     f'stroke="{PLUM}" stroke-width="3"/>')
        if rng.random() < 0.5:      # a fold of leaves in the lobe's shade
            parts.append(f'<path d="M{lx + lr * 0.05:.1f},{ly + lr * 0.55:.1f} Q{lx + lr * 0.5:.1f},{ly + lr * 0.45:.1f} '
                         f'{lx + lr * 0.6:.1f},{ly + lr * 0.05:.1f}" fill="none" stroke="#1f4d2a" stroke-opacity="0.45" '
                         f'stroke-width="2.5" stroke-linecap="round"/>')
    lx, ly, lr = min(lobes, key=lambda lobe: lobe[0] + lobe[1])    # the upper left one catches the light
    parts.append(f'<path d="M{lx - lr * 0.6:.1f},{ly - lr * 0.1:.1f} Q{lx - lr * 0.45:.1f},{ly - lr * 0.65:.1f} '
                 f'{lx + lr * 0.2:.1f},{ly - lr * 0.7:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
                 f'stroke-width="3.5" stroke-linecap="round"/>')
    if rng.random() < 0.2:
        for _ in range(3):
            bx, by, br = rng.choice(lobes)
            parts.append(f'<circle cx="{bx + rng.uniform(-0.4, 0.4) * br:.1f}" cy="{by + rng.uniform(-0.2, 0.4) * br:.1f}" '
                         f'r="3" fill="#e63946" stroke="{PLUM}" stroke-width="1.5"/>')
    parts.append("</g>")
    return "".join(parts)


def board(bottom_rocks, curve, bounds):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
{defs()}
<rect width="{W}" height="{H}" fill="url(#water)"/>
{water_details(bottom_rocks)}
{shore()}
{rocks() if bottom_rocks else ""}
{serpent(curve, bounds)}
</svg>
'''


def main():
    curve, places, feet, bounds = build_path()
    worst = margins(curve, feet, bounds)
    for place, m in enumerate(worst, 1):
        if m < 10:
            raise SystemExit(f"place {place}: a foot point is only {m:.1f} px inside its segment")
    with open("game-board.svg", "w", encoding="utf-8") as f:
        f.write(board(False, curve, bounds))
    with open("start-board.svg", "w", encoding="utf-8") as f:
        f.write(board(True, curve, bounds))


if __name__ == "__main__":
    main()
