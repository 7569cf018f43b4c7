"""Skies, hills, water, roads and plants: the ground every answer picture stands on."""
from svg import INK, circle, ellipse, group, limb, line, num, path, rect, sparkle, star

W, H = 227, 256

SKIES = {
    'day': ('#7fcdf2', '#e4f7ff'),
    'morning': ('#9ad8f2', '#fff1cf'),
    'noon': ('#4fa9e6', '#d6f0ff'),
    'afternoon': ('#78bde8', '#ffe2b0'),
    'night': ('#0e2f2a', '#1f5b4a'),
    'sunset': ('#ff8c42', '#ffd166'),
    'dusk': ('#5a4b8a', '#f4a261'),
    'dawn': ('#8a9ee0', '#ffc9a3'),
}


def sky(doc, kind='day'):
    top, bottom = SKIES[kind]
    return rect(-2, -2, W + 4, H + 4, doc.vertical(top, bottom), stroke=False)


def stars(points, size=3.2):
    return ''.join(star(x, y, size * (0.7 + 0.3 * ((x + y) % 3) / 2)) for x, y in points)


def moon(doc, x, y, r=16):
    halo = circle(x, y, r * 2.4, doc.glow('#fff6c2', 0.3), stroke=False)
    # A crescent cut as one path (outer disc minus an offset disc), so stars behind stay hidden
    # only where the moon really is.
    import math
    r2, dx, dy = r * 0.82, r * 0.55, -r * 0.25
    dist = math.hypot(dx, dy)
    a = (r * r - r2 * r2 + dist * dist) / (2 * dist)
    hgt = math.sqrt(r * r - a * a)
    ux, uy = dx / dist, dy / dist
    px, py = x + a * ux, y + a * uy
    p1 = (px - hgt * uy, py + hgt * ux)
    p2 = (px + hgt * uy, py - hgt * ux)
    d = (f'M{num(p1[0])},{num(p1[1])} A{num(r)},{num(r)} 0 1 1 {num(p2[0])},{num(p2[1])} '
         f'A{num(r2)},{num(r2)} 0 0 0 {num(p1[0])},{num(p1[1])} Z')
    return halo + path(d, doc.shade('#fffbe0', '#f2d98a'))


def sun(doc, x, y, r=18, color='#ffd23f', rays=False):
    halo = circle(x, y, r * 2.2, doc.glow('#fff6c2', 0.55), stroke=False)
    out = halo
    if rays:
        import math
        for k in range(10):
            a = math.pi * k / 5 + 0.2
            x0, y0 = x + math.cos(a) * r * 1.35, y + math.sin(a) * r * 1.35
            x1, y1 = x + math.cos(a) * r * 1.9, y + math.sin(a) * r * 1.9
            out += line(x0, y0, x1, y1, '#ffe27a', 2.6, extra=' opacity="0.85"')
    return out + circle(x, y, r, doc.shade('#fff0a0', color))


def cloud(doc, x, y, s=1.0):
    body = path('M-24,6 C-30,6 -32,-4 -24,-6 C-24,-16 -10,-18 -6,-10 C-2,-20 14,-20 16,-8 '
                'C26,-10 30,4 22,6 Z', doc.vertical('#ffffff', '#e2eef8'))
    return group(body, x, y, s)


def hill(doc, y, amp, light, dark, phase=0.0, width=W):
    """A rolling band of ground whose top edge sways around height y."""
    import math
    pts = []
    for i in range(0, 13):
        x = -10 + (width + 20) * i / 12
        yy = y - amp * math.sin(i / 12 * math.pi * 1.6 + phase) - amp * 0.4 * math.sin(i * 1.3 + phase)
        pts.append((x, yy))
    d = f'M-10,{num(H + 10)} L{num(pts[0][0])},{num(pts[0][1])} '
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f'Q{num(x0 + (x1 - x0) * 0.5)},{num(y0)} {num(mx)},{num((y0 + y1) / 2)} '
    d += f'L{num(width + 10)},{num(H + 10)} Z'
    return path(d, doc.linear([(0, light), (1, dark)]))


