"""Round scenes behind the pages' large pictures, so each stands somewhere: a seaside
sky, a park, a forest, a night sky, space. Each is a disc with its own sky, far
ground and a few small things, framed by an outline; the picture stands in front."""
import math

from svgkit import INK, circle, ellipse, path, rect

SW = 3


def _cloud(x, y, w):
    return ''.join(ellipse(x + dx * w, y + dy * w, rx * w, ry * w, '#ffffff', extra=' opacity="0.9"')
                   for dx, dy, rx, ry in ((0, 0, 1, 0.42), (-0.55, 0.1, 0.55, 0.3), (0.5, 0.08, 0.6, 0.32),
                                          (0.05, -0.25, 0.5, 0.36)))


def _bird(x, y, s):
    return path(f'M{x - 8 * s:.1f},{y:.1f} Q{x - 4 * s:.1f},{y - 5 * s:.1f} {x:.1f},{y:.1f} '
                f'Q{x + 4 * s:.1f},{y - 5 * s:.1f} {x + 8 * s:.1f},{y:.1f}', 'none', 0,
                f' stroke="{INK}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"')


def _hill(d, cx, r, base, height, colours, phase):
    """A rolling band of far land across the disc, rising height above base."""
    pts = []
    for k in range(0, 41):
        x = cx - r + 2 * r * k / 40
        y = base - height * (0.6 + 0.4 * math.sin(k / 40 * math.pi * 3 + phase))
        pts.append(f'{x:.1f},{y:.1f}')
    return path(f'M{cx - r:.1f},{base + r:.1f} L' + ' L'.join(pts) + f' L{cx + r:.1f},{base + r:.1f} Z',
                d.vertical(*colours))


def _stars(cx, cy, r, count, seed):
    out = []
    for k in range(count):
        a = (k * 137.5 + seed * 40) % 360
        dist = r * (0.15 + 0.8 * ((k * 0.618 + seed * 0.3) % 1))
        x, y = cx + dist * math.cos(math.radians(a)), cy + dist * math.sin(math.radians(a))
        size = 1.6 + (k % 3) * 0.9
        out.append(circle(x, y, size, '#fff6c2', extra=f' opacity="{0.6 + 0.15 * (k % 3):.2f}"'))
    return ''.join(out)


def seaside(d, cx, cy, r):
    return [rect(cx - r, cy - r, 2 * r, 2 * r, d.vertical('#bfe6ff', '#eef8ff')),
            _cloud(cx - r * 0.5, cy - r * 0.55, r * 0.16), _cloud(cx + r * 0.55, cy - r * 0.3, r * 0.12),
            _bird(cx + r * 0.45, cy - r * 0.62, 1.4), _bird(cx + r * 0.62, cy - r * 0.52, 1.1),
            rect(cx - r, cy + r * 0.42, 2 * r, r, d.vertical('#7cc3ee', '#3f8fd0')),
            path(f'M{cx - r * 0.8:.1f},{cy + r * 0.55:.1f} q12,-5 24,0 M{cx + r * 0.5:.1f},{cy + r * 0.62:.1f} q12,-5 24,0',
                 'none', 0, ' stroke="#e8f6ff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"'),
            path(f'M{cx - r * 0.72:.1f},{cy + r * 0.4:.1f} l14,0 l-3,5 l-9,0 Z M{cx - r * 0.67:.1f},{cy + r * 0.4:.1f} '
                 f'l0,-16 l9,14 Z', '#ffffff', 2)]


def park(d, cx, cy, r):
    return [rect(cx - r, cy - r, 2 * r, 2 * r, d.vertical('#cdeeff', '#f2fbff')),
            _cloud(cx - r * 0.55, cy - r * 0.5, r * 0.15), _cloud(cx + r * 0.5, cy - r * 0.62, r * 0.11),
            _hill(d, cx, r, cy + r * 0.5, r * 0.22, ('#b7e4c0', '#8fd0a0'), 0.4),
            _hill(d, cx, r, cy + r * 0.66, r * 0.14, ('#8fd6a0', '#5aa964'), 2.1)]


