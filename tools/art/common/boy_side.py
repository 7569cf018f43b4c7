"""The boy seen from the side, facing right, drawn over a posed skeleton (common.rig): his
limbs follow its bones, his shirt and head turn with its spine and neck, and his shoes sit
on its feet as the pose rolls them."""
import math

from . import rig
from .boy_sheet import (CHEEK, HAIR_DARK, HAIR_LIGHT, SHIRT, SHIRT_DARK, SHOE, SHOE_DARK, SHORTS,
                        SHORTS_DARK, SKIN, SKIN_DARK, SKIN_SHADOW, SOCK, SOLE, hair_gradient, pt, shape)
from .palette import PLUM
from .svgdoc import num

# The head is drawn in its own 64-unit box, the same profile as the window icon's; this point
# of the box sits on the skeleton's neck pivot, and the box is scaled by HEAD_SCALE.
HEAD_PIVOT, HEAD_SCALE = (36.5, 52), 0.6
EYE = (45, 31)
FACE = ('M18,22 C22,14 30,11 38,12 C44,13 48,17 49,23 L50,28 C53,31 57,34 59,37 '
        'C59.5,39 57,40.5 52.5,40.5 C53.5,42 53.5,44 51.5,45 C52.5,47 51.5,50 48.5,51.5 '
        'C44,53.5 39,53.5 35,52 L30,50 C24,49 18,44 16,37 C15,31 16,26 18,22 Z')
# The icon's hair, its front edge raised a little so that the eyebrow stands clear of it.
HAIR = ('M49.4,22.4 C47.6,17.4 44,15 40,14 L45,6 L35,9 L33,1 L27,8 L19,3 L19,11 L10,9 L13,17 L8,21 '
        'L12,26 L8,32 L14,34 L13,41 L21,43 C19,37 21,32 27,30 L31,28.4 C35,24.6 41,22.2 49.4,22.4 Z')

# Named poses for the usual cases; a picture may pass any rig.Pose instead.
POSES = {
    # Contact: the near leg has just landed ahead, its knee giving; the far one pushes off
    # behind on its toe. The arms swing against the legs.
    'walk': rig.Pose(lean=1, near_arm=(-36, 20), far_arm=(18, 40), near_leg=(20, 16), far_leg=(-4, 38),
                     near_foot='flat', far_foot='toe'),
}


def _ccw(points):
    """The points turned to run the same way round as rig.capsule's outlines, so that shapes
    written into one path add up under the nonzero rule instead of cutting holes."""
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
    return points if area < 0 else points[::-1]


def _poly(points):
    return 'M' + ' L'.join(pt(p) for p in _ccw(points)) + ' Z'


def _solid(d, fill, o):
    """One outline round everything in d: a plum layer 2o wider on every side under the fill."""
    return (f'<path d="{d}" fill="{PLUM}" stroke="{PLUM}" stroke-width="{num(4 * o)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}" stroke="none"/>')


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1.0
    return (dx / n, dy / n)


def _limb_d(points, radii):
    return ' '.join(rig.capsule(a, ra, b, rb) for (a, ra), (b, rb) in
                    zip(zip(points, radii), zip(points[1:], radii[1:])))


def _hand(limb, fill):
    """A mitten at the end of the forearm, its thumb on the side that faces forwards and up."""
    u = _unit(limb.mid, limb.end)
    front = (u[1], -u[0]) if u[0] + u[1] > 0 else (-u[1], u[0])
    c = rig.add(limb.end, u, 2.4)
    thumb = rig.add(rig.add(c, front, 2.1), u, -0.8)
    angle = math.degrees(math.atan2(u[1], u[0]))
    return (f'<ellipse cx="{num(thumb[0])}" cy="{num(thumb[1])}" rx="1.8" ry="1.25" fill="{fill}" stroke="{PLUM}" '
            f'transform="rotate({num(angle - 35)} {pt(thumb)})"/>'
            f'<ellipse cx="{num(c[0])}" cy="{num(c[1])}" rx="3.4" ry="2.7" fill="{fill}" stroke="{PLUM}" '
            f'transform="rotate({num(angle)} {pt(c)})"/>')


