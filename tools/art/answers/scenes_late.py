"""Chapters 6 to 10: the magic lake, the rock town, the jungle and the way home."""
import buildings as b
import figures as f
import landscape as l
import props as p
from lake_serpent import lake_serpent
from common.boy import boy, points
import poses
from scenes_early import STARS
from svg import circle, ellipse, path, rect


def campfire_night(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 196, 36, 12)
    out += l.hill(doc, 150, 6, '#2e6b4a', '#1f4d36', phase=0.9)
    for x, y, s in [(20, 176, 1.0), (64, 164, 0.8), (176, 166, 0.9), (214, 180, 1.1)]:
        out += l.pine(doc, x, y, s, night=True)
    out += l.ground(doc, 180, '#3f6b4a', '#1f4d36')
    return out


def ch6_a(doc):
    out = campfire_night(doc)
    out += f.imp(doc, 56, 236, 46, 0, jump=True)
    out += p.campfire(doc, 116, 238, 1.0)
    out += f.imp(doc, 176, 238, 46, 1, flip=True)
    out += f.imp(doc, 118, 192, 30, 2)
    out += l.fireflies([(30, 214), (210, 206)])
    return out


def ch6_b(doc):
    """Close by at night: wading into the glowing lake, he bends to fill a little bottle."""
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 44, 40, 13)
    out += l.hill(doc, 96, 7, '#24583c', '#173d2c', phase=0.4)
    out += l.water(doc, 104, 'magic')
    out += ellipse(130, 214, 120, 50, doc.glow('#b9fff3', 0.6), stroke=False)
    out += path('M-6,150 C20,148 40,160 50,176 C40,182 20,180 -6,184 Z', doc.vertical('#8d7b68', '#5e5145'))
    out += l.reeds(doc, 14, 170, 0.9, night=True)
    feet, height = (100, 250), 128
    out += boy(doc, *feet, height, pose=poses.WADE_DIP)
    surface = feet[1] - 28
    # The water over his legs, with a ring of ripples round them; the bottle glows in his fist.
    out += path(f'M-6,{surface} L236,{surface} L236,262 L-6,262 Z', doc.linear([(0, '#5fe0d0'), (1, '#0f4c8a')]),
                stroke=False, extra=' opacity="0.72"')
    dip = points(*feet, height, poses.WADE_DIP)['hand']
    out += l.ripple(feet[0] - 4, surface, 28, 0.8) + l.ripple(dip[0] + 2, surface + 1, 16, 0.9)
    out += l.ripple(dip[0] + 2, surface + 3, 28, 0.45)
    out += p.held_bottle(doc)(*dip, 1, height / 100)
    out += l.sparkles([(120, 130, 6), (200, 120, 5), (176, 160, 7), (214, 200, 6), (150, 236, 5), (60, 210, 5),
                       (40, 240, 4), (dip[0] + 10, surface - 10, 5)], '#ffffff')
    return out


def rock_ground(doc, y, night=False):
    light, dark = ('#d9c6a5', '#a08a6a') if not night else ('#6b5e58', '#3f3632')
    return l.hill(doc, y + 3, 7, light, dark, phase=1.4)


def ch6_c(doc):
    out = l.sky(doc, 'morning') + l.sun(doc, 196, 44, 15, rays=True) + l.cloud(doc, 50, 30, 0.6)
    out += b.rock_town(doc, 190)
    out += rock_ground(doc, 186)
    out += l.road(doc, [(115, 186), (100, 210), (130, 232), (112, 262)], 18, 60)
    out += boy(doc, 74, 252, 100, pose=poses.WALK_LOOKING_UP)
    out += l.bush(doc, 20, 240, 0.8) + l.bush(doc, 212, 236, 0.9)
    return out


def ch7_a(doc):
    out = l.sky(doc, 'afternoon') + l.sun(doc, 206, 26, 11) + l.cloud(doc, 30, 40, 0.6)
    out += b.rock_town(doc, 170)
    out += rock_ground(doc, 166)
    out += path('M70,250 L84,226 L186,226 L200,250 Z', doc.shade('#ff5e6b', '#b3202e'))
    out += p.throne(doc, 150, 236, 0.85)
    out += f.king(doc, 150, 228, 82)
    out += boy(doc, 44, 252, 100, pose=poses.BOW)
    return out


