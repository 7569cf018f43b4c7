"""The boy's model sheet: one drawing of him for the journey's figure, the answer pictures and
the encyclopedia, so he has the same proportions, hair, clothes and shoes at every size.

boy() draws him 100 units tall from his soles to the top of his hair, soles at (0, 0), and
places him at (x, y) scaled to a height in pixels; outlines stay `outline` pixels wide at any
size. Gradients come from `doc`, a GradientDoc (common.svgdoc) whose defs the picture writes.

Poses: 'walk' is seen from the side in mid-stride, the near leg pushing off with its knee bent
and its heel up, the arms swinging against the legs; 'stand' faces the viewer; 'wave' faces
the viewer with his right hand up. `holding(hx, hy, sign, scale)` draws a held thing at the
front hand, in picture units; its optional `arm` attribute gives that arm's shoulder, elbow
and hand in the boy's units (seen facing right), and its optional `behind` is drawn the same
way before him, for what hangs behind his back."""
import math

from .palette import PLUM
from .svgdoc import num

SKIN, SKIN_DARK = '#f3c9a5', '#e0a985'
HAIR, HAIR_DARK = '#a0522d', '#7a3b1f'
SHIRT, SHIRT_DARK = '#ffffff', '#dfe6ee'
SHORTS, SHORTS_DARK = '#2f67a8', '#1d4e89'
SHOE, SHOE_DARK = '#e63946', '#b3202e'
SOLE = '#f7efe4'
SOCK = '#ffffff'
CHEEK = '#ff9aa2'

LEG, ARM = 7.6, 6.2          # limb widths in the boy's units: fuller than sticks
SHOE_BACK, SHOE_TOE = -4.2, 9.4


def _pt(p):
    return f'{num(p[0])},{num(p[1])}'


def _path(d, fill, stroke=True, extra=''):
    line = f' stroke="{PLUM}"' if stroke else ' stroke="none"'
    return f'<path d="{d}" fill="{fill}"{line}{extra}/>'


def _limb(points, width, fill, outline):
    """A thick rounded stroke with its own outline, `outline` units wide on each side."""
    d = 'M' + ' L'.join(_pt(p) for p in points)
    common = ' fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" stroke="{PLUM}" stroke-width="{num(width + 2 * outline)}"{common}/>'
            f'<path d="{d}" stroke="{fill}" stroke-width="{num(width)}"{common}/>')


