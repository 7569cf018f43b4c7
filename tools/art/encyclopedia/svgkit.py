"""SVG writing helpers for the encyclopedia pictures: shared gradients, outlined
shapes and lettering measured from the Lato font files, so that labels can be
sized to their buttons and text lines checked against their column."""
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.palette import PLUM as INK  # noqa: E402
from common.font import BLACK, REGULAR  # noqa: E402,F401
from common.svgdoc import GradientDoc, num  # noqa: E402,F401


class Doc(GradientDoc):
    """The encyclopedia pictures' gradients and clip paths, each written once."""

    def shade(self, light, dark):
        """Light from the upper left: the lighter tone there, the darker at the lower right."""
        return self.linear([(0, light), (1, dark)], 0.15, 0, 0.85, 1)

    def across(self, left, right):
        return self.linear([(0, left), (1, right)], 0, 0, 1, 0)

    def ball(self, light, mid, dark):
        return self.radial([(0, light), (0.55, mid), (1, dark)], 0.38, 0.34, 0.7)

    def clip(self, inner):
        return self._define(('clip', inner), lambda cid: f'<clipPath id="{cid}">{inner}</clipPath>')

    def svg(self, width, height, body):
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n<defs>\n' + '\n'.join(self.defs) +
                '\n</defs>\n' + body + '\n</svg>\n')


def _paint(fill, sw, extra):
    stroke = f' stroke="{INK}" stroke-width="{num(sw)}" stroke-linejoin="round"' if sw else ''
    return f' fill="{fill}"{stroke}{extra}'


def path(d, fill, sw=0, extra=''):
    return f'<path d="{d}"{_paint(fill, sw, extra)}/>'


def rect(x, y, w, h, fill, sw=0, r=0, extra=''):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}"'
            f'{_paint(fill, sw, extra)}/>')


def circle(cx, cy, r, fill, sw=0, extra=''):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{_paint(fill, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, sw=0, extra=''):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{_paint(fill, sw, extra)}/>'


def line(x1, y1, x2, y2, color=INK, sw=3, extra=''):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" stroke="{color}" '
            f'stroke-width="{num(sw)}" stroke-linecap="round"{extra}/>')


def poly(points, fill, sw=0, extra=''):
    pts = ' '.join(f'{num(x)},{num(y)}' for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, sw, extra)}/>'


def group(body, x=0, y=0, s=1, extra=''):
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(s)})"{extra}>{"".join(body)}</g>'


def text(x, y, words, size, fill=INK, weight='normal', anchor='start', outline=None, outline_width=0):
    """Lato lettering; an outline is painted behind the fill so it never thins the letters."""
    body = escape(words)
    common = (f'x="{num(x)}" y="{num(y)}" font-family="Lato" font-weight="{weight}" '
              f'font-size="{num(size)}" text-anchor="{anchor}"')
    out = ''
    if outline:
        out = (f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{num(outline_width)}" '
               f'stroke-linejoin="round">{body}</text>')
    return out + f'<text {common} fill="{fill}">{body}</text>'