def ch7_b(doc):
    """He rides the creature across the lake on a little saddle; it swims with its head up, a
    wake behind it."""
    out = l.sky(doc, 'afternoon') + l.sun(doc, 60, 34, 12, rays=True) + l.cloud(doc, 170, 40, 0.7)
    out += l.far_hills(doc, 94, 1.6) + l.hill(doc, 112, 6, '#a8dc8a', '#6fbf5a', phase=0.1)
    out += l.water(doc, 124, 'day')
    for x0, y0 in [(10, 214), (40, 222), (70, 216)]:
        out += path(f'M{x0},{y0} Q{x0 + 20},{y0 - 6} {x0 + 40},{y0 - 2}', 'none', stroke=False,
                    extra=' stroke="#e8f6ff" stroke-width="2.4" stroke-linecap="round" opacity="0.7"')
    out += lake_serpent(doc, [(196, 132), (192, 156), (184, 182), (172, 202), (160, 212), (146, 196),
                              (136, 170), (116, 158), (94, 166), (82, 196), (72, 214), (60, 200), (48, 182),
                              (38, 186), (30, 202), (24, 214), (16, 204), (12, 190)], 208)
    out += l.ripple(170, 209, 16) + l.ripple(146, 209, 14) + l.ripple(82, 209, 16) + l.ripple(58, 209, 14)
    out += l.sparkles([(206, 196, 5), (182, 214, 4), (214, 220, 4)], '#ffffff')
    out += p.fish(doc, 60, 240, 0.5) + p.fish(doc, 170, 244, 0.45, flip=True)
    out += p.saddle(doc, 114, 152, 0.8)
    out += boy(doc, 112, 140, 82, pose=poses.RIDE)
    return out


def ch7_c(doc):
    """At night, far off across the valley, the clock on the mountain shines like a moon; he
    sits on a rock and looks at it."""
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 40, 34, 9)
    out += circle(150, 96, 54, doc.glow('#fff6c2', 0.45), stroke=False)
    out += b.mountain_of_time(doc, 150, 176, 170, 150, night=True)
    out += l.hill(doc, 170, 8, '#24583c', '#173d2c', phase=1.8)
    out += l.hill(doc, 196, 6, '#2e6b4a', '#1f4d36', phase=0.4)
    out += l.pine(doc, 200, 214, 0.9, night=True) + l.pine(doc, 176, 206, 0.6, night=True)
    out += path('M-6,262 L-6,212 C10,200 40,196 70,200 C92,204 104,216 110,262 Z', doc.shade('#8d7b68', '#5e5145'))
    out += path('M16,210 C30,204 48,203 62,206', 'none', stroke=False,
                extra=' stroke="#b5a48f" stroke-width="2" stroke-linecap="round" opacity="0.7"')
    out += boy(doc, 52, 203, 88, pose=poses.SIT_GAZE)
    out += l.fireflies([(130, 236), (160, 250), (210, 240), (120, 214)])
    return out


SCENES = {(6, 'A'): ch6_a, (6, 'B'): ch6_b, (6, 'C'): ch6_c,
          (7, 'A'): ch7_a, (7, 'B'): ch7_b, (7, 'C'): ch7_c}


def ch8_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 36, 36, 13)
    out += b.rock_town(doc, 200, lit=True)
    out += rock_ground(doc, 196, night=True)
    out += l.fireflies([(40, 230), (190, 240), (110, 222)])
    return out


def ch8_b(doc):
    """Early in the morning, high on the mountain's flank: he climbs the stone steps towards the
    great clock, the clouds already below him."""
    out = l.sky(doc, 'morning') + l.sun(doc, 206, 44, 12)
    out += l.cloud(doc, 196, 96, 0.7)
    out += b.mountain_of_time(doc, 74, 300, 360, 300)
    steps = [(226, 258), (212, 246), (198, 234), (184, 222), (170, 210), (156, 198), (142, 186), (128, 174)]
    for x, y in reversed(steps):
        out += rect(x - 12, y - 2, 24, 8, doc.shade('#d9c6a5', '#8d7b68'), rx=2)
    out += path('M160,262 C150,240 170,226 236,214 L236,262 Z', doc.shade('#a08c78', '#5e5145'))
    out += path('M-6,262 L-6,214 C20,200 50,206 70,220 C90,206 120,214 130,230 C150,226 160,244 156,262 Z',
                doc.vertical('#ffffff', '#dfe9f5'), extra=' opacity="0.95"')
    out += boy(doc, 184, 222, 86, facing='left', pose=poses.CLIMB_STEPS)
    return out