def _along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def _frame(a, b):
    """Unit direction from a to b and its normal."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    return (dx / n, dy / n), (-dy / n, dx / n)


def _rotate(p, pivot, degrees):
    a = math.radians(degrees)
    x, y = p[0] - pivot[0], p[1] - pivot[1]
    return (pivot[0] + x * math.cos(a) - y * math.sin(a), pivot[1] + x * math.sin(a) + y * math.cos(a))


def _hand(wrist, elbow, fill):
    """A mitten hand at the end of the forearm, its thumb on the upper side."""
    u, n = _frame(elbow, wrist)
    if n[1] > 0:
        n = (-n[0], -n[1])
    c = (wrist[0] + u[0] * 2.2, wrist[1] + u[1] * 2.2)
    thumb = (c[0] + n[0] * 2.4 - u[0] * 0.6, c[1] + n[1] * 2.4 - u[1] * 0.6)
    angle = math.degrees(math.atan2(u[1], u[0]))
    return (f'<ellipse cx="{num(thumb[0])}" cy="{num(thumb[1])}" rx="1.9" ry="1.4" fill="{fill}" stroke="{PLUM}" '
            f'transform="rotate({num(angle - 30)} {_pt(thumb)})"/>'
            f'<ellipse cx="{num(c[0])}" cy="{num(c[1])}" rx="3.6" ry="3" fill="{fill}" stroke="{PLUM}" '
            f'transform="rotate({num(angle)} {_pt(c)})"/>')


def _sleeve(shoulder, elbow, width, fill):
    """A short sleeve over the upper arm: round over the shoulder, open at a flared hem."""
    u, n = _frame(shoulder, elbow)
    hem = _along(shoulder, elbow, 0.55)
    h = width / 2
    a = (shoulder[0] - n[0] * h - u[0] * 1.2, shoulder[1] - n[1] * h - u[1] * 1.2)
    b = (hem[0] - n[0] * h * 1.12, hem[1] - n[1] * h * 1.12)
    c = (hem[0] + n[0] * h * 1.12, hem[1] + n[1] * h * 1.12)
    d = (shoulder[0] + n[0] * h - u[0] * 1.2, shoulder[1] + n[1] * h - u[1] * 1.2)
    sweep = 1
    return _path(f'M{_pt(a)} L{_pt(b)} L{_pt(c)} L{_pt(d)} A{num(h)},{num(h)} 0 0 {sweep} {_pt(a)} Z', fill,
                 extra=' stroke-linejoin="round"')


def _shoe_side(toe, angle, fill, outline):
    """A sneaker seen from the side, toe to the right, its toe tip at `toe` on the ground and
    tilted heel-up by `angle` degrees. Returns the drawing and the ankle it meets the leg at."""
    x0, x1 = SHOE_BACK, SHOE_TOE
    body = (f'M{num(x0)},-1.2 Q{num(x0 - 0.4)},-5.6 {num(x0 + 2.4)},-6.2 L1.8,-6.2 '
            f'Q3.4,-4.6 6,-4 Q{num(x1)},-3.4 {num(x1)},-0.8 L{num(x1)},0 L{num(x0)},0 Z')
    sole = f'M{num(x0 + 0.2)},-1.6 L{num(x1 - 0.2)},-1.6'
    lace = 'M1.2,-5.2 L3.2,-3.6 M3.4,-5 L4.8,-3.4'
    group = (f'<g transform="translate({num(toe[0] - x1)},{num(toe[1])}) rotate({num(angle)} {num(x1)} 0)">'
             + _path(body, fill, extra=' stroke-linejoin="round"')
             + f'<path d="{sole}" stroke="{SOLE}" stroke-width="1.6" stroke-linecap="round" fill="none"/>'
             + f'<path d="{lace}" stroke="{SOLE}" stroke-width="0.9" stroke-linecap="round" fill="none"/>'
             + '</g>')
    ankle = _rotate((toe[0] - x1 - 0.6, toe[1] - 4.6), toe, angle)
    return group, ankle


def _leg_side(hip, knee, toe, heel_up, skin, outline, shoe):
    drawing, ankle = _shoe_side(toe, heel_up, shoe, outline)
    sock_top = _along(ankle, knee, 0.22)
    return (_limb([hip, knee, ankle], LEG, skin, outline)
            + _limb([sock_top, ankle], LEG + 0.4, SOCK, outline)
            + drawing)


def _shorts_leg(hip, knee, fill, outline):
    return _limb([hip, _along(hip, knee, 0.36)], LEG + 2.2, fill, outline)


def _head_side(doc, skin):
    face = ('M1,-93 C9,-93.5 14,-88.5 14.6,-81.5 L17,-78 Q17.6,-76.2 15.4,-75.6 L14.8,-75.4 '
            'C14.6,-70.2 10.2,-66.4 3,-66.4 C-6,-66.4 -12,-72 -12,-80 C-12,-88 -7,-93 1,-93 Z')
    hair = ('M13.6,-85 L16.4,-91 L10.6,-90.6 L10,-97.8 L3.4,-93.6 L-2.6,-100 L-5.6,-94 '
            'L-13.4,-97 L-12.2,-90.6 L-16.8,-89.4 L-13.4,-84.4 L-16.4,-79.2 L-12.6,-77 '
            'Q-12.2,-73.8 -9.6,-72.4 Q-7,-76 -6.4,-80.6 Q-5.2,-85.4 0.6,-86 Q7,-86.8 13.6,-85 Z')
    return ''.join([
        _path(face, skin, extra=' stroke-linejoin="round"'),
        f'<ellipse cx="-3.6" cy="-78.6" rx="2.8" ry="3.6" fill="{skin}" stroke="{PLUM}"/>',
        f'<path d="M-4.4,-80.4 Q-2.8,-79 -4,-77" fill="none" stroke="{SKIN_DARK}" stroke-width="1.1" '
        'stroke-linecap="round"/>',
        f'<circle cx="8.4" cy="-74.2" r="2.6" fill="{CHEEK}" stroke="none" opacity="0.55"/>',
        f'<circle cx="9.6" cy="-81" r="1.9" fill="{PLUM}" stroke="none"/>',
        '<circle cx="10.2" cy="-81.6" r="0.65" fill="#ffffff" stroke="none"/>',
        f'<path d="M7.4,-85.4 Q10,-86.8 12.6,-85.6" fill="none" stroke="{HAIR_DARK}" stroke-width="1.3" '
        'stroke-linecap="round"/>',
        f'<path d="M10,-72.6 Q12.6,-70.4 14.6,-72.8" fill="none" stroke="{PLUM}" stroke-width="1.2" '
        'stroke-linecap="round"/>',
        _path(hair, doc.linear([(0, '#b8653a'), (0.55, HAIR), (1, HAIR_DARK)], 0.3, 0, 0.6, 1),
              extra=' stroke-linejoin="round"'),
        f'<path d="M-8.6,-92 L-5.8,-90 M-1.6,-96 L0.4,-92 M5.2,-93.6 L6,-90" fill="none" stroke="#c47645" '
        'stroke-width="1.1" stroke-linecap="round"/>'])


def _head_front(doc, skin):
    hair = ('M-13.8,-77 L-18,-85.4 L-13.4,-87.6 L-15,-96 L-7.4,-93 L-4.6,-100 L0,-95 L5.4,-99.6 '
            'L7.2,-93 L14.6,-95.8 L13.4,-87.6 L18,-85.4 L13.8,-77 C12.6,-83 8.4,-86.4 4,-85.4 '
            'L1.4,-88.4 L-1.6,-85.2 C-6.6,-87 -12,-83.6 -13.8,-77 Z')
    out = [f'<ellipse cx="-13.2" cy="-78.6" rx="2.8" ry="3.6" fill="{skin}" stroke="{PLUM}"/>',
           f'<ellipse cx="13.2" cy="-78.6" rx="2.8" ry="3.6" fill="{skin}" stroke="{PLUM}"/>',
           _path('M0,-93.6 C8.4,-93.6 13.6,-87.6 13.6,-80 C13.6,-71.6 7.8,-66.4 0,-66.4 '
                 'C-7.8,-66.4 -13.6,-71.6 -13.6,-80 C-13.6,-87.6 -8.4,-93.6 0,-93.6 Z', skin)]
    for side in (-1, 1):
        out += [f'<circle cx="{num(side * 8.6)}" cy="-74.4" r="2.6" fill="{CHEEK}" stroke="none" opacity="0.55"/>',
                f'<circle cx="{num(side * 5)}" cy="-80.6" r="1.9" fill="{PLUM}" stroke="none"/>',
                f'<circle cx="{num(side * 5 + 0.6)}" cy="-81.2" r="0.65" fill="#ffffff" stroke="none"/>',
                f'<path d="M{num(side * 2.8)},-85 Q{num(side * 5)},-86.4 {num(side * 7.4)},-85.2" fill="none" '
                f'stroke="{HAIR_DARK}" stroke-width="1.3" stroke-linecap="round"/>']
    out += [f'<path d="M-4,-73.6 Q0,-70 4,-73.6" fill="none" stroke="{PLUM}" stroke-width="1.2" '
            'stroke-linecap="round"/>',
            _path(hair, doc.linear([(0, '#b8653a'), (0.55, HAIR), (1, HAIR_DARK)], 0.3, 0, 0.6, 1),
                  extra=' stroke-linejoin="round"'),
            f'<path d="M-9,-90 L-7.4,-87.6 M0,-93 L0.6,-89.6 M8,-91 L7,-88" fill="none" stroke="#c47645" '
            'stroke-width="1.1" stroke-linecap="round"/>']
    return ''.join(out)


def _walk(doc, holding, o):
    skin = doc.linear([(0, SKIN), (1, SKIN_DARK)], 0.2, 0, 0.8, 1)
    shirt = doc.linear([(0.35, SHIRT), (1, SHIRT_DARK)], 0, 0, 1, 0.4)
    shorts = doc.linear([(0, SHORTS), (1, SHORTS_DARK)], 0, 0, 1, 0.5)
    shoe = doc.linear([(0, '#ff6b74'), (0.5, SHOE), (1, SHOE_DARK)], 0, 0, 0.4, 1)
    far_arm = [(-1.2, -62.4), (-5.8, -52), (-9.4, -44.2)]
    near_arm = list(getattr(holding, 'arm', [(1.4, -62.4), (5.6, -51.8), (10.8, -45.2)]))
    # The far leg reaches forwards, heel down; the near leg pushes off behind, knee bent.
    far_hip, far_knee, far_toe = (2.6, -35), (6.4, -20), (15.8, 0)
    near_hip, near_knee, near_toe = (-1, -35), (0.6, -19.6), (-4.4, 0)
    out = [_limb(far_arm, ARM, SKIN_DARK, o), _hand(far_arm[2], far_arm[1], SKIN_DARK),
           _sleeve(far_arm[0], far_arm[1], ARM + 3.6, SHIRT_DARK),
           _leg_side(far_hip, far_knee, far_toe, 0, SKIN_DARK, o, SHOE_DARK),
           _shorts_leg(far_hip, far_knee, SHORTS_DARK, o),
           _leg_side(near_hip, near_knee, near_toe, 30, SKIN, o, shoe),
           _shorts_leg(near_hip, near_knee, shorts, o),
           _path('M-9.4,-45 L9.8,-45 C10.8,-41 10.8,-36.4 9.2,-32.4 Q0.4,-29.6 -9,-32.2 '
                 'C-10.6,-36.4 -10.6,-41 -9.4,-45 Z', shorts, extra=' stroke-linejoin="round"'),
           _path('M-2.6,-70 L-2.6,-64.6 L4.4,-64.6 L4.4,-70 Z', SKIN_DARK, stroke=False),
           _path('M-8.4,-65.6 C-3.4,-68.6 4.2,-68.8 8.6,-65.8 C11.2,-59.6 11.2,-50 10,-42 '
                 'Q0.4,-39.6 -9.6,-42 C-10.2,-50 -10.6,-59.4 -8.4,-65.6 Z', shirt, extra=' stroke-linejoin="round"'),
           f'<path d="M6.6,-58 Q8.4,-50 7.8,-43.6" fill="none" stroke="{SHIRT_DARK}" stroke-width="2" '
           'stroke-linecap="round"/>',
           f'<path d="M-1.2,-67.6 Q2,-64.6 5.2,-67.8" fill="none" stroke="{PLUM}" stroke-width="1.1" '
           'stroke-linecap="round"/>',
           _limb(near_arm, ARM, SKIN, o), _hand(near_arm[2], near_arm[1], SKIN),
           _sleeve(near_arm[0], near_arm[1], ARM + 3.6, shirt),
           _head_side(doc, skin)]
    return ''.join(out), near_arm[2]


def _shoe_front(x, fill):
    return (_path(f'M{num(x - 5.4)},0 L{num(x - 5.4)},-2.4 Q{num(x - 5.4)},-6 {num(x)},-6 '
                  f'Q{num(x + 5.4)},-6 {num(x + 5.4)},-2.4 L{num(x + 5.4)},0 Z', fill, extra=' stroke-linejoin="round"')
            + f'<path d="M{num(x - 4.8)},-1.5 L{num(x + 4.8)},-1.5" stroke="{SOLE}" stroke-width="1.6" '
              'stroke-linecap="round" fill="none"/>'
            + f'<ellipse cx="{num(x - 1.6)}" cy="-4.2" rx="1.8" ry="0.9" fill="#ffffff" stroke="none" opacity="0.45"/>')


def _front(doc, pose, holding, o):
    skin = doc.linear([(0, SKIN), (1, SKIN_DARK)], 0.2, 0, 0.8, 1)
    shirt = doc.linear([(0.35, SHIRT), (1, SHIRT_DARK)], 0, 0, 1, 0.4)
    shorts = doc.linear([(0, SHORTS), (1, SHORTS_DARK)], 0, 0, 1, 0.5)
    shoe = doc.linear([(0, '#ff6b74'), (0.5, SHOE), (1, SHOE_DARK)], 0, 0, 0.4, 1)
    left = [(-10.6, -62.6), (-13.8, -52), (-14.6, -42.8)]
    right = [(10.6, -62.6), (13.8, -52), (14.6, -42.8)]
    if pose == 'wave':
        right = [(10.6, -62.6), (18.6, -69.4), (20.4, -80.6)]
    right = list(getattr(holding, 'arm', right))
    out = []
    for side in (-1, 1):
        hip, knee, ankle = (side * 4.6, -34), (side * 5.2, -19), (side * 5.6, -5.2)
        out += [_limb([hip, knee, ankle], LEG, SKIN if side > 0 else SKIN_DARK, o),
                _limb([_along(ankle, knee, 0.22), ankle], LEG + 0.4, SOCK, o),
                _shoe_front(side * 6, shoe)]
    out += [_path('M-10.8,-45 L10.8,-45 L12.6,-28.6 L1.6,-28.6 L0,-33.4 L-1.6,-28.6 L-12.6,-28.6 Z', shorts,
                  extra=' stroke-linejoin="round"'),
            _limb(left, ARM, SKIN, o), _hand(left[2], left[1], SKIN)]
    if pose != 'wave':
        out += [_limb(right, ARM, SKIN, o), _hand(right[2], right[1], SKIN)]
    out += [_path('M-3.4,-70 L-3.4,-64.8 L3.4,-64.8 L3.4,-70 Z', SKIN_DARK, stroke=False),
            _path('M-10.4,-66 C-4,-68.8 4,-68.8 10.4,-66 L11.8,-42.6 Q0,-40.4 -11.8,-42.6 Z', shirt,
                  extra=' stroke-linejoin="round"'),
            f'<path d="M-3.6,-67.4 Q0,-63.6 3.6,-67.4" fill="none" stroke="{PLUM}" stroke-width="1.1" '
            'stroke-linecap="round"/>',
            f'<path d="M7.6,-60 Q9.4,-51 9,-44" fill="none" stroke="{SHIRT_DARK}" stroke-width="2" '
            'stroke-linecap="round"/>',
            _sleeve(left[0], left[1], ARM + 3.6, shirt)]
    if pose == 'wave':
        out += [_limb(right, ARM, SKIN, o), _hand(right[2], right[1], SKIN)]
    out += [_sleeve(right[0], right[1], ARM + 3.6, shirt), _head_front(doc, skin)]
    return ''.join(out), right[2]


def boy(doc, x, y, height, facing='right', pose='walk', holding=None, outline=2):
    """The boy with his soles at (x, y), `height` pixels tall."""
    s = height / 100
    o = outline / s / 2
    if pose == 'walk':
        body, hand = _walk(doc, holding, o)
    elif pose in ('stand', 'wave'):
        body, hand = _front(doc, pose, holding, o)
    else:
        raise ValueError(f'unknown pose {pose}')
    sx = -s if facing == 'left' else s
    out = (f'<g transform="translate({num(x)},{num(y)}) scale({num(sx)},{num(s)})" '
           f'stroke-width="{num(outline / s)}" stroke-linecap="round">{body}</g>')
    if holding:
        sign = -1 if facing == 'left' else 1
        at = (x + sign * hand[0] * s, y + hand[1] * s, sign, s)
        behind = getattr(holding, 'behind', None)
        out = (behind(*at) if behind else '') + out + holding(*at)
    return out