def far_hills(doc, y, phase=0.0):
    """Distant blue-green hills on the horizon, so the sky does not take half the picture."""
    return hill(doc, y, 12, '#b7dccb', '#8dbba6', phase=phase)


def ground(doc, y, light='#9fd676', dark='#4e9a45', rise=10, lean=0.0):
    """Near ground from about height y down: its top edge is a low rounded swell, rise pixels
    higher in the middle than at the sides, tipped by lean (-1..1) to one side."""
    left, right = y + rise * (0.6 - 0.5 * lean), y + rise * (0.6 + 0.5 * lean)
    top = y - rise * 0.4
    d = (f'M-6,{num(H + 6)} L-6,{num(left)} C{num(W * 0.28)},{num(top)} {num(W * 0.62)},{num(top)} '
         f'{num(W + 6)},{num(right)} L{num(W + 6)},{num(H + 6)} Z')
    return path(d, doc.vertical(light, dark))


def water(doc, y, kind='day'):
    """Open water from height y down, with a few soft highlights."""
    tones = {'day': ('#5fb3e6', '#1d6fb8', '#0f4c8a'),
             'night': ('#1d6fb8', '#0f4c8a', '#0b3566'),
             'magic': ('#7ef0e0', '#2a9db8', '#0f4c8a'),
             'sunset': ('#f7b27a', '#5fb3e6', '#1d6fb8')}[kind]
    fill = doc.linear([(0, tones[0]), (0.45, tones[1]), (1, tones[2])])
    out = rect(-4, y, W + 8, H - y + 6, fill)
    for i, (wx, wy, ww) in enumerate([(40, 0.25, 26), (150, 0.4, 34), (90, 0.62, 40), (190, 0.8, 24)]):
        yy = y + (H - y) * wy
        out += path(f'M{num(wx - ww)},{num(yy)} Q{num(wx)},{num(yy - 4)} {num(wx + ww)},{num(yy)}',
                    'none', stroke=False,
                    extra=f' stroke="#e8f6ff" stroke-width="2.4" stroke-linecap="round" opacity="{0.35 if i % 2 else 0.25}"')
    return out


def river(doc, top_x, top_y, night=False):
    """A river winding from the far hills to the bottom edge, widening as it nears."""
    fill = doc.linear([(0, '#1d6fb8' if night else '#8fd3f4'), (1, '#0f4c8a' if night else '#1d6fb8')])
    d = (f'M{num(top_x - 6)},{num(top_y)} C{num(top_x - 40)},{num(top_y + 40)} {num(top_x + 70)},{num(top_y + 70)} '
         f'{num(top_x - 30)},{num(H + 6)} L{num(top_x + 90)},{num(H + 6)} '
         f'C{num(top_x + 150)},{num(top_y + 70)} {num(top_x + 10)},{num(top_y + 40)} {num(top_x + 6)},{num(top_y)} Z')
    shine = path(f'M{num(top_x + 20)},{num(top_y + 70)} Q{num(top_x + 40)},{num(top_y + 90)} {num(top_x + 30)},{num(top_y + 120)}',
                 'none', stroke=False, extra=' stroke="#e8f6ff" stroke-width="3" stroke-linecap="round" opacity="0.35"')
    return path(d, fill) + shine


def _smooth(points):
    """A curve through the midpoints of the given points, bending at each point between."""
    d = ''
    for p0, p1 in zip(points, points[1:]):
        d += f'Q{num(p0[0])},{num(p0[1])} {num((p0[0] + p1[0]) / 2)},{num((p0[1] + p1[1]) / 2)} '
    return d + f'L{num(points[-1][0])},{num(points[-1][1])} '


