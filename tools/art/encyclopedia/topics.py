"""The ten topic pictures, each drawn in a 100 x 100 box so that the same
drawing serves as the large illustration of a page and as the small picture
on its menu button. Every function takes the picture's Doc and the outline
width in box units (the caller picks it so the outline stays 3 px or 1.5 px
once scaled)."""
import math
import random

import globe
from svgkit import INK, circle, ellipse, line, path, poly, rect

RED = ('#ff7b85', '#e63946', '#b3202d')
GOLD = ('#fff1a8', '#ffd23f', '#e0a21a')


def lighthouse(d, sw, band=RED[1], rock=True, beams_within=None):
    """A striped tower on a rock in the sea, its lamp glowing and sending two beams;
    beams_within (cx, cy, r in box units) ends them at the rim of the scene behind."""
    tower = 'M38,90 L43,32 L57,32 L62,90 Z'
    stripes = d.clip(path(tower, '#000'))
    inside = f' clip-path="{d.clip(circle(*beams_within, "#000"))}"' if beams_within else ''
    out = [
        path('M44,19 L0,6 L0,38 L44,26 Z', d.linear([(0, '#ffd166', 0.05), (1, '#ffd166', 0.6)], 0, 0, 1, 0),
             extra=inside),
        path('M56,19 L100,6 L100,38 L56,26 Z', d.linear([(0, '#ffd166', 0.6), (1, '#ffd166', 0.05)], 0, 0, 1, 0),
             extra=inside),
    ]
    if rock:
        out.append(path('M14,98 Q18,86 32,86 Q50,82 68,86 Q82,86 86,98 Z', d.shade('#b3a38f', '#5e5145'), sw))
    out.append(path(tower, d.across('#ffffff', '#d9dee6'), sw))
    for y in (40, 58, 76):
        out.append(rect(30, y, 40, 9, d.across(RED[0], RED[2]) if band == RED[1] else band,
                        extra=f' clip-path="{stripes}"'))
    out += [
        path(tower, 'none', sw),
        path('M46,90 L46,82 Q50,77 54,82 L54,90 Z', '#7a3b1f', sw),
        rect(47.5, 62, 5, 7, '#5fb3e6', sw, 2),
        rect(36, 28, 28, 5, d.vertical('#6b5b7b', INK), sw, 1),
        rect(43, 16, 14, 12, d.radial([(0, '#fffbe0'), (0.6, '#ffe066'), (1, '#f4b41a')]), sw),
        line(50, 16, 50, 28, INK, sw * 0.7),
        path('M41,16 Q50,4 59,16 Z', d.shade(RED[0], RED[2]), sw),
        circle(50, 7, 1.8, GOLD[1], sw * 0.7),
        circle(50, 22, 14, d.glow('#fff6c2', 0.6)),
    ]
    if rock:
        out += [
            # the sea round the rock: a wide patch with rounded ends, not a cut strip
            path('M4,96 C4,92.5 18,91.5 30,92.5 Q40,94 50,92.5 Q60,91 70,92.5 C82,91.5 96,92.5 96,96 '
                 'C96,99.5 78,100.5 50,100.5 C22,100.5 4,99.5 4,96 Z', d.vertical('#5fb3e6', '#1d6fb8'), sw),
            path('M12,96.5 Q17,95.5 22,96.5 M62,97.5 Q68,96.5 74,97.5 M82,95.5 Q86,94.8 90,95.5', 'none', 0,
                 f' stroke="#e8f6ff" stroke-width="{sw:.2f}" stroke-linecap="round"'),
        ]
    return out


