"""Things in the story: the balloon, the key, boats, the serpent, the telescope and small props."""
import math

from svg import INK, circle, ellipse, group, limb, line, num, path, rect, smile, star

SEGMENTS = ['#e63946', '#f4a261', '#ffd166', '#52b788', '#2a9d8f', '#7b5ea7']


def balloon(doc, x, y, s=1.0):
    """A striped hot-air balloon, 100 units tall with its basket's bottom at (0, 0)."""
    env = 'M0,-100 C34,-100 44,-72 34,-52 C26,-38 12,-32 9,-26 L-9,-26 C-12,-32 -26,-38 -34,-52 C-44,-72 -34,-100 0,-100 Z'
    parts = [path(env, doc.shade('#ff6b6b', '#b3202e')),
             path('M0,-100 C14,-100 18,-72 14,-52 C11,-40 7,-32 5,-26 L-5,-26 C-7,-32 -11,-40 -14,-52 C-18,-72 -14,-100 0,-100 Z',
                  doc.shade('#ffe27a', '#f2b53c')),
             path('M-36,-62 Q0,-54 36,-62', 'none', extra=' stroke-width="inherit"'),
             ellipse(-18, -80, 7, 11, '#ffffff', stroke=False, extra=' opacity="0.35"'),
             line(-8, -26, -7, -12, INK, 1.4 / s), line(8, -26, 7, -12, INK, 1.4 / s),
             rect(-9, -13, 18, 13, doc.shade('#c08a52', '#7a5330'), rx=2),
             line(-9, -7, 9, -7, INK, 1 / s)]
    return group(parts, x, y, s)


def key(doc, x, y, s=1.0, angle=0, glow=True):
    """A golden key, 100 units long, centred on (0, 0)."""
    gold = doc.shade('#ffe27a', '#e0a91f')
    parts = []
    if glow:
        parts.append(circle(0, 0, 70, doc.glow('#fff6c2', 0.7), stroke=False))
    parts += [rect(-12, -6, 58, 12, gold, rx=4),
              path('M30,6 L30,22 L38,22 L38,14 L44,14 L44,6 Z', gold),
              circle(-28, 0, 20, gold), circle(-28, 0, 8, '#fff6c2'),
              ellipse(-34, -8, 6, 3.5, '#ffffff', stroke=False, extra=' opacity="0.6"'),
              rect(-2, -3, 40, 2.5, '#fff4c0', stroke=False, extra=' opacity="0.6"')]
    return (f'<g transform="translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(s)})" '
            f'stroke-width="{num(2 / s)}">{"".join(parts)}</g>')


def boat(doc, x, y, s=1.0, sail=True):
    parts = []
    if sail:
        parts += [line(0, -8, 0, -62, INK, 2.6 / s),
                  path('M3,-60 L3,-12 L34,-12 Z', doc.shade('#ffffff', '#dfe6ee')),
                  path('M-3,-52 L-3,-14 L-26,-14 Z', doc.shade('#ffd166', '#f4a261'))]
        parts += [line(0, -62, 0, -70, INK, 1.6 / s), path('M1,-70 L14,-66 L1,-62 Z', '#e63946')]
    parts += [path('M-38,-10 L38,-10 L28,6 L-28,6 Z', doc.shade('#e76f51', '#a8402a')),
              rect(-30, -8, 60, 3, '#ffffff', stroke=False, extra=' opacity="0.5"')]
    return group(parts, x, y, s)


def fish(doc, x, y, s=1.0, flip=False, jump=0):
    parts = [path('M16,0 L30,-10 L28,0 L30,10 Z', '#f29e1f'),
             path('M-4,-10 L6,-18 L10,-8 Z', '#f29e1f'),
             ellipse(0, 0, 20, 11, doc.shade('#ffe27a', '#ffd23f')),
             circle(-10, -2, 2.2, INK, stroke=False), smile(-12, 3, 3, s)]
    return (f'<g transform="translate({num(x)},{num(y)}) rotate({num(jump)}) scale({num(-s if flip else s)},{num(s)})" '
            f'stroke-width="{num(2 / s)}">{"".join(parts)}</g>')