def road(doc, points, width_far=6, width_near=46, dusk=False):
    """A sandy road through the given centre points, far end first, narrowing to a point
    where it disappears."""
    import math
    # Run the near end on past the picture's edge so its cut-off end is never seen.
    (ax, ay), (bx, by) = points[-2], points[-1]
    run = math.hypot(bx - ax, by - ay)
    points = list(points) + [(bx + (bx - ax) * 40 / run, by + (by - ay) * 40 / run)]
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, n - 1)]
        length = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / length, (bx - ax) / length
        half = (width_far + (width_near - width_far) * (min(i, n - 2) / (n - 2)) ** 1.4) / 2
        left.append((x - nx * half, y - ny * half))
        right.append((x + nx * half, y + ny * half))
    tip = points[0]
    d = (f'M{num(tip[0])},{num(tip[1])} ' + _smooth([tip] + left[1:])
         + f'L{num(right[-1][0])},{num(right[-1][1])} ' + _smooth(list(reversed(right[1:])) + [tip]) + 'Z')
    light, dark = ('#e9c07a', '#b98a4e') if dusk else ('#fbe3a6', '#e0b86a')
    return path(d, doc.linear([(0, light), (1, dark)]))


def tree(doc, x, y, s=1.0, night=False):
    crown = ('#52b788', '#2e6b37') if not night else ('#2e6b4a', '#173d2c')
    body = (rect(-4, -24, 8, 26, doc.shade('#a0673a', '#6b4226'), rx=2)
            + circle(-10, -34, 14, doc.shade(*crown)) + circle(10, -36, 14, doc.shade(*crown))
            + circle(0, -48, 16, doc.shade(*crown))
            + ellipse(-6, -54, 6, 4, '#ffffff', stroke=False, extra=' opacity="0.22"'))
    return group(body, x, y, s)


def pine(doc, x, y, s=1.0, night=False):
    c = ('#3f8f4a', '#1f5a2c') if not night else ('#245a3e', '#123323')
    body = (rect(-3, -10, 6, 12, '#6b4226', rx=1)
            + path('M0,-58 L16,-26 L8,-26 L20,-8 L-20,-8 L-8,-26 L-16,-26 Z', doc.shade(*c)))
    return group(body, x, y, s)


def bush(doc, x, y, s=1.0, light='#3f8f4a', dark='#2e6b37'):
    body = (circle(-12, -8, 11, doc.shade(light, dark)) + circle(12, -8, 11, doc.shade(light, dark))
            + circle(0, -14, 13, doc.shade(light, dark)) + rect(-20, -8, 40, 8, dark, stroke=False))
    return group(body, x, y, s)


def flower(x, y, s=1.0, petal='#ff8fb1', centre='#ffd23f'):
    body = limb([(0, 0), (0, -14)], 2.2, '#3f8f4a', s)
    for dx, dy in [(0, -5), (5, 0), (0, 5), (-5, 0)]:
        body += circle(dx, -16 + dy, 4.2, petal)
    body += circle(0, -16, 3, centre)
    return group(body, x, y, s)


def grass_tufts(points, color='#2e6b37'):
    out = ''
    for x, y in points:
        out += path(f'M{num(x - 5)},{num(y)} Q{num(x - 4)},{num(y - 7)} {num(x - 6)},{num(y - 10)} '
                    f'M{num(x)},{num(y)} Q{num(x)},{num(y - 9)} {num(x + 1)},{num(y - 12)} '
                    f'M{num(x + 5)},{num(y)} Q{num(x + 4)},{num(y - 6)} {num(x + 7)},{num(y - 9)}',
                    'none', stroke=False, extra=f' stroke="{color}" stroke-width="1.6" stroke-linecap="round"')
    return out


def fireflies(points, alpha=0.9):
    return ''.join(circle(x, y, 5, '#fff6c2', stroke=False, extra=' opacity="0.25"')
                   + circle(x, y, 1.6, '#fff6c2', stroke=False, extra=f' opacity="{alpha}"') for x, y in points)


def sparkles(points, fill='#fff6c2'):
    return ''.join(sparkle(x, y, r, fill) for x, y, r in points)


