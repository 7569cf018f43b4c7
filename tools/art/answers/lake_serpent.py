"""The lake serpent of the journey boards, small enough for an answer picture: the boards'
segmented body (common.serpent) arching out of the water, with its grey neck, its fish-like
head with the silver ball, and its forked tail fin."""
import math

from svg import INK, num
from common import serpent as body
from common.palette import SEGMENT_COLOURS
from common.points import fmt, frange

# The boards' outlines are 3 units and their stripes 6; drawn at this scale they come out at
# the 2 px of the small pictures.
K = 2 / 3


def _outline(curve, front, back, bulge, hw):
    """A segment's sides at +-hw with a rounded back bulging past `back` (towards the tail)."""
    pts = [curve.at(s, -hw) for s in frange(front, back, 4)]
    for k in range(1, 12):
        a = -math.pi / 2 + math.pi * k / 12
        pts.append(curve.at(back + bulge * math.cos(a), hw * math.sin(a)))
    pts += [curve.at(s, hw) for s in frange(back, front, 4)]
    return pts


def _tail_fin(curve, hw):
    p, t, n = curve.frame(curve.length)

    def local(u, v):
        return (p[0] + t[0] * u + n[0] * v, p[1] + t[1] * u + n[1] * v)

    r = hw / 30
    fin = [local(-4 * r, -8 * r), local(14 * r, -16 * r), local(34 * r, -27 * r), local(38 * r, -23 * r),
           local(30 * r, -8 * r), local(25 * r, 0), local(30 * r, 8 * r), local(38 * r, 23 * r),
           local(34 * r, 27 * r), local(14 * r, 16 * r), local(-4 * r, 8 * r)]
    return f'<polygon points="{fmt(fin)}" fill="url(#grey)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'


def _head(x, y, angle, size, facing):
    """The boards' head (its outlines shared with them) with its frilled crest, drawn facing
    left in its own units and turned to `facing`."""
    return f'''<g transform="translate({num(x)},{num(y)}) scale({num(-size if facing > 0 else size)},{num(size)}) rotate({num(angle)})">
<path d="{body.HEAD_CREST}" fill="url(#crest)" stroke="{INK}" stroke-width="{num(3 / size)}" stroke-linejoin="round"/>
<path d="{body.HEAD_SPINES}" fill="none" stroke="#c2474f" stroke-width="{num(2 / size)}" stroke-opacity="0.8" stroke-linecap="round"/>
<path d="{body.HEAD_FACE}" fill="url(#headgrad)" stroke="{INK}" stroke-width="{num(3 / size)}" stroke-linejoin="round"/>
<path d="M-44,-18 C-30,-34 0,-38 20,-30" fill="none" stroke="#b8c2cc" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
<path d="M-58,6 C-50,14 -40,16 -30,12" fill="none" stroke="{INK}" stroke-width="{num(3 / size)}" stroke-linecap="round"/>
<ellipse cx="-44" cy="22" rx="9" ry="4" fill="#f28b82" opacity="0.55"/>
<circle cx="-30" cy="-10" r="9" fill="#ffffff" stroke="{INK}" stroke-width="{num(2.5 / size)}"/>
<circle cx="-32" cy="-10" r="4.5" fill="{INK}"/>
<circle cx="-34" cy="-12" r="1.6" fill="#ffffff"/>
<path d="M-10,28 C-2,40 10,44 20,40 C14,34 6,30 -10,28 Z" fill="#6f8fa6" stroke="{INK}" stroke-width="{num(2.5 / size)}" stroke-linejoin="round"/>
<circle cx="-14" cy="-54" r="15" fill="url(#silver)" stroke="{INK}" stroke-width="{num(3 / size)}"/>
<ellipse cx="-19" cy="-59" rx="5" ry="3.5" fill="#ffffff" opacity="0.85" transform="rotate(-30 -19 -59)"/>
</g>'''


def lake_serpent(doc, points, water_y, half=11, segment=30, head_scale=0.9, tilt=0):
    """The serpent along points (picture pixels, head end first), `half` pixels half as wide as
    its body; what lies below water_y is hidden but for a faint shadow."""
    doc._define(('serpent',), lambda gid: body.defs())
    curve = body.Curve([(x / K, y / K) for x, y in points], steps=24, reach=(2, 3))
    hw = half / K
    neck, tail, bulge = hw * 1.4, hw * 2.4, hw * 0.5
    end = curve.length
    count = max(round((end - neck - tail) / (segment / K)), 1)
    step = (end - neck - tail) / count
    line = fmt([curve.at(s, 0) for s in frange(0, end, 4)])
    shadow = (f'<polyline points="{line}" fill="none" stroke="#0b2f5a" stroke-opacity="0.18" '
              f'stroke-width="{num(2 * hw)}" stroke-linecap="round" stroke-linejoin="round"/>')
    parts = [_tail_fin(curve, hw)]
    tail_pts = [curve.at(s, -hw * (1 - 0.7 * ((s - (end - tail)) / tail) ** 0.8)) for s in frange(end - tail - 4, end, 3)]
    tail_pts += [curve.at(s, hw * (1 - 0.7 * ((s - (end - tail)) / tail) ** 0.8))
                 for s in reversed(frange(end - tail - 4, end, 3))]
    parts.append(f'<polygon points="{fmt(tail_pts)}" fill="url(#grey)" stroke="{INK}" stroke-width="3" '
                 'stroke-linejoin="round"/>')
    for i in reversed(range(count)):
        front, back = neck + i * step, neck + (i + 1) * step
        colour = SEGMENT_COLOURS[i % len(SEGMENT_COLOURS)]
        parts.append(body.segment(curve, _outline(curve, front, back, bulge if i < count - 1 else 2, hw), colour,
                                  colour, (front + back) / 2, frange(front + bulge + 4, back - 2, 3),
                                  lambda s: (hw - 7, hw - 6.5), 0.38, 6))
    parts.append(f'<polygon points="{fmt(_outline(curve, 0, neck, bulge, hw * 0.92))}" fill="url(#grey)" '
                 f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    p, t, _ = curve.frame(0)
    facing = -1 if t[0] > 0 else 1    # the head looks away from the body
    head = _head(p[0] - t[0] * 6, p[1] - t[1] * 6, tilt, 1.18 * hw / 30 * head_scale, facing)
    clip = doc.clip_above(water_y)
    return (f'<g transform="scale({num(K)})" stroke-width="3">{shadow}</g>'
            f'<g clip-path="{clip}"><g transform="scale({num(K)})">{"".join(parts)}</g></g>'
            f'<g transform="scale({num(K)})">{head}</g>')