def serpent(doc, points, radius=11, water_y=None):
    """The lake serpent: a chain of coloured segments through the given centres, tail first,
    with its friendly grey head at the last point. Below water_y the body is under water."""
    out = ''
    n = len(points)
    for i, (cx, cy) in enumerate(points[:-1]):
        r = radius * (0.7 + 0.3 * i / max(n - 2, 1))
        c = SEGMENTS[i % len(SEGMENTS)]
        out += circle(cx, cy, r, doc.radial([(0, '#ffffff', 0.0), (0, c), (1, c)], 0.35, 0.3, 0.8))
        out += circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, '#ffffff', stroke=False, extra=' opacity="0.35"')
    hx, hy = points[-1]
    px, py = points[-2]
    facing = 1 if hx >= px else -1
    r = radius * 1.25
    head = [path('M-16,-8 C-16,-20 8,-22 18,-10 C26,-4 26,6 16,10 C6,14 -16,12 -16,-8 Z',
                 doc.shade('#c7d0da', '#7d8a99')),
            path('M-6,-16 L-2,-28 L4,-15 Z', '#e63946'), path('M4,-15 L10,-24 L12,-12 Z', '#f4a261'),
            circle(4, -6, 4.2, '#ffffff'), circle(5.5, -6, 2.2, INK, stroke=False),
            smile(14, 3, 5, 1), circle(20, -3, 1.2, INK, stroke=False)]
    scale = r / 14
    if water_y is not None:
        out = f'<g clip-path="{doc.clip_above(water_y)}">{out}</g>'
    return out + group(head, hx, hy, scale, flip=facing < 0)


def humps(water_y, start_x, end_x, count=3, height=22, radius=9):
    """Points for serpent segments arching out of the water in a row of humps."""
    pts = []
    per = 8
    for k in range(count):
        for j in range(per):
            t = j / (per - 1)
            x = start_x + (end_x - start_x) * (k + t) / count
            y = water_y - height * math.sin(math.pi * t) + radius * 0.3
            pts.append((x, y))
    return pts


def telescope(doc, x, y, s=1.0):
    # Tall enough that the boy's eye reaches the eyepiece at its lower end.
    parts = [limb([(2, -46), (-14, 0)], 3, '#7a5330', s), limb([(2, -46), (16, 0)], 3, '#7a5330', s),
             limb([(2, -46), (2, 0)], 3, '#7a5330', s),
             path('M-16,-52 L30,-78 L35,-70 L-12,-44 Z', doc.shade('#ffd23f', '#c7773a')),
             rect(-20, -54, 8, 10, '#7a5330', rx=2),
             path('M28,-82 L36,-86 L42,-74 L34,-70 Z', '#c7773a')]
    return group(parts, x, y, s)


def telescope_at(doc, eye, ground):
    """The telescope on its tripod on the ground, its eyepiece just before the eye."""
    s = (ground - eye[1]) / 49
    return telescope(doc, eye[0] + 3 + 16 * s, ground, s)


def signpost(doc, x, y, s=1.0):
    wood = doc.shade('#c08a52', '#7a5330')
    parts = [rect(-3, -50, 6, 50, wood),
             path('M-2,-48 L26,-48 L34,-42 L26,-36 L-2,-36 Z', wood),
             path('M2,-32 L-26,-32 L-34,-26 L-26,-20 L2,-20 Z', wood)]
    return group(parts, x, y, s)


def campfire(doc, x, y, s=1.0):
    parts = [circle(0, -14, 50, doc.glow('#ffb347', 0.55), stroke=False),
             path('M-22,-2 L18,-10 L20,-4 L-20,4 Z', '#7a5330'),
             path('M22,-2 L-18,-10 L-20,-4 L20,4 Z', '#8a5a3c'),
             path('M-14,-6 C-18,-20 -6,-28 -4,-42 C4,-32 2,-26 8,-34 C14,-22 16,-14 12,-6 Z',
                  doc.vertical('#ffd166', '#e63946')),
             path('M-6,-6 C-8,-14 -2,-18 0,-26 C4,-20 6,-14 4,-6 Z', '#fff6c2', stroke=False)]
    return group(parts, x, y, s)


def bottle(doc, x, y, s=1.0):
    parts = [circle(0, -14, 22, doc.glow('#7ef0e0', 0.6), stroke=False),
             path('M-4,-32 L4,-32 L4,-24 C12,-20 12,-12 12,-6 Q12,0 0,0 Q-12,0 -12,-6 C-12,-12 -12,-20 -4,-24 Z',
                  doc.vertical('#c9fbf3', '#2a9db8')),
             rect(-5, -38, 10, 7, '#c08a52', rx=2),
             ellipse(-5, -12, 2.5, 5, '#ffffff', stroke=False, extra=' opacity="0.6"')]
    return group(parts, x, y, s)


