"""The boy's model sheet: one drawing of him for the journey's figure, the answer pictures and
the encyclopedia, so he has the same proportions, hair, clothes and shoes at every size.

boy() draws him 100 units tall from his soles to the top of his hair, standing straight, and
places his soles at (x, y) scaled to a height in pixels; outlines stay `outline` pixels wide at
any size. Gradients come from `doc`, a GradientDoc (common.svgdoc) whose defs the picture writes.

Poses: 'stand' faces the viewer; 'wave' faces the viewer with his right hand up; 'walk', and
any rig.Pose, is seen from the side on the jointed skeleton of common.rig (common.boy_side).
`holding(hx, hy, sign, scale)` draws a held thing at the front hand, in picture units; its
optional `pose` holds rig.Pose fields that the side view takes over (to raise the arm that
holds it), its optional `arm` gives the front view's right arm as shoulder, elbow and hand in
the boy's units, and its optional `behind` is drawn the same way before him, for what hangs
behind his back."""
import math

from . import boy_side, rig
from .boy_sheet import (CHEEK, HAIR_DARK, SHIRT, SHIRT_DARK, SHOE, SHOE_DARK, SHORTS, SHORTS_DARK, SKIN,
                        SKIN_DARK, SOCK, SOLE, hair_gradient)
from .palette import PLUM
from .svgdoc import num

LEG, ARM = 7.6, 6.2          # limb widths in the boy's units: fuller than sticks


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
            _path(hair, hair_gradient(doc),
                  extra=' stroke-linejoin="round"'),
            f'<path d="M-9,-90 L-7.4,-87.6 M0,-93 L0.6,-89.6 M8,-91 L7,-88" fill="none" stroke="#c47645" '
            'stroke-width="1.1" stroke-linecap="round"/>']
    return ''.join(out)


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


def _side_pose(pose, holding):
    pose = boy_side.POSES[pose] if isinstance(pose, str) else pose
    if holding is not None and getattr(holding, 'pose', None):
        pose = pose.with_(**holding.pose)
    return pose


def points(x, y, height, pose, facing='right', holding=None):
    """Where the side view's front hand, back hand and eye come in the picture, so that a
    scene can put things into his hands or to his eye."""
    s = height / 100
    sign = -1 if facing == 'left' else 1
    found = boy_side.landmarks(rig.solve(_side_pose(pose, holding)))
    return {name: (x + sign * p[0] * s, y + p[1] * s) for name, p in found.items()}


def boy(doc, x, y, height, facing='right', pose='walk', holding=None, outline=2):
    """The boy with his soles at (x, y), `height` pixels tall standing straight."""
    s = height / 100
    o = outline / s / 2
    if pose in ('stand', 'wave'):
        body, hand = _front(doc, pose, holding, o)
    else:
        body, skeleton = boy_side.side(doc, _side_pose(pose, holding), o)
        hand = boy_side.landmarks(skeleton)['hand']
    sx = -s if facing == 'left' else s
    out = (f'<g transform="translate({num(x)},{num(y)}) scale({num(sx)},{num(s)})" '
           f'stroke-width="{num(outline / s)}" stroke-linecap="round">{body}</g>')
    if holding:
        sign = -1 if facing == 'left' else 1
        at = (x + sign * hand[0] * s, y + hand[1] * s, sign, s)
        behind = getattr(holding, 'behind', None)
        out = (behind(*at) if behind else '') + out + holding(*at)
    return out