def _sleeve(limb, fill):
    """A short sleeve over the upper arm, its hem across the arm. Its top is left without an
    outline, so that it runs into the shirt's shoulder."""
    u = _unit(limb.root, limb.mid)
    n = (-u[1], u[0])
    hem = rig.add(limb.root, u, rig.UPPER_ARM * 0.52)
    top, w0, w1 = rig.add(limb.root, u, 0.4), rig.SHOULDER_R + 1.4, rig.ELBOW_R + 2.0
    a, b = rig.add(top, n, w0), rig.add(hem, n, w1)
    c, d = rig.add(hem, n, -w1), rig.add(top, n, -w0)
    bulge = rig.add(hem, u, 0.7)
    edge = f'M{pt(a)} L{pt(b)} Q{pt(bulge)} {pt(c)} L{pt(d)}'
    return (shape(f'{edge} A{num(w0)},{num(w0)} 0 0 0 {pt(a)} Z', fill, stroke=False)
            + f'<path d="{edge}" fill="none" stroke="{PLUM}" stroke-linejoin="round"/>')


def _arm(limb, skin, sleeve, o):
    d = _limb_d([limb.root, limb.mid, limb.end], [rig.SHOULDER_R, rig.ELBOW_R, rig.WRIST_R])
    return _solid(d, skin, o) + _hand(limb, skin) + _sleeve(limb, sleeve)


def _line(d, colour, width):
    """An open detail line: a crease, a seam, a lace."""
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" stroke-linecap="round"/>'


def _turned(at, angle, parts):
    """Parts drawn in their own frame, placed at `at` and turned by angle degrees."""
    return f'<g transform="translate({pt(at)}) rotate({num(angle)})">' + ''.join(parts) + '</g>'


def _shoe(leg, fill):
    body = ('M-4.6,3.6 Q-5.3,-0.4 -2.4,-1.3 L1.3,-1.7 Q2.6,0.1 5.4,0.9 Q9.6,1.5 9.6,3.9 '
            'Q9.6,4.6 9.3,4.6 L-4.3,4.6 Q-4.6,4.6 -4.6,3.6 Z')
    return _turned(leg.end, -leg.pitch, [
        shape(body, fill, extra=' stroke-linejoin="round"'),
        _line('M-4.2,3.4 L9.2,3.4', SOLE, 1.5),
        _line('M1.2,-0.5 L3,1 M3.2,-0.1 L4.7,1.3', SOLE, 0.8),
        '<ellipse cx="6.8" cy="1.9" rx="1.6" ry="0.7" fill="#ffffff" stroke="none" opacity="0.4"/>'])


def _leg(leg, skin, shoe, o):
    d = _limb_d([leg.root, leg.mid, leg.end], [rig.HIP_R, rig.KNEE_R, rig.ANKLE_R])
    u = _unit(leg.mid, leg.end)
    sock = rig.capsule(rig.add(leg.end, u, -3.4), rig.ANKLE_R + 0.35, leg.end, rig.ANKLE_R + 0.35)
    return _solid(d, skin, o) + shape(sock, SOCK) + _shoe(leg, shoe)


def _shorts_leg(leg):
    """The shorts' leg round the top of the thigh: close-fitting, hemmed straight across."""
    u = _unit(leg.root, leg.mid)
    n = (-u[1], u[0])
    t = 0.5
    hem = rig.add(leg.root, u, rig.THIGH * t)
    top = rig.add(leg.root, u, -3.2)
    w0, w1 = rig.HIP_R + 1, rig.HIP_R + (rig.KNEE_R - rig.HIP_R) * t + 0.9
    return [rig.add(top, n, w0), rig.add(hem, n, w1), rig.add(hem, n, -w1), rig.add(top, n, -w0)]


def _seat(sk):
    """The shorts' seat round the hips, tilted with half the spine's lean."""
    a = math.radians(sk.lean * 0.5)

    def at(x, y):
        return (sk.hip[0] + x * math.cos(a) - y * math.sin(a), sk.hip[1] + x * math.sin(a) + y * math.cos(a))
    outline = [(-7.8, -9.8), (-2, -10.2), (4, -10.2), (8.6, -9.8), (9.1, -5.6), (8.6, -1.4), (6.8, 1.8),
               (2.6, 3), (-2.4, 3.2), (-6.8, 2), (-8.8, -1.6), (-8.8, -5.8)]
    return [at(x, y) for x, y in outline]


def _shirt(sk, fill):
    body = ('M-3,-30.9 C-5.8,-30.7 -7.4,-29 -7.6,-25 C-7.9,-18 -8.3,-11 -8.4,-5.2 Q0.4,-2.9 9.2,-5 '
            'C9.9,-10 9.7,-16 8.8,-21.5 C8.2,-26.6 6.4,-30.4 3.2,-31.2 Q0,-29.6 -3,-30.9 Z')
    return _turned(sk.hip, sk.lean, [shape(body, fill, extra=' stroke-linejoin="round"'),
                                     _line('M-6.4,-23 Q-7,-14 -6.6,-7', SHIRT_DARK, 2.2),
                                     _line('M-2.6,-30.2 Q0.2,-28.2 3,-30.5', PLUM, 1.1)])