def domed_roof(d, sw):
    """A hall with a green copper dome, its drum of windows and a golden lantern."""
    copper = d.radial([(0, '#b7ecd0'), (0.5, '#52b788'), (1, '#237a68')], 0.35, 0.3, 0.8)
    out = [
        rect(8, 70, 84, 26, d.shade('#fff4df', '#e4cfa8'), sw, 1),
        path('M4,72 L50,58 L96,72 Z', d.shade('#fff4df', '#d9c29a'), sw),
    ]
    for x in (16, 30, 62, 76):
        out.append(rect(x, 76, 7, 18, d.across('#ffffff', '#d8c7a4'), sw, 1))
    out += [
        path('M43,96 L43,82 Q50,74 57,82 L57,96 Z', '#7a3b1f', sw),
        rect(26, 44, 48, 18, d.shade('#fff4df', '#d9c29a'), sw),
    ]
    for x in (31, 41, 52, 62):
        out.append(path(f'M{x},58 L{x},51 Q{x + 3.5},46 {x + 7},51 L{x + 7},58 Z', '#1d6fb8', sw * 0.8))
    out += [
        path('M22,45 Q22,12 50,12 Q78,12 78,45 Z', copper, sw),
        path('M36,44 Q35,22 50,13 M64,44 Q65,22 50,13 M50,13 L50,44', 'none', sw * 0.7,
             extra=' stroke-opacity="0.6"'),
        path('M29,36 Q30,22 42,17', 'none', 0, extra=' stroke="#ffffff" stroke-width="2.5" '
             'stroke-opacity="0.5" stroke-linecap="round"'),
        rect(20, 43, 60, 4, d.vertical('#fff4df', '#c9b38a'), sw, 1),
        rect(45, 6, 10, 8, d.shade(GOLD[0], GOLD[2]), sw, 1),
        path('M44,7 Q50,0 56,7 Z', d.shade(GOLD[0], GOLD[2]), sw),
    ]
    return out


SANDSTONE = ('#f3d9a4', '#d9a862', '#a8743f')


def rock_pillar(d, sw, x, w, top, bottom=94, lean=0.0, seed=0, flare=0.0):
    """One sandstone tower: stacked layers, each a little wider or narrower than the one
    below, with ledges where they meet, a waist, a cracked flank and a worn, flattish crown.
    flare widens the top against the foot (a sugar-loaf rock)."""
    rng = random.Random(seed)
    light, _, dark = SANDSTONE
    half = w / 2
    layers = 5
    left, right, seams = [], [], []
    for i in range(layers + 1):
        t = i / layers
        y = bottom - (bottom - top - 4) * t
        waist = (1 - 0.16 * math.sin(math.pi * min(t * 1.3, 1))) * (1 - flare / 2 + flare * t)
        cx = x + half + lean * t
        lw, rw = half * waist * rng.uniform(0.84, 1.1), half * waist * rng.uniform(0.84, 1.1)
        if 0 < i < layers:
            # a ledge: the layer above starts a little in from the one below
            left += [(cx - lw, y + 1.2), (cx - lw * 0.94, y)]
            right += [(cx + rw, y + 1.2), (cx + rw * 0.94, y)]
            seams.append((cx - lw * 0.94, cx + rw * 0.94, y))
        else:
            left.append((cx - lw, y))
            right.append((cx + rw, y))
    (lx, ly), (rx, ry) = left[-1], right[-1]
    crown = (f'C{lx - 0.5:.1f},{ly - 3:.1f} {lx + (rx - lx) * 0.3:.1f},{top - 1:.1f} {(lx + rx) / 2:.1f},{top:.1f} '
             f'C{lx + (rx - lx) * 0.7:.1f},{top - 1:.1f} {rx + 0.5:.1f},{ry - 3:.1f} {rx:.1f},{ry:.1f}')
    d_path = ('M' + ' L'.join(f'{px:.1f},{py:.1f}' for px, py in left) + ' ' + crown + ' L'
              + ' L'.join(f'{px:.1f},{py:.1f}' for px, py in reversed(right)) + ' Z')
    out = [path(d_path, d.across(light, dark), sw)]
    for x0, x1, y in seams:
        out.append(path(f'M{x0 + 1:.1f},{y + 0.4:.1f} Q{(x0 + x1) / 2:.1f},{y + 1.6:.1f} {x1 - 1:.1f},{y + 0.4:.1f}',
                        'none', sw * 0.55, ' stroke-opacity="0.4"'))
    # a crack down the shaded flank, and light along the lit one
    cx = x + half + lean * 0.5
    out.append(path(f'M{cx + half * 0.35:.1f},{top + 8:.1f} L{cx + half * 0.25:.1f},{top + 18:.1f} '
                    f'L{cx + half * 0.4:.1f},{top + 26:.1f}', 'none', sw * 0.5, ' stroke-opacity="0.5"'))
    out.append(path(f'M{left[1][0] + 1.6:.1f},{bottom - 8:.1f} L{left[-1][0] + 1.8:.1f},{top + 6:.1f}', 'none', 0,
                    f' stroke="#fff4d6" stroke-width="{sw * 0.9:.2f}" stroke-opacity="0.6" stroke-linecap="round"'))
    return out


