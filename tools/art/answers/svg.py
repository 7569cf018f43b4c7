"""Small SVG writing helpers shared by the answer pictures' drawing pieces."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.palette import PLUM as INK  # noqa: E402
from common.svgdoc import GradientDoc, num  # noqa: E402


class Doc(GradientDoc):
    """The answer pictures' gradients and clip paths, each written once."""

    def clip_above(self, y):
        """Clips to everything above height y, for things half under water."""
        return self._define(('clip', y), lambda cid: (
            f'<clipPath id="{cid}"><rect x="-20" y="-20" width="300" height="{num(y + 20)}"/></clipPath>'))

    def shade(self, light, dark):
        """Light from the upper left: the lighter tone there, the darker at the lower right."""
        return self.linear([(0, light), (1, dark)], 0.2, 0, 0.8, 1)


def _stroke(stroke, extra=''):
    if ' stroke="' in extra:
        return ''
    return f' stroke="{INK}"' if stroke else ' stroke="none"'


def path(d, fill, stroke=True, extra=''):
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, extra)}{extra}/>'


def circle(cx, cy, r, fill, stroke=True, extra=''):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}"{_stroke(stroke, extra)}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=True, extra=''):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'fill="{fill}"{_stroke(stroke, extra)}{extra}/>')


def rect(x, y, w, h, fill, stroke=True, rx=0, extra=''):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(rx)}" '
            f'fill="{fill}"{_stroke(stroke, extra)}{extra}/>')


def line(x1, y1, x2, y2, color=INK, width=None, extra=''):
    w = '' if width is None else f' stroke-width="{num(width)}"'
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'stroke="{color}"{w} stroke-linecap="round"{extra}/>')


def limb(points, width, fill, scale):
    """A thick rounded stroke with its own outline: arms, legs, ropes, vines."""
    d = 'M' + ' L'.join(f'{num(x)},{num(y)}' for x, y in points)
    common = ' fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{num(width + 3.2 / scale)}"{common}/>'
            f'<path d="{d}" stroke="{fill}" stroke-width="{num(width)}"{common}/>')


def smile(x, y, w, scale, color=INK):
    return (f'<path d="M{num(x - w)},{num(y)} Q{num(x)},{num(y + w * 0.9)} {num(x + w)},{num(y)}" '
            f'fill="none" stroke="{color}" stroke-width="{num(1.5 / scale)}" stroke-linecap="round"/>')


def group(content, x=0, y=0, s=1.0, flip=False, opacity=None):
    """Places a piece drawn in its own units; outlines stay 2 px whatever the scale."""
    sx = -s if flip else s
    op = '' if opacity is None else f' opacity="{num(opacity)}"'
    body = ''.join(content) if isinstance(content, (list, tuple)) else content
    return (f'<g transform="translate({num(x)},{num(y)}) scale({num(sx)},{num(s)})" '
            f'stroke-width="{num(2 / s)}"{op}>{body}</g>')


def star(cx, cy, r, fill='#fff6c2', stroke=False, points=5):
    import math
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{num(cx + rr * math.cos(a))},{num(cy + rr * math.sin(a))}')
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{_stroke(stroke)} stroke-linejoin="round"/>'


def sparkle(cx, cy, r, fill='#fff6c2', alpha=0.9):
    """A four-pointed twinkle for magic and glowing water."""
    k = r * 0.22
    d = (f'M{num(cx)},{num(cy - r)} Q{num(cx + k)},{num(cy - k)} {num(cx + r)},{num(cy)} '
         f'Q{num(cx + k)},{num(cy + k)} {num(cx)},{num(cy + r)} Q{num(cx - k)},{num(cy + k)} '
         f'{num(cx - r)},{num(cy)} Q{num(cx - k)},{num(cy - k)} {num(cx)},{num(cy - r)} Z')
    return f'<path d="{d}" fill="{fill}" stroke="none" opacity="{num(alpha)}"/>'