def mushroom(doc, x, y, s=1.0):
    parts = [path('M-8,0 L-6,-18 L6,-18 L8,0 Z', doc.shade('#fff4dc', '#e6d2b0')),
             path('M-26,-16 C-26,-40 26,-40 26,-16 Z', doc.shade('#ff6b6b', '#c0392b')),
             circle(-12, -26, 3.5, '#ffffff', stroke=False), circle(6, -30, 3, '#ffffff', stroke=False),
             circle(15, -21, 2.5, '#ffffff', stroke=False)]
    return group(parts, x, y, s)


def parrot(doc, x, y, s=1.0, flip=False):
    parts = [path('M-2,10 L-8,40 L2,38 L6,12 Z', '#2a6fdb'),
             path('M2,12 L4,42 L10,36 L8,10 Z', '#ffd23f'),
             ellipse(0, 0, 11, 16, doc.shade('#ff5a5f', '#c0182b')),
             path('M2,-6 C14,-2 14,14 4,18 C6,8 4,2 2,-6 Z', doc.shade('#52b7ff', '#1d4e89')),
             circle(-2, -16, 9, doc.shade('#ff5a5f', '#c0182b')),
             path('M-9,-18 C-16,-18 -16,-8 -10,-8 C-11,-12 -10,-14 -7,-14 Z', '#fff4dc'),
             circle(-4, -18, 3, '#ffffff', extra=f' stroke-width="{1 / s:.2f}"'),
             circle(-4.5, -18, 1.5, INK, stroke=False)]
    return group(parts, x, y, s, flip=flip)


def throne(doc, x, y, s=1.0):
    rock = doc.shade('#b5a48f', '#5e5145')
    parts = [path('M-40,0 L-40,-60 Q-40,-100 0,-104 Q40,-100 40,-60 L40,0 Z', rock),
             rect(-46, -34, 92, 34, rock, rx=6),
             rect(-30, -40, 60, 10, doc.shade('#ff5e6b', '#b3202e'), rx=4),
             circle(0, -86, 6, '#ffd23f')]
    return group(parts, x, y, s)


def waterfall(doc, x, top, bottom, w):
    fall = doc.linear([(0, '#bfe9ff'), (1, '#5fb3e6')])
    out = path(f'M{x - w / 2},{top} L{x + w / 2},{top} L{x + w / 2 + 4},{bottom} L{x - w / 2 - 4},{bottom} Z', fall)
    for i in range(3):
        lx = x - w / 3 + i * w / 3
        out += line(lx, top + 6, lx + 1, bottom - 6, '#ffffff', 2.2, extra=' opacity="0.55"')
    for i, dx in enumerate((-w / 2, -w / 6, w / 6, w / 2)):
        out += circle(x + dx, bottom, 7 + (i % 2) * 3, '#e8f6ff', stroke=False, extra=' opacity="0.9"')
    return out