def forest(d, cx, cy, r):
    out = [rect(cx - r, cy - r, 2 * r, 2 * r, d.vertical('#d8efff', '#fff6e4')),
           _cloud(cx + r * 0.5, cy - r * 0.55, r * 0.13), _bird(cx - r * 0.5, cy - r * 0.5, 1.3),
           _hill(d, cx, r, cy + r * 0.46, r * 0.2, ('#a9d9b4', '#7cc59a'), 1.0)]
    for k in range(9):
        x = cx - r * 0.95 + k * r * 0.24
        h = r * (0.26 + 0.08 * ((k * 7) % 3))
        base = cy + r * 0.62
        out.append(path(f'M{x:.1f},{base - h:.1f} L{x + h * 0.28:.1f},{base:.1f} L{x - h * 0.28:.1f},{base:.1f} Z',
                        d.vertical('#5aa964', '#2e6b37')))
    out.append(rect(cx - r, cy + r * 0.6, 2 * r, r, d.vertical('#8fd6a0', '#5aa964')))
    return out


def night(d, cx, cy, r):
    return [rect(cx - r, cy - r, 2 * r, 2 * r, d.vertical('#0e2f2a', '#2c7a63')),
            _stars(cx, cy, r, 26, 1),
            path(f'M{cx - r * 0.42:.1f},{cy - r * 0.62:.1f} a{r * 0.13:.1f},{r * 0.13:.1f} 0 1 0 {r * 0.16:.1f},{r * 0.2:.1f} '
                 f'a{r * 0.1:.1f},{r * 0.1:.1f} 0 1 1 {-r * 0.16:.1f},{-r * 0.2:.1f} Z', '#fff1a8'),
            _hill(d, cx, r, cy + r * 0.6, r * 0.16, ('#1f5b4a', '#123329'), 0.8)]


def space(d, cx, cy, r):
    return [rect(cx - r, cy - r, 2 * r, 2 * r, d.radial([(0, '#1d4f7a'), (1, '#0b1d33')], 0.4, 0.35, 0.8)),
            _stars(cx, cy, r, 34, 2),
            circle(cx + r * 0.62, cy - r * 0.5, r * 0.1, d.ball('#ffd6a5', '#f4a261', '#c8702f')),
            ellipse(cx + r * 0.62, cy - r * 0.5, r * 0.17, r * 0.05, 'none', 0,
                    ' stroke="#fff1c9" stroke-width="3" stroke-opacity="0.8" transform="rotate(-18 '
                    f'{cx + r * 0.62:.1f} {cy - r * 0.5:.1f})"')]


def chalkboard(d, cx, cy, r):
    """A school board with chalk doodles of a bone and a heart, and a shelf with chalk."""
    chalk = ' stroke="#f4fbff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.75"'
    bx, by = cx - r * 0.55, cy - r * 0.45
    hx, hy = cx + r * 0.55, cy - r * 0.5
    return [rect(cx - r, cy - r, 2 * r, 2 * r, d.radial([(0, '#3f8f6a'), (1, '#1f5b4a')], 0.4, 0.35, 0.8)),
            path(f'M{bx - 24:.1f},{by + 10:.1f} L{bx + 24:.1f},{by - 10:.1f} M{bx - 30:.1f},{by + 4:.1f} '
                 f'a6,6 0 1 0 6,14 M{bx + 30:.1f},{by - 4:.1f} a6,6 0 1 0 -6,-14', 'none', 0, chalk),
            path(f'M{hx:.1f},{hy + 16:.1f} C{hx - 26:.1f},{hy - 2:.1f} {hx - 12:.1f},{hy - 22:.1f} {hx:.1f},{hy - 8:.1f} '
                 f'C{hx + 12:.1f},{hy - 22:.1f} {hx + 26:.1f},{hy - 2:.1f} {hx:.1f},{hy + 16:.1f} Z', 'none', 0, chalk),
            rect(cx - r, cy + r * 0.72, 2 * r, r, d.vertical('#c98a55', '#8c5a2b')),
            rect(cx - r * 0.3, cy + r * 0.66, r * 0.18, r * 0.06, '#ffffff', 2, 3),
            rect(cx + r * 0.1, cy + r * 0.66, r * 0.12, r * 0.06, '#ffd6e7', 2, 3)]


def disc(d, kind, cx, cy, r):
    """The scene kind clipped to a disc of radius r, outlined."""
    clip = d.clip(circle(cx, cy, r, '#000'))
    return (f'<g clip-path="{clip}">' + ''.join(kind(d, cx, cy, r)) + '</g>' + circle(cx, cy, r, 'none', SW))


def panel(d, kind, x, y, w, h, radius=24):
    """The scene kind in a rounded rectangle, outlined."""
    clip = d.clip(rect(x, y, w, h, '#000', r=radius))
    return (f'<g clip-path="{clip}">' + ''.join(kind(d, x + w / 2, y + h / 2, w / 2)) + '</g>'
            + rect(x, y, w, h, 'none', SW, radius))