def jungle_frame(doc):
    """Big leaves and vines that frame a jungle picture."""
    out = ''
    for x, top, length in [(20, -4, 90), (70, -4, 56), (170, -4, 70), (214, -4, 110)]:
        out += l.vine(doc, x, top, length)
    out += l.big_leaf(doc, -6, 250, -60, 90) + l.big_leaf(doc, -6, 230, -20, 70, '#7fd98a', '#2e8a44')
    out += l.big_leaf(doc, 236, 250, -120, 90) + l.big_leaf(doc, 236, 226, -160, 74, '#7fd98a', '#2e8a44')
    return out


def ch8_c(doc):
    out = l.sky(doc, 'day')
    out += b.mountain_of_time(doc, 120, 150, 150, 130)
    out += l.hill(doc, 150, 10, '#3f8f4a', '#2e6b37', phase=0.5)
    out += l.palm(doc, 40, 200, 1.0, 10) + l.palm(doc, 196, 196, 0.9, -10)
    out += l.ground(doc, 196, '#5fae4a', '#2e6b37')
    out += jungle_frame(doc)
    out += l.flower(60, 250, 1.2, '#ff5a8a') + l.flower(176, 252, 1.1, '#ffd166')
    out += p.parrot(doc, 184, 96, 0.9, flip=True)
    out += boy(doc, 116, 252, 100, pose='stand')
    return out


def mossy_rock(doc):
    """A big rounded rock with moss on its shoulders and a notch the river falls from."""
    rock = path('M24,206 C14,160 18,96 40,62 C58,34 88,30 104,40 L128,40 C146,26 180,30 198,58 '
                'C216,90 218,160 206,206 Z', doc.shade('#a08c78', '#5e5145'))
    bulges = (path('M40,120 C52,110 70,114 74,128', 'none', stroke=False,
                   extra=' stroke="#5e5145" stroke-width="2" opacity="0.6"')
              + path('M170,150 C182,140 196,146 198,160', 'none', stroke=False,
                     extra=' stroke="#5e5145" stroke-width="2" opacity="0.6"')
              + ellipse(62, 70, 14, 8, '#ffffff', stroke=False, extra=' opacity="0.18"'))
    moss = ''
    for d in ['M36,74 C46,50 72,34 100,40 C96,50 84,50 76,56 C66,58 58,70 50,72 C44,78 38,80 36,74 Z',
              'M132,40 C152,28 184,34 198,58 C192,62 186,56 180,60 C170,58 164,48 154,50 C144,50 138,44 132,40 Z',
              'M18,150 C22,140 34,138 40,146 C34,150 28,154 18,150 Z',
              'M196,118 C204,110 214,114 214,124 C208,122 202,124 196,118 Z']:
        moss += path(d, doc.shade('#7fd36a', '#3f8f4a'))
    return rock + bulges + moss


def ch9_a(doc):
    out = l.sky(doc, 'morning') + l.cloud(doc, 190, 24, 0.6)
    out += l.hill(doc, 150, 14, '#3f8f4a', '#2e6b37', phase=0.9)
    out += mossy_rock(doc)
    out += p.waterfall(doc, 116, 40, 204, 34)
    # The river comes over the lip of the notch in a smooth curl.
    out += path('M97,44 C100,34 132,34 135,44 C126,40 106,40 97,44 Z', doc.vertical('#e8f6ff', '#8fd3f4'))
    # The pool, its rim of wet stones and the spray where the water lands.
    out += ellipse(116, 230, 116, 38, doc.linear([(0, '#8fd3f4'), (0.5, '#1d6fb8'), (1, '#0f4c8a')]))
    out += l.ripple(80, 228, 20) + l.ripple(160, 236, 22) + l.ripple(116, 246, 26, 0.35)
    out += ellipse(116, 206, 44, 16, doc.glow('#ffffff', 0.8), stroke=False)
    for x, y, r in [(92, 206, 7), (104, 200, 9), (118, 198, 10), (132, 201, 8), (144, 206, 6), (110, 210, 6),
                    (128, 211, 6)]:
        out += circle(x, y, r, '#f4fbff', stroke=False, extra=' opacity="0.92"')
    out += l.sparkles([(82, 192, 4), (150, 190, 4), (98, 184, 3), (138, 182, 3)], '#ffffff')
    # Branches reach in from both sides, a parrot on each.
    out += l.limb([(-6, 112), (30, 108), (62, 98)], 5, '#7a5330', 1)
    out += l.limb([(236, 150), (206, 146), (172, 138)], 5, '#7a5330', 1)
    out += l.big_leaf(doc, 60, 98, -30, 20) + l.big_leaf(doc, 172, 138, -150, 20)
    out += p.parrot(doc, 40, 92, 0.85) + p.parrot(doc, 196, 131, 0.8, flip=True)
    out += jungle_frame(doc)
    return out


