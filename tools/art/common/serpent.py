"""The path serpent's geometry and body drawing, shared by the journey boards
and the end pictures: a smooth centre line measured by arc length, and body
segments with their light and shade stripes."""
import bisect
import math

from .gradients import linear, radial
from .palette import GREY, PLUM, mix
from .points import fmt


# The head's outlines in its own units, facing left: the frilled crest, its spines and the face.
HEAD_CREST = ("M-8,-34 C-12,-52 -4,-72 9,-78 C18,-82 24,-72 20,-62 C26,-72 37,-76 43,-67 "
              "C47,-60 43,-52 37,-47 C45,-51 53,-48 53,-40 C53,-33 46,-29 36,-29 Z")
HEAD_SPINES = "M10,-36 Q6,-58 10,-74 M14,-36 Q26,-56 39,-66 M18,-34 Q34,-42 49,-40"
HEAD_FACE = "M34,-30 C10,-44 -30,-42 -52,-20 C-66,-6 -66,12 -54,24 C-36,40 4,44 34,30 Z"


def catmull_rom(points, steps):
    """Centripetal Catmull-Rom through points, so uneven spacing makes no loops."""
    ext = [(2 * points[0][0] - points[1][0], 2 * points[0][1] - points[1][1])] + points + \
          [(2 * points[-1][0] - points[-2][0], 2 * points[-1][1] - points[-2][1])]

    def knot(t, a, b):
        return t + max(math.hypot(b[0] - a[0], b[1] - a[1]), 1e-6) ** 0.5

    def lerp(a, b, ta, tb, t):
        return ((tb - t) / (tb - ta) * a[0] + (t - ta) / (tb - ta) * b[0],
                (tb - t) / (tb - ta) * a[1] + (t - ta) / (tb - ta) * b[1])

    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1:i + 3]
        t0 = 0.0
        t1 = knot(t0, p0, p1)
        t2 = knot(t1, p1, p2)
        t3 = knot(t2, p2, p3)
        for k in range(steps):
            t = t1 + (t2 - t1) * k / steps
            a1, a2, a3 = lerp(p0, p1, t0, t1, t), lerp(p1, p2, t1, t2, t), lerp(p2, p3, t2, t3, t)
            b1, b2 = lerp(a1, a2, t0, t2, t), lerp(a2, a3, t1, t3, t)
            out.append(lerp(b1, b2, t1, t2, t))
    out.append(points[-1])
    return out


class Curve:
    """A centre line through points, measured by arc length s from its head end.
    steps: samples between two points; reach: how many samples (back, ahead)
    the tangent is taken across, wider for a steadier normal."""

    def __init__(self, points, steps, reach):
        self.pts = catmull_rom(points, steps)
        self.reach = reach
        self.s = [0.0]
        for a, b in zip(self.pts, self.pts[1:]):
            self.s.append(self.s[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        self.length = self.s[-1]

    def frame(self, s):
        """Point, unit tangent and unit normal at arc length s."""
        s = min(max(s, 0.0), self.length)
        i = min(bisect.bisect_right(self.s, s) - 1, len(self.pts) - 2)
        a, b = self.pts[i], self.pts[i + 1]
        seg = self.s[i + 1] - self.s[i]
        u = (s - self.s[i]) / seg if seg else 0.0
        p = (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
        j0, j1 = max(i - self.reach[0], 0), min(i + self.reach[1], len(self.pts) - 1)
        tx, ty = self.pts[j1][0] - self.pts[j0][0], self.pts[j1][1] - self.pts[j0][1]
        n = math.hypot(tx, ty)
        tx, ty = tx / n, ty / n
        return p, (tx, ty), (-ty, tx)

    def at(self, s, t):
        """The point t across the centre line (along the normal) at arc length s."""
        p, _, n = self.frame(s)
        return (p[0] + n[0] * t, p[1] + n[1] * t)


def segment(curve, outline, fill, tone, mid, along, offsets, light, shade_width):
    """One outlined body segment with a lit stripe on the side facing the upper
    left and a shaded stripe on the other. The stripes run at the arc lengths
    `along`, offsets(s) giving their (lit, shaded) distance from the centre line;
    tone is the colour they are mixed from, light how far the lit one goes to white."""
    _, _, n = curve.frame(mid)
    lit = 1 if n[0] * -0.6 + n[1] * -0.8 > 0 else -1
    lit_line = [curve.at(s, lit * offsets(s)[0]) for s in along]
    shade_line = [curve.at(s, -lit * offsets(s)[1]) for s in along]
    return "\n".join([
        f'<polygon points="{fmt(outline)}" fill="{fill}" stroke="{PLUM}" '
        f'stroke-width="3" stroke-linejoin="round"/>',
        f'<polyline points="{fmt(lit_line)}" fill="none" stroke="{mix(tone, "#ffffff", light)}" '
        f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<polyline points="{fmt(shade_line)}" fill="none" stroke="{mix(tone, PLUM, 0.3)}" '
        f'stroke-width="{shade_width}" stroke-linecap="round" stroke-linejoin="round" '
        f'stroke-opacity="0.8"/>'])


def defs():
    """The grey of the head and tail, the head's shading, the crest and the silver ball."""
    light, base, dark = GREY
    return "\n".join([
        linear("grey", [(0, light), (0.5, base), (1, dark)], x1=0, y1=0, x2=1, y2=1),
        radial("headgrad", [(0, light), (0.6, base), (1, dark)], cx=0.35, cy=0.3, r=0.8),
        radial("silver", [(0, "#ffffff"), (0.45, "#d5dce3"), (1, "#7c8894")], cx=0.35, cy=0.3, r=0.75),
        linear("crest", [(0, "#ffc2a8"), (0.5, "#ff8f7a"), (1, "#e25c57")], x1=0, y1=0, x2=0.6, y2=1)])
