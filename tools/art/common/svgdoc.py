"""Compact SVG numbers and a collector for the gradients a generated picture uses."""


def num(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')


class GradientDoc:
    """Collects the gradients a picture uses, so each is written once; ids are prefix + count."""

    def __init__(self, prefix='g'):
        self.prefix = prefix
        self.defs = []
        self.ids = {}

    def _define(self, key, make):
        if key not in self.ids:
            gid = f'{self.prefix}{len(self.ids)}'
            self.ids[key] = gid
            self.defs.append(make(gid))
        return f'url(#{self.ids[key]})'

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            alpha = stop[2] if len(stop) > 2 else 1
            out.append(f'<stop offset="{num(stop[0])}" stop-color="{stop[1]}" stop-opacity="{num(alpha)}"/>')
        return ''.join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        key = ('l', tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._define(key, lambda gid: (
            f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
            f'{self._stops(stops)}</linearGradient>'))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ('r', tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        return self._define(key, lambda gid: (
            f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'fx="{num(fx)}" fy="{num(fy)}">{self._stops(stops)}</radialGradient>'))

    def vertical(self, top, bottom):
        return self.linear([(0, top), (1, bottom)])

    def glow(self, color, alpha=0.4):
        return self.radial([(0, color, alpha), (1, color, 0)])
