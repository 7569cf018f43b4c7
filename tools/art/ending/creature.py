"""The path creature of the journey board, drawn out of the water: a chain of
coloured segments along a smooth centre line, a grey fish-like head with a
silver ball at the head end and a forked grey fin at the tail end. Parts
below the water line are seen through it, tinted and fading; the caller draws
splashes or ripples where the body meets the water."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import serpent  # noqa: E402
from common.palette import GREY, PLUM, SEGMENT_COLOURS  # noqa: E402
from common.points import fmt, frange  # noqa: E402
from common.serpent import defs  # noqa: E402,F401  (the end pictures put it in their <defs>)


class Curve(serpent.Curve):
    """A centre line measured by arc length s from its head end."""

    def __init__(self, points):
        super().__init__(points, steps=40, reach=(2, 3))

    def crossings(self, y):
        """Points where the centre line crosses the horizontal line y."""
        out = []
        for a, b in zip(self.pts, self.pts[1:]):
            if (a[1] - y) * (b[1] - y) < 0:
                u = (y - a[1]) / (b[1] - a[1])
                out.append((a[0] + (b[0] - a[0]) * u, y))
        return out


def band(curve, a, b, width):
    left = [curve.at(s, -width(s)) for s in frange(a, b, 3)]
    right = [curve.at(s, width(s)) for s in frange(b, a, 3)]
    return left + right


def body(curve, water_y, water, neck=46, segment=54, tail=70, half=30):
    """The body above water_y, and the part below it seen through the water: the same
    segments in their own colours, tinted with the colour water and fading with depth."""
    end = curve.length

    def width(s):
        if s < neck:
            return half * (0.84 + 0.16 * s / neck)
        if s > end - tail:
            return half * (1 - 0.68 * ((s - (end - tail)) / tail) ** 0.9)
        return half

    out = [f'<clipPath id="below"><rect y="{water_y + 2}" width="2000" height="2000"/></clipPath>',
           f'<clipPath id="above"><rect y="-1000" width="2000" height="{1000 + water_y + 2}"/></clipPath>',
           f'<linearGradient id="depthfade" x1="0" y1="{water_y}" x2="0" y2="{water_y + 110}" '
           f'gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
           f'<stop offset="1" stop-color="#ffffff" stop-opacity="0.5"/></linearGradient>',
           f'<mask id="depth" maskUnits="userSpaceOnUse" x="0" y="{water_y}" width="2000" height="400">'
           f'<rect y="{water_y}" width="2000" height="400" fill="url(#depthfade)"/></mask>',
           # flood the shape with the water's colour over the body's own
           '<filter id="underwater" x="-0.1" y="-0.1" width="1.2" height="1.2">'
           f'<feFlood flood-color="{water}" flood-opacity="0.42" result="tint"/>'
           '<feComposite in="tint" in2="SourceAlpha" operator="in" result="tinted"/>'
           '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="tinted"/></feMerge></filter>']
    pieces = [(0, neck, None)]
    s = neck
    count = max(round((end - neck - tail) / segment), 1)
    step = (end - neck - tail) / count
    for k in range(count):
        pieces.append((s, s + step, SEGMENT_COLOURS[k % len(SEGMENT_COLOURS)]))
        s += step
    pieces.append((s, end, None))
    drawn = [serpent.segment(curve, band(curve, a, b, width), colour or "url(#grey)",
                             colour or GREY[1], (a + b) / 2, frange(a + 5, b - 5, 3),
                             lambda q: (width(q) - 8, width(q) - 7), 0.4, 6)
             for a, b, colour in reversed(pieces)]
    drawn.append(tail_fin(curve))
    inner = "\n".join(drawn)
    out.append(f'<g mask="url(#depth)"><g clip-path="url(#below)" filter="url(#underwater)">{inner}</g></g>')
    out.append(f'<g clip-path="url(#above)">{inner}</g>')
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
    mood "happy": wide eye, open laughing mouth, an upright crest; "gentle":
    gently sad, with raised inner brows, a downturned mouth and a drooping crest."""
    light, base, dark = GREY
    shape = ("M36,-30 C12,-46 -30,-44 -54,-22 C-68,-8 -68,12 -56,24 "
             "C-38,40 4,44 36,30 Z")
    if mood == "happy":
        fin = ("M-8,-36 C-12,-54 -4,-74 9,-80 C18,-84 24,-74 20,-64 C26,-74 37,-78 43,-69 "
               "C47,-62 43,-54 37,-49 C45,-53 53,-50 53,-42 C53,-35 46,-31 36,-31 Z")
        spines = "M10,-38 Q6,-60 10,-76 M14,-38 Q26,-58 39,-68 M18,-36 Q34,-44 49,-42"
    else:
        # the crest lies back and hangs down, like ears that droop
        fin = ("M2,-40 C8,-56 26,-60 40,-50 C48,-44 52,-34 49,-22 C44,-30 38,-35 31,-36 "
               "C35,-30 37,-22 34,-14 C28,-24 20,-31 11,-34 C7,-36 4,-38 2,-40 Z")
        spines = "M6,-42 Q20,-54 40,-48 M14,-38 Q26,-40 33,-20"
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
        # gently sad: an open eye looking down, the inner end of the brow raised,
        # the mouth turned down and a soft pink cheek
        face = f'''
  <circle cx="-30" cy="-10" r="10" fill="#ffffff" stroke="{PLUM}" stroke-width="2.5"/>
  <circle cx="-32" cy="-5" r="5.5" fill="{PLUM}"/>
  <circle cx="-34.5" cy="-7" r="2" fill="#ffffff"/>
  <path d="M-41,-15 C-34,-17 -26,-16 -19.5,-11.5 A11.3,11.3 0 0 0 -41,-15 Z" fill="{base}" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M-40.5,-14.5 C-34,-16.5 -26,-15.5 -20,-11.5" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M-43,-27 C-39,-34 -32,-35 -26,-30" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-59,17 C-55,12 -48,11 -42,15" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-40,3 C-43,8 -44,11 -41,12.5 C-38,13 -37,9 -40,3 Z" fill="#bfe6ff" stroke="#5fa8d3" stroke-width="1.2"/>
  <ellipse cx="-18" cy="12" rx="9" ry="5" fill="#f28b82" opacity="0.5"/>'''
    return f'''<g transform="translate({x:.1f},{y:.1f}) rotate({tilt:.1f}) scale(1.22)">
  <path d="{fin}" fill="url(#crest)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="{spines}" fill="none" stroke="#c2474f" stroke-width="2.5" stroke-opacity="0.8" stroke-linecap="round"/>
  <path d="{shape}" fill="url(#headgrad)" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-46,-20 C-32,-36 0,-40 22,-32" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  <path d="M14,-24 C24,-10 24,10 14,26" fill="none" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-8,30 C0,42 12,46 22,42 C16,36 8,32 -8,30 Z" fill="#6f8fa6" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>{face}
  <circle cx="-12" cy="-58" r="16" fill="url(#silver)" stroke="{PLUM}" stroke-width="3"/>
  <ellipse cx="-17" cy="-63" rx="5.5" ry="3.5" fill="#ffffff" opacity="0.85" transform="rotate(-30 -17 -63)"/>
</g>'''

