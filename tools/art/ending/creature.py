"""The path creature of the journey board, drawn out of the water: a chain of
coloured segments along a smooth centre line, a grey fish-like head with a
silver ball at the head end and a forked grey fin at the tail end. Parts
below the water line are cut off; the caller draws splashes or ripples where
the body meets the water."""
import math

PLUM = "#2b1d3a"
SEGMENT_COLOURS = ["#e63946", "#f4a261", "#ffd166", "#52b788", "#2a9d8f", "#7b5ea7"]
GREY = ("#b8c2cc", "#8f9aa6", "#65707d")


def fmt(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def mix(colour, other, amount):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def catmull_rom(points, steps=40):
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
    """A centre line measured by arc length s from its head end."""

    def __init__(self, points):
        self.pts = catmull_rom(points)
        self.s = [0.0]
        for a, b in zip(self.pts, self.pts[1:]):
            self.s.append(self.s[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        self.length = self.s[-1]

    def frame(self, s):
        s = min(max(s, 0.0), self.length)
        i = 0
        while i < len(self.s) - 2 and self.s[i + 1] < s:
            i += 1
        a, b = self.pts[i], self.pts[i + 1]
        seg = self.s[i + 1] - self.s[i]
        u = (s - self.s[i]) / seg if seg else 0.0
        p = (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
        j0, j1 = max(i - 2, 0), min(i + 3, len(self.pts) - 1)
        tx, ty = self.pts[j1][0] - self.pts[j0][0], self.pts[j1][1] - self.pts[j0][1]
        n = math.hypot(tx, ty)
        return p, (tx / n, ty / n), (-ty / n, tx / n)

    def at(self, s, t):
        p, _, n = self.frame(s)
        return (p[0] + n[0] * t, p[1] + n[1] * t)

    def crossings(self, y):
        """Points where the centre line crosses the horizontal line y."""
        out = []
        for a, b in zip(self.pts, self.pts[1:]):
            if (a[1] - y) * (b[1] - y) < 0:
                u = (y - a[1]) / (b[1] - a[1])
                out.append((a[0] + (b[0] - a[0]) * u, y))
        return out


def frange(a, b, step):
    count = max(int(abs(b - a) / step), 1)
    return [a + (b - a) * k / count for k in range(count + 1)]


def band(curve, a, b, width):
    left = [curve.at(s, -width(s)) for s in frange(a, b, 3)]
    right = [curve.at(s, width(s)) for s in frange(b, a, 3)]
    return left + right


def body(curve, water_y, neck=46, segment=54, tail=70, half=30):
    """The body above water_y, with a faint shadow of the part below it."""
    end = curve.length

    def width(s):
        if s < neck:
            return half * (0.84 + 0.16 * s / neck)
        if s > end - tail:
            return half * (1 - 0.68 * ((s - (end - tail)) / tail) ** 0.9)
        return half

    out = [f'<clipPath id="below"><rect y="{water_y + 2}" width="2000" height="2000"/></clipPath>',
           f'<clipPath id="above"><rect y="-1000" width="2000" height="{1000 + water_y + 2}"/></clipPath>']
    line = fmt([curve.at(s, 0) for s in frange(0, end, 4)])
    out.append(f'<polyline points="{line}" fill="none" stroke="#0b2f5a" stroke-opacity="0.15" '
               f'stroke-width="{2 * half}" stroke-linecap="round" stroke-linejoin="round" '
               f'clip-path="url(#below)"/>')
    out.append('<g clip-path="url(#above)">')
    pieces = [(0, neck, None)]
    s = neck
    count = max(round((end - neck - tail) / segment), 1)
    step = (end - neck - tail) / count
    for k in range(count):
        pieces.append((s, s + step, SEGMENT_COLOURS[k % len(SEGMENT_COLOURS)]))
        s += step
    pieces.append((s, end, None))
    for a, b, colour in reversed(pieces):
        fill = colour or "url(#grey)"
        out.append(f'<polygon points="{fmt(band(curve, a, b, width))}" fill="{fill}" '
                   f'stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
        tone = colour or GREY[1]
        _, _, n = curve.frame((a + b) / 2)
        lit = 1 if n[0] * -0.6 + n[1] * -0.8 > 0 else -1
        ss = frange(a + 5, b - 5, 3)
        lit_line = [curve.at(q, lit * (width(q) - 8)) for q in ss]
        shade_line = [curve.at(q, -lit * (width(q) - 7)) for q in ss]
        out.append(f'<polyline points="{fmt(lit_line)}" fill="none" stroke="{mix(tone, "#ffffff", 0.4)}" '
                   f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<polyline points="{fmt(shade_line)}" fill="none" stroke="{mix(tone, PLUM, 0.3)}" '
                   f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.8"/>')
    out.append(tail_fin(curve))
    out.append('</g>')
    return "\n".join(out)


def tail_fin(curve):
    p, t, n = curve.frame(curve.length)
    tip = (p[0] + t[0] * 2, p[1] + t[1] * 2)
    a = (tip[0] + t[0] * 42 + n[0] * 32, tip[1] + t[1] * 42 + n[1] * 32)
    b = (tip[0] + t[0] * 42 - n[0] * 32, tip[1] + t[1] * 42 - n[1] * 32)
    notch = (tip[0] + t[0] * 28, tip[1] + t[1] * 28)
    return (f'<path d="M{tip[0]:.1f},{tip[1]:.1f} Q{tip[0] + t[0] * 22 + n[0] * 6:.1f},'
            f'{tip[1] + t[1] * 22 + n[1] * 6:.1f} {a[0]:.1f},{a[1]:.1f} L{notch[0]:.1f},{notch[1]:.1f} '
            f'L{b[0]:.1f},{b[1]:.1f} Q{tip[0] + t[0] * 22 - n[0] * 6:.1f},{tip[1] + t[1] * 22 - n[1] * 6:.1f} '
            f'{tip[0]:.1f},{tip[1]:.1f}Z" fill="url(#grey)" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linejoin="round"/>')


def head(x, y, tilt, mood):
    """The head facing left, centred at x, y and tilted by tilt degrees.
    mood "happy": wide eye, open laughing mouth; "gentle": soft, slightly sad
    brows over a calm eye and a small encouraging smile."""
    light, base, dark = GREY
    shape = ("M36,-30 C12,-46 -30,-44 -54,-22 C-68,-8 -68,12 -56,24 "
             "C-38,40 4,44 36,30 Z")
    fin = "M6,-40 L14,-64 L22,-44 L32,-60 L36,-36 Z"
    if mood == "happy":
        face = f'''
  <circle cx="-30" cy="-12" r="10" fill="#ffffff" stroke="{PLUM}" stroke-width="2.5"/>
  <circle cx="-33" cy="-12" r="5" fill="{PLUM}"/>
  <circle cx="-35" cy="-14" r="1.8" fill="#ffffff"/>
  <path d="M-42,-28 C-36,-32 -26,-32 -20,-27" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M-62,4 C-52,8 -38,8 -26,4 C-30,18 -44,24 -54,18 C-60,14 -62,9 -62,4 Z" fill="#7a2e3b" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M-54,16 C-48,12 -40,13 -36,17 C-42,22 -50,22 -54,16 Z" fill="#f28b82"/>
  <ellipse cx="-18" cy="12" rx="9" ry="5" fill="#f28b82" opacity="0.6"/>'''
    else:
        face = f'''
  <circle cx="-30" cy="-10" r="10" fill="#ffffff" stroke="{PLUM}" stroke-width="2.5"/>
  <path d="M-40,-11 C-36,-20 -24,-20 -20,-11 Z" fill="{base}"/>
  <path d="M-40,-11 C-34,-14 -26,-14 -20,-11" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round"/>
  <circle cx="-32" cy="-6" r="4.5" fill="{PLUM}"/>
  <circle cx="-34" cy="-7.5" r="1.6" fill="#ffffff"/>
  <path d="M-44,-26 C-38,-30 -30,-30 -22,-32" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M-60,10 C-52,15 -42,15 -34,11" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="-18" cy="12" rx="9" ry="5" fill="#f28b82" opacity="0.5"/>'''
    return f'''<g transform="translate({x:.1f},{y:.1f}) rotate({tilt:.1f}) scale(1.22)">
  <path d="{fin}" fill="#6f8fa6" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="{shape}" fill="url(#headgrad)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-46,-20 C-32,-36 0,-40 22,-32" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  <path d="M14,-24 C24,-10 24,10 14,26" fill="none" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-8,30 C0,42 12,46 22,42 C16,36 8,32 -8,30 Z" fill="#6f8fa6" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>{face}
  <circle cx="-12" cy="-58" r="16" fill="url(#silver)" stroke="{PLUM}" stroke-width="3"/>
  <ellipse cx="-17" cy="-63" rx="5.5" ry="3.5" fill="#ffffff" opacity="0.85" transform="rotate(-30 -17 -63)"/>
</g>'''


def defs():
    light, base, dark = GREY
    return f'''<linearGradient id="grey" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="{light}"/>
    <stop offset="0.5" stop-color="{base}"/>
    <stop offset="1" stop-color="{dark}"/>
  </linearGradient>
  <radialGradient id="headgrad" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="{light}"/>
    <stop offset="0.6" stop-color="{base}"/>
    <stop offset="1" stop-color="{dark}"/>
  </radialGradient>
  <radialGradient id="silver" cx="0.35" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#ffffff"/>
    <stop offset="0.45" stop-color="#d5dce3"/>
    <stop offset="1" stop-color="#7c8894"/>
  </radialGradient>'''