def meadow(d, sw, y=90, left=2, right=98):
    """A patch of grass with rounded ends for things to stand on."""
    mid = (left + right) / 2
    return [path(f'M{left},{y + 5} C{left},{y - 1} {left + 16},{y - 3} {mid},{y - 3} '
                 f'C{right - 16},{y - 3} {right},{y - 1} {right},{y + 5} C{right},{y + 10} {right - 18},{y + 11} {mid},{y + 11} '
                 f'C{left + 18},{y + 11} {left},{y + 10} {left},{y + 5} Z', d.vertical('#8fd6a0', '#3f8f4a'), sw),
            path(f'M{left + 10},{y + 1} q1.5,-3 3,0 M{mid + 8},{y - 1} q1.5,-3 3,0 M{right - 16},{y + 1} q1.5,-3 3,0',
                 'none', 0, f' stroke="#2e6b37" stroke-width="{sw * 0.6:.2f}" stroke-linecap="round"')]


def pine(d, sw, x, y, h):
    w = h * 0.45
    return [
        rect(x - 1.2, y - h * 0.2, 2.4, h * 0.25, '#7a3b1f', sw * 0.7),
        poly([(x, y - h), (x + w / 2, y - h * 0.2), (x - w / 2, y - h * 0.2)], d.shade('#52b788', '#2e6b37'), sw * 0.8),
    ]


def rock_town(d, sw):
    # far towers in a paler tone behind, so the town goes on out of sight
    far = rock_pillar(d, sw, 14, 16, 18, bottom=90, seed=7) + rock_pillar(d, sw, 56, 18, 12, bottom=90, seed=8)
    out = [f'<g opacity="0.45">{"".join(far)}</g>']
    out += meadow(d, sw, 90)
    out += rock_pillar(d, sw, 4, 20, 30, bottom=93, lean=-1, seed=1)
    out += rock_pillar(d, sw, 66, 26, 22, bottom=93, lean=1.5, seed=2)
    out += rock_pillar(d, sw, 24, 24, 8, bottom=94, seed=3)
    out += rock_pillar(d, sw, 48, 20, 40, bottom=95, lean=-1.5, seed=4, flare=0.25)
    # little pines cling to the crowns, as they do on real sandstone towers
    out += pine(d, sw, 35, 9, 14) + pine(d, sw, 80, 23, 12)
    out += pine(d, sw, 46, 97, 22) + pine(d, sw, 92, 96, 18) + pine(d, sw, 16, 97, 14)
    for bx, by, br in ((8, 94, 4), (62, 95, 3.5), (97, 94, 3)):
        out += [circle(bx - br * 0.7, by, br * 0.8, d.shade('#5aa964', '#2e6b37'), sw * 0.7),
                circle(bx + br * 0.5, by - br * 0.3, br, d.shade('#5aa964', '#2e6b37'), sw * 0.7)]
    return out