def _head(doc, sk, o):
    k = HEAD_SCALE
    line = 2 * o / k
    face = doc.radial([(0, '#f8d8bb'), (0.7, SKIN), (1, '#e6b48c')], 0.55, 0.35, 0.7)
    parts = [
        _line('M29,45 C31,49 35,51 40,52', '#d99a76', line * 0.8),
        f'<path d="{FACE}" fill="{face}" stroke="{PLUM}" stroke-linejoin="round"/>',
        f'<ellipse cx="29" cy="37" rx="3.6" ry="4.8" fill="{SKIN}" stroke="{PLUM}"/>',
        _line('M28.5,35 Q31,37 29,39.5', '#d99a76', line * 0.7),
        f'<circle cx="42" cy="41" r="3.6" fill="{CHEEK}" opacity="0.5"/>',
        f'<circle cx="{EYE[0]}" cy="{EYE[1]}" r="2.5" fill="{PLUM}"/>',
        '<circle cx="45.8" cy="30.2" r="0.85" fill="#ffffff"/>',
        _line('M41.5,26.5 Q45,25 48.5,26.8', HAIR_DARK, line),
        _line('M51.5,45 Q49.5,46 47.5,45.2', PLUM, line),
        f'<path d="{HAIR}" fill="{hair_gradient(doc)}" stroke="{PLUM}" stroke-linejoin="round"/>',
        _line('M22,14 L28,11 M31,10 L33,5 M13,23 L19,21', HAIR_LIGHT, line * 0.8)]
    return (f'<g transform="translate({pt(sk.neck)}) rotate({num(sk.head)}) scale({num(k)}) '
            f'translate({num(-HEAD_PIVOT[0])},{num(-HEAD_PIVOT[1])})" stroke-width="{num(line)}">'
            + ''.join(parts) + '</g>')


def landmarks(sk):
    """The middle of each hand, and the eye, in the boy's units."""
    def hand(limb):
        return rig.add(limb.end, rig.direction(limb.angle), 2.4)
    a = math.radians(sk.head)
    ex, ey = (EYE[0] - HEAD_PIVOT[0]) * HEAD_SCALE, (EYE[1] - HEAD_PIVOT[1]) * HEAD_SCALE
    eye = (sk.neck[0] + ex * math.cos(a) - ey * math.sin(a), sk.neck[1] + ex * math.sin(a) + ey * math.cos(a))
    return {'hand': hand(sk.arms['near']), 'far_hand': hand(sk.arms['far']), 'eye': eye}


def side(doc, pose, o):
    """The boy in a rig.Pose, outlines o units on either side of each edge. Returns the drawing
    and the skeleton it was drawn on."""
    sk = rig.solve(pose)
    skin = doc.linear([(0, SKIN), (1, SKIN_DARK)], 0.2, 0, 0.8, 1)
    far_skin = doc.linear([(0, SKIN_DARK), (1, SKIN_SHADOW)], 0.2, 0, 0.8, 1)
    shirt = doc.linear([(0.35, SHIRT), (1, SHIRT_DARK)], 0, 0, 1, 0.4)
    shorts = doc.linear([(0, SHORTS), (1, SHORTS_DARK)], 0, 0, 1, 0.5)
    shoe = doc.linear([(0, '#ff6b74'), (0.5, SHOE), (1, SHOE_DARK)], 0, 0, 0.4, 1)
    far, near = sk.legs['far'], sk.legs['near']
    neck = rig.capsule(sk.shoulder, 3.3, sk.neck, 3.0)
    out = [_arm(sk.arms['far'], far_skin, SHIRT_DARK, o),
           _leg(far, far_skin, SHOE_DARK, o),
           _solid(_poly(_shorts_leg(far)), SHORTS_DARK, o),
           _leg(near, skin, shoe, o),
           _solid(_poly(_seat(sk)) + ' ' + _poly(_shorts_leg(near)), shorts, o),
           shape(neck, SKIN_DARK, stroke=False),
           _shirt(sk, shirt),
           _arm(sk.arms['near'], skin, shirt, o),
           _head(doc, sk, o)]
    return ''.join(out), sk