def ch9_b(doc):
    out = l.sky(doc, 'day') + l.cloud(doc, 120, 40, 0.7)
    out += l.hill(doc, 130, 8, '#3f8f4a', '#2e6b37', phase=1.5)
    out += l.palm(doc, 60, 190, 1.1, 12) + l.palm(doc, 176, 186, 1.0, -8)
    out += l.ground(doc, 186, '#5fae4a', '#2e6b37')
    out += path('M150,118 Q190,112 236,124', 'none', stroke=False,
                extra=' stroke="#7a5330" stroke-width="6" stroke-linecap="round"')
    out += jungle_frame(doc)
    out += p.parrot(doc, 192, 100, 1.0)
    out += l.flower(40, 248, 1.1, '#ff5a8a') + l.flower(190, 250, 1.0, '#ffd166')
    out += boy(doc, 110, 252, 102, pose='wave')
    return out


def way_home(doc, kind):
    night = kind == 'night'
    out = l.hill(doc, 150, 8, *(('#2e6b4a', '#1f4d36') if night else ('#c9d98a', '#8fb25a')), phase=0.8)
    out += b.town(doc, 150, 152, 0.6, lit=night)
    out += l.hill(doc, 170, 6, *(('#24583c', '#173d2c') if night else ('#b5d07a', '#6f9f4a')), phase=2.2)
    out += l.road(doc, [(140, 176), (100, 190), (150, 214), (110, 262)], 6, 64, dusk=not night)
    out += l.tree(doc, 26, 200, 0.8, night) + l.tree(doc, 212, 230, 0.9, night)
    return out


def ch9_c(doc):
    out = l.sky(doc, 'sunset') + l.sun(doc, 190, 60, 18, '#e63946') + l.cloud(doc, 50, 50, 0.7)
    out += way_home(doc, 'sunset')
    out += p.signpost(doc, 190, 200, 0.7)
    out += boy(doc, 82, 252, 104, holding=p.bundle(doc))
    return out


def ch10_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 40, 40, 14)
    out += way_home(doc, 'night')
    out += l.fireflies([(60, 230), (190, 200), (170, 250)])
    return out


def ch10_b(doc):
    out = l.sky(doc, 'afternoon') + l.sun(doc, 110, 30, 13, rays=True) + l.cloud(doc, 36, 44, 0.6)
    out += l.hill(doc, 140, 8, '#a8dc8a', '#6fbf5a', phase=0.2)
    out += b.cathedral(doc, 30, 142, 0.4)
    out += circle(178, 88, 6, '#ffffff', stroke=False, extra=' opacity="0.75"')
    out += circle(186, 74, 8, '#ffffff', stroke=False, extra=' opacity="0.65"')
    out += circle(182, 57, 10, '#ffffff', stroke=False, extra=' opacity="0.55"')
    out += l.ground(doc, 196, rise=12, lean=0.3)
    out += b.house(doc, 150, 206, 2.0, door_open=True)
    out += l.road(doc, [(169, 206), (150, 222), (112, 238), (80, 262)], 22, 66)
    out += f.mother(doc, 169, 206, 52)
    for i, (x, y) in enumerate([(104, 212), (116, 214), (206, 212), (218, 216)]):
        out += l.flower(x, y, 0.8, ['#ff8fb1', '#ffd166'][i % 2])
    out += l.bush(doc, 18, 218, 0.8)
    out += boy(doc, 66, 252, 104, pose='wave')
    return out


def ch10_c(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 190, 40, 14)
    out += l.hill(doc, 210, 8, '#2e6b4a', '#1f4d36', phase=0.5)
    out += b.cathedral(doc, 115, 236, 1.5, lit=True)
    out += f.ghost(doc, 115, 138, 56, sleeping=True, arms_up=False)
    out += l.sparkles([(190, 80, 5), (200, 66, 3.5)])
    return out


SCENES.update({(8, 'A'): ch8_a, (8, 'B'): ch8_b, (8, 'C'): ch8_c,
               (9, 'A'): ch9_a, (9, 'B'): ch9_b, (9, 'C'): ch9_c,
               (10, 'A'): ch10_a, (10, 'B'): ch10_b, (10, 'C'): ch10_c})