def observatory(d, sw, night=True):
    """A white round building whose silver dome is open on the stars, telescope peeping out."""
    out = []
    if night:
        out.append(circle(50, 50, 48, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')]), sw))
        for x, y, r in ((14, 36, 1.6), (40, 12, 1.2), (84, 18, 1.8), (86, 40, 1.2), (20, 52, 1.1), (58, 8, 1)):
            out.append(circle(x, y, r, '#fff6c2'))
        out.append(path('M32,30 a7,7 0 1,1 -2,-9 a5.5,5.5 0 1,0 2,9 Z', '#fff6c2'))
    dome = d.radial([(0, '#ffffff'), (0.55, '#c9d3e0'), (1, '#7d8aa3')], 0.35, 0.3, 0.8)
    out += [
        path('M18,96 L18,62 L82,62 L82,96', d.shade('#ffffff', '#d7dde6'), sw),
        rect(42, 76, 16, 20, '#7a3b1f', sw, 2),
        rect(24, 70, 9, 9, '#ffd166', sw, 1),
        rect(67, 70, 9, 9, '#ffd166', sw, 1),
        rect(14, 60, 72, 5, d.vertical('#e6eaf0', '#9aa6b8'), sw, 1),
        path('M16,61 Q16,26 50,26 Q84,26 84,61 Z', dome, sw),
        path('M44,61 L44,29 Q50,26 56,29 L56,61 Z', '#16233f', sw * 0.8),
        path('M47,52 L68,20 L74,24 L53,56 Z', d.across('#5fb3e6', '#1d4e89'), sw),
        rect(64, 17, 12, 4, GOLD[1], sw * 0.7, 1, extra=' transform="rotate(34 70 19)"'),
        path('M24,50 Q26,36 38,31', 'none', 0, extra=' stroke="#ffffff" stroke-width="2.5" '
             'stroke-opacity="0.6" stroke-linecap="round"'),
    ]
    if night:
        out.append(path('M4,96 L96,96', 'none', sw))
    return out


def map_sheet(d, sw):
    """A folded paper map: sea, river, forests, mountains and a dashed route to a cross."""
    panels = [(8, 14, 36, 10), (36, 10, 64, 14), (64, 14, 92, 10)]
    out = []
    for x0, ytop0, x1, ytop1 in panels:
        shade = '#fff7e3' if ytop0 > ytop1 else '#f1e2bd'
        out.append(path(f'M{x0},{ytop0} L{x1},{ytop1} L{x1},{ytop1 + 76} L{x0},{ytop0 + 76} Z', shade))
    sheet = d.clip(path('M8,14 L36,10 L64,14 L92,10 L92,86 L64,90 L36,86 L8,90 Z', '#000'))
    c = f' clip-path="{sheet}"'
    out += [
        path('M60,8 Q70,30 92,28 L96,8 Z', d.vertical('#5fb3e6', '#1d6fb8'), 0, c),
        path('M10,70 Q24,60 34,66 Q48,74 54,58 Q60,42 78,34 Q86,30 92,28', 'none', 0,
             ' stroke="#1d6fb8" stroke-width="4" stroke-linecap="round"' + c),
        ellipse(22, 36, 9, 6, d.shade('#7cc59a', '#3f8f4a'), sw * 0.7),
        ellipse(76, 70, 10, 6, d.shade('#7cc59a', '#3f8f4a'), sw * 0.7),
        poly([(36, 52), (44, 36), (52, 52)], d.shade('#d9a862', '#8c5a2b'), sw * 0.7),
        poly([(46, 52), (53, 40), (60, 52)], d.shade('#d9a862', '#8c5a2b'), sw * 0.7),
        poly([(41.5, 41), (44, 36), (46.5, 41)], '#ffffff'),
        path('M18,80 Q30,84 40,76 Q52,68 66,78 Q72,82 78,80', 'none', 0,
             ' stroke="#e63946" stroke-width="2.4" stroke-dasharray="3.5 3" stroke-linecap="round"'),
        path('M75,75 L83,83 M83,75 L75,83', 'none', 0, ' stroke="#e63946" stroke-width="3" stroke-linecap="round"'),
        circle(18, 80, 2.5, '#e63946', sw * 0.6),
        path('M8,14 L36,10 L64,14 L92,10 L92,86 L64,90 L36,86 L8,90 Z', 'none', sw),
        path('M36,10 L36,86 M64,14 L64,90', 'none', sw * 0.6, ' stroke-opacity="0.5"'),
    ]
    return out


def telescope(d, sw):
    """A blue telescope with brass rings on a wooden tripod, aimed at the sky."""
    wood = d.across('#c98a55', '#7a4a26')
    out = [
        path('M50,56 L28,96', 'none', 0, ' stroke="#7a4a26" stroke-width="5" stroke-linecap="round"'),
        path('M50,56 L72,96', 'none', 0, ' stroke="#8c5a2b" stroke-width="5" stroke-linecap="round"'),
        path('M50,56 L50,97', 'none', 0, ' stroke="#a86b3c" stroke-width="5" stroke-linecap="round"'),
        path('M47.5,56 L26,95 L30,97 L50,60 L70,97 L74,95 L52.5,56 Z', 'none', sw),
        rect(47.5, 56, 5, 41, wood, sw, 2),
        circle(50, 54, 5, d.shade('#8d96a8', '#4a5468'), sw),
    ]
    tube = 'translate(50 50) rotate(-32)'
    out.append(f'<g transform="{tube}">' + ''.join([
        rect(-40, -5, 12, 10, d.vertical('#5e6b85', '#2b3550'), sw, 2),
        rect(-30, -8, 56, 16, d.vertical('#5fa0e6', '#1d4e89'), sw, 3),
        rect(24, -11, 20, 22, d.vertical('#5fa0e6', '#173f70'), sw, 3),
        rect(-14, -9, 5, 18, d.vertical(GOLD[0], GOLD[2]), sw * 0.8, 1),
        rect(20, -10, 5, 20, d.vertical(GOLD[0], GOLD[2]), sw * 0.8, 1),
        ellipse(44, 0, 3, 10.5, d.radial([(0, '#e8f6ff'), (1, '#5fb3e6')]), sw),
        path('M-26,-4 L20,-4', 'none', 0, ' stroke="#ffffff" stroke-width="2" stroke-opacity="0.5" '
             'stroke-linecap="round"'),
    ]) + '</g>')
    return out


PLANETS = [  # distance from the Sun's centre, angle on its orbit, radius, light, mid, dark
    (27, -24, 2.4, '#e7e0d5', '#b5a999', '#7d7266'),
    (35, 20, 3.4, '#fff0c2', '#f4c77a', '#c98a3a'),
    (44, -12, 3.8, '#9fd8ff', '#1d6fb8', '#0f4c8a'),
    (52, 26, 3, '#ffb08a', '#e0603a', '#a33a1f'),
    (64, -22, 8.5, '#ffe6c2', '#e0a36a', '#a8683a'),
    (76, 16, 6.5, '#fff1c9', '#e8c77d', '#b8904a'),
    (86, -14, 5, '#dff8f8', '#8fd6d6', '#4aa3a8'),
    (94, 22, 4.6, '#a9c2ff', '#4a6fe0', '#2a3fa3'),
]
FEW_PLANETS = [
    (40, -30, 6.5, '#9fd8ff', '#1d6fb8', '#0f4c8a'),
    (60, 20, 10, '#ffe6c2', '#e0a36a', '#a8683a'),
    (84, -18, 7.5, '#fff1c9', '#e8c77d', '#b8904a'),
]
SATURN, EARTH = '#e8c77d', '#1d6fb8'


def planet(d, sw, x, y, r, colours, ringed=False):
    """A shaded ball; a ringed one gets its ring's back half behind it and front half over it."""
    tilt = f' transform="rotate(-20 {x:.1f} {y:.1f})"'
    rx, ry = r * 2.1, r * 0.62

    def ring(sweep, colour):
        arc = f'M{x - rx:.1f},{y:.1f} A{rx:.1f},{ry:.1f} 0 0,{sweep} {x + rx:.1f},{y:.1f}'
        return [path(arc, 'none', 0, f' stroke="{INK}" stroke-width="{r * 0.45 + 2 * sw:.2f}"{tilt}'),
                path(arc, 'none', 0, f' stroke="{colour}" stroke-width="{r * 0.45:.2f}"{tilt}')]
    out = ring(1, '#c9a35a') if ringed else []
    out.append(circle(x, y, r, d.ball(*colours), sw))
    return out + (ring(0, '#f4dc9a') if ringed else [])


def solar_system(d, sw, planets=PLANETS, sun=18):
    """The Sun at the left edge and the planets along their orbits, clipped to the box."""
    box = d.clip(rect(0, 0, 100, 100, '#000', r=8))
    out = [rect(0, 0, 100, 100, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')], 0.1, 0.5, 1), sw, 8),
           f'<g clip-path="{box}">', circle(0, 50, sun * 1.9, d.glow('#ffd166', 0.55))]
    for x, y in ((30, 10), (58, 90), (72, 6), (90, 60), (44, 78), (20, 88), (96, 34)):
        out.append(circle(x, y, 0.9, '#fff6c2'))
    for distance, *_ in planets:
        out.append(f'<circle cx="0" cy="50" r="{distance}" fill="none" stroke="#fff6c2" '
                   f'stroke-width="{sw * 0.6:.2f}" stroke-opacity="0.5"/>')
    out.append(circle(0, 50, sun, d.radial([(0, '#fff6c2'), (0.5, '#ffd23f'), (1, '#f4771f')], 0.7, 0.4, 0.7), sw))
    out.append('</g>')
    for distance, angle, r, light, mid, dark in planets:
        x = distance * math.cos(math.radians(angle))
        y = 50 + distance * math.sin(math.radians(angle))
        out += planet(d, sw, x, y, r, (light, mid, dark), ringed=mid == SATURN)
        if mid == EARTH:
            out.append(circle(x + r + 2.2, y - r * 0.9, max(1.1, r * 0.3), '#e7e0d5', sw * 0.5))
    out.append(rect(0, 0, 100, 100, 'none', sw, 8))
    return out


def solar_system_small(d, sw):
    return solar_system(d, sw, FEW_PLANETS, sun=26)


def spacesuit(d, sw):
    """A friendly astronaut in a white suit with the golden sun visor half lowered."""
    suit = d.shade('#ffffff', '#cfd7e3')
    out = [
        rect(24, 38, 52, 38, d.vertical('#b8c2d1', '#7d8aa3'), sw, 6),
        path('M30,44 Q30,38 38,38 L62,38 Q70,38 70,44 L72,78 L28,78 Z', suit, sw),
        path('M30,46 Q18,50 16,66 L22,70 Q26,58 32,56 Z', suit, sw),
        path('M70,46 Q82,50 84,64 L78,68 Q74,58 68,56 Z', suit, sw),
        circle(19, 70, 4.5, d.shade('#ff9a5c', '#e0603a'), sw),
        circle(81, 66, 4.5, d.shade('#ff9a5c', '#e0603a'), sw),
        path('M30,76 L31,92 L47,92 L48,76 Z', suit, sw),
        path('M52,76 L53,92 L69,92 L70,76 Z', suit, sw),
        rect(28, 90, 21, 7, d.vertical('#6b7890', '#3b4560'), sw, 3),
        rect(51, 90, 21, 7, d.vertical('#6b7890', '#3b4560'), sw, 3),
        rect(40, 52, 20, 12, d.vertical('#e8eef5', '#b8c2d1'), sw, 2),
        circle(45, 58, 2, '#e63946', sw * 0.5),
        circle(51, 58, 2, '#52b788', sw * 0.5),
        circle(57, 58, 2, '#1d6fb8', sw * 0.5),
        rect(32, 70, 36, 4, '#1d4e89', sw * 0.7, 1),
        circle(50, 26, 20, suit, sw),
        circle(50, 27, 14.5, d.radial([(0, '#9fd8ff'), (1, '#3b6fb0')], 0.4, 0.35, 0.7), sw),
        circle(50, 30, 9.5, '#f3c9a5', sw * 0.7),
        circle(46.5, 29, 1.2, INK),
        circle(53.5, 29, 1.2, INK),
        path('M46.5,33 Q50,36 53.5,33', 'none', sw * 0.7, ' stroke-linecap="round"'),
        path('M35.5,27 A14.5,14.5 0 0,1 64.5,27 Q50,21 35.5,27 Z', d.vertical(GOLD[0], GOLD[2]), sw),
        path('M40,18 Q44,15 49,15', 'none', 0, ' stroke="#ffffff" stroke-width="2" stroke-opacity="0.8" '
             'stroke-linecap="round"'),
    ]
    return out


def skeleton(d, sw):
    """A cheerful skeleton waving hello; bones kept chunky so it reads when small."""
    bone = d.shade('#fffdf6', '#ddd3bd')
    thin = sw * 0.8

    def limb(x1, y1, x2, y2, w=4.2):
        return [line(x1, y1, x2, y2, INK, w + 2 * thin), line(x1, y1, x2, y2, '#f7f1e3', w),
                circle(x2, y2, w * 0.62, bone, thin)]
    out = []
    out += limb(40, 44, 26, 30) + limb(26, 30, 22, 14)
    out += limb(60, 44, 70, 58) + limb(70, 58, 72, 72)
    out += limb(43, 72, 40, 84) + limb(40, 84, 40, 95)
    out += limb(57, 72, 60, 84) + limb(60, 84, 60, 95)
    out += [
        ellipse(37, 96, 6, 2.5, bone, thin), ellipse(63, 96, 6, 2.5, bone, thin),
        circle(21, 11, 4, bone, thin), circle(73, 75, 3.4, bone, thin),
        rect(47.5, 30, 5, 40, bone, thin, 2),
    ]
    for i, y in enumerate((45, 51.5, 58, 64.5)):
        w = 15 - i * 1.2
        out.append(path(f'M50,{y} Q{50 - w},{y - 3} {50 - w + 1},{y + 4} M50,{y} Q{50 + w},{y - 3} {50 + w - 1},{y + 4}',
                        'none', 0, f' stroke="{INK}" stroke-width="{2.6 + 2 * thin:.2f}" stroke-linecap="round"'))
        out.append(path(f'M50,{y} Q{50 - w},{y - 3} {50 - w + 1},{y + 4} M50,{y} Q{50 + w},{y - 3} {50 + w - 1},{y + 4}',
                        'none', 0, ' stroke="#f7f1e3" stroke-width="2.6" stroke-linecap="round"'))
    out += [
        path('M35,39 Q50,35 65,39 Q63,42 50,40.5 Q37,42 35,39 Z', bone, thin),
        path('M40,70 Q50,64 60,70 Q60,77 50,78 Q40,77 40,70 Z', bone, thin),
        path('M36,18 Q36,4 50,4 Q64,4 64,18 Q64,25 58,27 L58,32 L42,32 L42,27 Q36,25 36,18 Z', bone, thin),
        ellipse(44.5, 17, 3.4, 3.8, INK), ellipse(55.5, 17, 3.4, 3.8, INK),
        circle(45.5, 16, 1, '#ffffff'), circle(56.5, 16, 1, '#ffffff'),
        path('M49,21 L50,23.5 L51,21 Z', INK),
        path('M44,27 Q50,31 56,27', 'none', thin, ' stroke-linecap="round"'),
        path('M47,27.8 L47,30 M50,28.6 L50,31 M53,27.8 L53,30', 'none', thin * 0.8),
    ]
    return out


def earth(d, sw, cx=50, cy=50, r=44, caps=True):
    """The Earth from space: blue oceans, the Atlantic's continents, white clouds and ice."""
    ocean = d.radial([(0, '#8fd0ff'), (0.45, '#1d6fb8'), (1, '#0f3f78')], 0.36, 0.32, 0.75)
    land = d.shade('#8ed081', '#3f8f4a')
    sand = d.shade('#f6d58e', '#d9a862')
    night = d.radial([(0, '#0b2447', 0), (0.6, '#0b2447', 0), (1, '#0b2447', 0.45)], 0.3, 0.28, 0.85)
    c = f' clip-path="{d.clip(circle(cx, cy, r, "#000"))}"'
    coast = sw * 0.45
    out = [circle(cx, cy, r * 1.12, d.glow('#9fd8ff', 0.45)), circle(cx, cy, r, ocean)]
    for shape in globe.LAND:
        out.append(path(globe.outline(shape, cx, cy, r), land, coast, c))
    for shape in globe.DESERT:
        out.append(path(globe.outline(shape, cx, cy, r), sand, 0, c + ' opacity="0.9"'))
    for shape in globe.ICE:
        out.append(path(globe.outline(shape, cx, cy, r), '#f4fbff', coast, c))
    if caps:
        for north in (True, False):
            out.append(path(globe.cap(north, cx, cy, r), '#f4fbff', coast, c))
    s = r / 44
    cloud = c + ' opacity="0.8"'
    for x, y, w in ((-30, -12, 16), (16, 22, 14), (-20, 30, 10), (22, -26, 9)):
        x0, y0 = cx + x * s, cy + y * s
        out.append(path(f'M{x0 - w * s:.1f},{y0:.1f} Q{x0 - w * 0.4 * s:.1f},{y0 - 4 * s:.1f} {x0:.1f},{y0 - 1.5 * s:.1f} '
                        f'Q{x0 + w * 0.5 * s:.1f},{y0 - 4 * s:.1f} {x0 + w * s:.1f},{y0:.1f} '
                        f'Q{x0:.1f},{y0 + 3 * s:.1f} {x0 - w * s:.1f},{y0:.1f} Z', '#ffffff', 0, cloud))
    out += [
        circle(cx, cy, r, night),
        ellipse(cx - r * 0.42, cy - r * 0.46, r * 0.28, r * 0.14, '#ffffff',
                extra=f' opacity="0.3" transform="rotate(-38 {cx - r * 0.42:.1f} {cy - r * 0.46:.1f})"'),
        circle(cx, cy, r, 'none', sw),
    ]
    return out


DRAW = [lighthouse, domed_roof, rock_town, observatory, map_sheet,
        telescope, solar_system, spacesuit, skeleton, earth]
# The menu buttons are small: the solar system shows only a few big planets there.
ICON = DRAW[:6] + [solar_system_small] + DRAW[7:]