def palm(doc, x, y, s=1.0, lean=8):
    trunk = path(f'M-5,0 Q{num(lean * 0.3)},-40 {num(lean - 3)},-78 L{num(lean + 4)},-78 Q{num(lean * 0.3 + 8)},-40 5,0 Z',
                 doc.shade('#c08a52', '#7a5330'))
    leaves = ''
    top = (lean, -80)
    for ang, length in [(-160, 40), (-120, 34), (-60, 34), (-20, 40), (20, 30), (160, 30)]:
        import math
        a = math.radians(ang)
        ex, ey = top[0] + length * math.cos(a), top[1] + length * math.sin(a) + 12
        mx, my = top[0] + length * 0.5 * math.cos(a), top[1] + length * 0.5 * math.sin(a) - 8
        leaves += path(f'M{num(top[0])},{num(top[1])} Q{num(mx - 6)},{num(my - 6)} {num(ex)},{num(ey)} '
                       f'Q{num(mx + 4)},{num(my + 6)} {num(top[0])},{num(top[1])} Z', doc.shade('#6fcf7a', '#2e6b37'))
    return group(trunk + leaves + circle(lean, -78, 4, '#7a5330'), x, y, s)


def big_leaf(doc, x, y, angle, length, light='#5fc46e', dark='#236b34'):
    """A broad jungle leaf with its middle vein, pointing at the given angle."""
    body = (path(f'M0,0 C{num(length * 0.3)},{num(-length * 0.32)} {num(length * 0.8)},{num(-length * 0.25)} '
                 f'{num(length)},0 C{num(length * 0.8)},{num(length * 0.25)} {num(length * 0.3)},{num(length * 0.32)} 0,0 Z',
                 doc.shade(light, dark))
            + path(f'M2,0 L{num(length * 0.9)},0', 'none', stroke=False,
                   extra=f' stroke="{dark}" stroke-width="1.5" opacity="0.8"'))
    return (f'<g transform="translate({num(x)},{num(y)}) rotate({num(angle)})" stroke-width="2">{body}</g>')


def vine(doc, x, top, length, s=1.0):
    body = limb([(0, 0), (3, length * 0.3), (-3, length * 0.6), (1, length)], 2.4, '#3f8f4a', 1)
    for i in range(1, 5):
        yy = length * i / 5
        side = 1 if i % 2 else -1
        body += ellipse(side * 6, yy, 6, 3.2, doc.shade('#6fcf7a', '#2e6b37'))
    return group(body, x, top, s)


def ripple(x, y, w, alpha=0.5):
    return ellipse(x, y, w, w * 0.22, 'none', stroke=False,
                   extra=f' stroke="#e8f6ff" stroke-width="1.8" opacity="{num(alpha)}"')


def shadow(x, y, rx, ry=None):
    return ellipse(x, y, rx, ry or rx * 0.25, INK, stroke=False, extra=' opacity="0.22"')


def reeds(doc, x, y, s=1.0, night=False):
    """A clump of reeds and two bulrushes at the water's edge."""
    stem = '#2e6b37' if not night else '#1f4d36'
    body = ''
    for dx, h, bend in [(-8, 30, -4), (-3, 40, 2), (2, 34, 6), (7, 26, 3), (-12, 22, -6)]:
        body += path(f'M{dx},0 Q{dx + bend * 0.3},{-h * 0.6} {dx + bend},{-h}', 'none', stroke=False,
                     extra=f' stroke="{stem}" stroke-width="2.4" stroke-linecap="round"')
    for dx, h in [(-3, 40), (7, 26)]:
        body += rect(dx - 2.6 + (2 if dx > 0 else 0.6), -h - 2, 5.2, 12, doc.shade('#a0673a', '#5e3a22'), rx=2.6)
    return group(body, x, y, s)


def reflection(x, y, w, rows, color='#fff6c2', alpha=0.7):
    """Broken strokes of light on calm water under a light: narrower as they come nearer."""
    out = ''
    for i in range(rows):
        half = w * (1 - 0.55 * i / max(rows - 1, 1)) / 2
        shift = (-1) ** i * w * 0.08
        out += line(x - half + shift, y + i * 6, x + half + shift, y + i * 6, color, 2.2,
                    extra=f' opacity="{num(alpha * (1 - 0.5 * i / rows))}"')
    return out