def bundle(doc):
    """A cloth bundle tied to a stick, carried over the shoulder on the way home: the stick runs
    from the front hand back over the shoulder and the knotted bundle hangs behind the back."""
    cloth = doc.shade('#ff6b6b', '#b3202e')

    def sack(hx, hy, sign, s):
        kx, ky = hx - sign * 33 * s, hy - 13 * s
        w, h = 16 * s, 25 * s
        sack = (f'M{num(kx - sign * 3 * s)},{num(ky + 2 * s)} '
                f'C{num(kx - sign * w)},{num(ky + 6 * s)} {num(kx - sign * w * 1.05)},{num(ky + h)} '
                f'{num(kx + sign * w * 0.1)},{num(ky + h * 1.02)} '
                f'C{num(kx + sign * w * 0.95)},{num(ky + h)} {num(kx + sign * w * 0.85)},{num(ky + 7 * s)} '
                f'{num(kx + sign * 3 * s)},{num(ky + 2 * s)} Z')
        ears = (f'M{num(kx - sign * 2 * s)},{num(ky + 1 * s)} L{num(kx - sign * 9 * s)},{num(ky - 7 * s)} '
                f'L{num(kx - sign * 3 * s)},{num(ky - 4 * s)} Z '
                f'M{num(kx + sign * 2 * s)},{num(ky + 1 * s)} L{num(kx + sign * 8 * s)},{num(ky - 8 * s)} '
                f'L{num(kx + sign * 2.5 * s)},{num(ky - 4.5 * s)} Z')
        dots = ''.join(circle(kx + sign * dx * s, ky + dy * s, 1.5 * s, '#fff4dc', stroke=False)
                       for dx, dy in [(-6, 10), (2, 8), (7, 14), (-3, 17), (-9, 16), (4, 19)])
        return (path(ears, cloth)
                + path(sack, cloth)
                + dots
                + path(f'M{num(kx - sign * 5 * s)},{num(ky + 9 * s)} Q{num(kx)},{num(ky + 12 * s)} '
                       f'{num(kx + sign * 6 * s)},{num(ky + 10 * s)}', 'none', stroke=False,
                       extra=' stroke="#7a1f2b" stroke-width="1.4" opacity="0.6"')
                + ellipse(kx, ky + 1 * s, 3.4 * s, 2.6 * s, doc.shade('#ff8a8a', '#b3202e')))

    def held(hx, hy, sign, s):
        start, end = (hx + sign * 5 * s, hy + 2 * s), (hx - sign * 40 * s, hy - 16.5 * s)
        return (line(*start, *end, INK, 4.6) + line(*start, *end, '#a0673a', 2.6)
                + circle(hx, hy, 3.2 * s, '#f3c9a5', extra=f' stroke-width="{num(2)}"'))
    held.pose = {'near_arm': (22, 104)}
    held.behind = sack
    return held


def held_key(doc, lift=None):
    """The key in his front hand; lift, a (shoulder, elbow) pair, raises that arm to show it."""
    def held(hx, hy, sign, s):
        return (circle(hx + sign * 7, hy - 6, 12, doc.glow('#fff6c2', 0.7), stroke=False)
                + key(doc, hx + sign * 7, hy - 8, 0.3, angle=-40 if sign > 0 else -140, glow=False)
                + star(hx + sign * 19, hy - 22, 3.5, '#fff6c2'))
    if lift:
        held.pose = {'near_arm': lift}
    return held


def held_bottle(doc):
    """A little bottle in his fist, its neck up."""
    def held(hx, hy, sign, s):
        return bottle(doc, hx + sign * 1, hy + 11, 0.62) + circle(hx, hy, 3.2 * s, '#f3c9a5', extra=f' stroke-width="{num(2)}"')
    return held


def paddle(doc, hands, s=1.0):
    """A canoe paddle held in both hands, the upper one at its grip, its blade dipping into the
    water beside the boat; hands as common.boy.points gives them."""
    (hx, hy), (fx, fy) = hands['hand'], hands['far_hand']
    n = math.hypot(hx - fx, hy - fy)
    u = ((hx - fx) / n, (hy - fy) / n)
    top, blade = (fx - u[0] * 8 * s, fy - u[1] * 8 * s), (hx + u[0] * 44 * s, hy + u[1] * 44 * s)
    angle = math.degrees(math.atan2(u[1], u[0])) - 90
    return (line(*top, *blade, INK, 4.4) + line(*top, *blade, '#c08a52', 2.4)
            + ellipse(blade[0], blade[1], 4 * s, 10 * s, doc.shade('#e0a96a', '#8a5a3c'),
                      extra=f' transform="rotate({num(angle)} {num(blade[0])} {num(blade[1])})"')
            + circle(fx, fy, 3, '#e0a985') + circle(hx, hy, 3, '#f3c9a5'))


def saddle(doc, x, y, s=1.0):
    """A little riding blanket with a knob to hold, thrown over a round back at (x, y)."""
    cloth = doc.shade('#ff6b6b', '#b3202e')
    parts = [path('M-22,-2 C-20,-12 -8,-16 2,-16 C12,-16 22,-12 24,-2 L20,14 C8,10 -6,10 -18,14 Z', cloth),
             path('M-18,14 C-6,10 8,10 20,14', 'none', stroke=False,
                  extra=f' stroke="#ffd23f" stroke-width="{num(3 / s)}" stroke-linecap="round"'),
             path('M16,-14 C16,-22 24,-22 24,-14 Z', doc.shade('#e0a96a', '#8a5a3c'))]
    return group(parts, x, y, s)
