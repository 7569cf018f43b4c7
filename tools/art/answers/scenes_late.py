"""Chapters 6 to 10: the magic lake, the rock town, the jungle and the way home."""
import buildings as b
import figures as f
import landscape as l
import props as p
from scenes_early import STARS
from svg import circle, ellipse, path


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
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 190, 36, 13)
    out += l.hill(doc, 100, 6, '#2e6b4a', '#1f4d36', phase=2.2)
    out += l.water(doc, 110, 'magic')
    out += ellipse(130, 170, 110, 44, doc.glow('#b9fff3', 0.55), stroke=False)
    out += b.tower_tip(doc, 90, 150, 0.6) + b.tower_tip(doc, 190, 140, 0.5) + b.tower_tip(doc, 150, 176, 0.8)
    out += l.ripple(90, 151, 11) + l.ripple(190, 141, 9) + l.ripple(150, 177, 14)
    out += p.fish(doc, 118, 132, 0.5, jump=-25)
    out += l.sparkles([(60, 130, 6), (120, 160, 7), (170, 120, 5), (210, 170, 7), (100, 196, 5), (200, 206, 6),
                       (40, 170, 5)], '#ffffff')
    out += path('M-4,206 C50,200 90,214 120,236 L120,262 L-4,262 Z', doc.vertical('#f6d58e', '#c9a063'))
    out += f.boy(doc, 56, 244, 78, holding=p.held_bottle(doc))
    out += l.bush(doc, 16, 252, 0.8, '#2e6b4a', '#1f4d36')
    return out


def rock_ground(doc, y, night=False):
    light, dark = ('#d9c6a5', '#a08a6a') if not night else ('#6b5e58', '#3f3632')
    return l.hill(doc, y + 3, 3, light, dark, phase=1.4)


def ch6_c(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 190, 26, 0.6)
    out += b.rock_town(doc, 190)
    out += rock_ground(doc, 186)
    out += l.road(doc, [(115, 186), (100, 210), (130, 232), (112, 262)], 18, 60)
    out += f.boy(doc, 80, 250, 66)
    out += l.bush(doc, 20, 240, 0.8) + l.bush(doc, 212, 236, 0.9)
    return out


def ch7_a(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14)
    out += b.rock_town(doc, 170)
    out += rock_ground(doc, 166)
    out += path('M70,250 L84,226 L186,226 L200,250 Z', doc.shade('#ff5e6b', '#b3202e'))
    out += p.throne(doc, 150, 236, 0.85)
    out += f.king(doc, 150, 228, 82)
    out += f.boy(doc, 50, 250, 72)
    return out


def ch7_b(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 190, 40, 0.7)
    out += l.hill(doc, 112, 6, '#a8dc8a', '#6fbf5a', phase=0.1)
    out += l.water(doc, 124, 'day')
    pts = p.humps(206, 14, 196, 3, 34, 14)
    out += p.serpent(doc, pts + [(210, 176)], 14, water_y=208)
    out += l.ripple(50, 210, 24) + l.ripple(110, 210, 24) + l.ripple(170, 210, 24)
    # The boy rides the middle hump.
    out += f.boy(doc, 106, 168, 60, pose='wave')
    return out


def ch7_c(doc):
    out = l.sky(doc, 'sunset') + l.sun(doc, 196, 40, 14, '#e63946')
    out += b.mountain_of_time(doc, 110, 200, 200, 170)
    out += l.hill(doc, 206, 6, '#c7a77a', '#8d7b68', phase=0.3)
    out += l.bush(doc, 30, 246, 1.0) + l.bush(doc, 206, 250, 0.9)
    out += f.boy(doc, 150, 246, 62, facing=2)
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
    out = l.sky(doc, 'day') + l.cloud(doc, 40, 50, 0.7) + l.cloud(doc, 200, 30, 0.6)
    out += b.mountain_of_time(doc, 118, 262, 250, 236)
    out += path('M120,262 C60,240 180,214 110,196 C70,186 150,170 120,160', 'none', stroke=False,
                extra=' stroke="#e0c48a" stroke-width="7" stroke-linecap="round" opacity="0.9"')
    out += f.boy(doc, 92, 240, 54)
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
    out += f.boy(doc, 118, 248, 74, pose='front')
    return out


def ch9_a(doc):
    out = l.sky(doc, 'day')
    out += path('M40,-4 L190,-4 L200,200 L30,200 Z', doc.shade('#8d7b68', '#5e5145'))
    out += p.waterfall(doc, 116, 20, 190, 50)
    out += l.water(doc, 188, 'day')
    out += jungle_frame(doc)
    out += p.parrot(doc, 54, 110, 0.9) + p.parrot(doc, 186, 140, 0.8, flip=True)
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
    out += f.boy(doc, 112, 246, 76, pose='wave')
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
    out += f.boy(doc, 120, 244, 72, facing=1, holding=p.bundle(doc))
    return out


def ch10_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 40, 40, 14)
    out += way_home(doc, 'night')
    out += l.fireflies([(60, 230), (190, 200), (170, 250)])
    return out


def ch10_b(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 120, 30, 0.6)
    out += l.hill(doc, 150, 8, '#a8dc8a', '#6fbf5a', phase=0.2)
    out += b.cathedral(doc, 40, 150, 0.4)
    out += circle(186, 40, 7, '#ffffff', stroke=False, extra=' opacity="0.7"')
    out += circle(194, 28, 9, '#ffffff', stroke=False, extra=' opacity="0.6"')
    out += circle(182, 60, 5, '#ffffff', stroke=False, extra=' opacity="0.7"')
    out += b.house(doc, 160, 210, 2.5, door_open=True)
    out += l.ground(doc, 208)
    out += l.road(doc, [(176, 210), (150, 230), (100, 262)], 24, 60)
    out += f.mother(doc, 176, 210, 58)
    for i, x in enumerate((110, 126, 212, 226)):
        out += l.flower(x, 214, 0.8, ['#ff8fb1', '#ffd166'][i % 2])
    out += f.boy(doc, 86, 250, 74, pose='wave')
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
