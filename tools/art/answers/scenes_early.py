"""Chapters 1 to 5: the home town, the key, the fairy, the observatory and the imps."""
import buildings as b
import figures as f
import landscape as l
import props as p
from svg import circle, ellipse, path

STARS = [(20, 24), (52, 14), (88, 34), (120, 12), (150, 40), (182, 18), (212, 36), (36, 60), (200, 70), (104, 62)]


def home_valley(doc, night=False, river=True):
    """The boy's home: green hills around the town, the cathedral and the river."""
    out = l.hill(doc, 150, 10, *(('#2e6b4a', '#1f4d36') if night else ('#a8dc8a', '#6fbf5a')), phase=0.6)
    out += b.town(doc, 128, 172, 0.95, lit=night)
    out += l.hill(doc, 186, 6, *(('#24583c', '#173d2c') if night else ('#8fd16a', '#4e9a45')), phase=2.0)
    if river:
        out += l.river(doc, 96, 180, night)
    out += l.tree(doc, 20, 200, 0.7, night) + l.tree(doc, 214, 206, 0.8, night)
    return out


def ch1_a(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 196, 118, 0.8)
    out += home_valley(doc)
    trail = ''.join(circle(150 + i * 6, 98 - i * 9, 2.4 - i * 0.3, '#ffffff', stroke=False, extra=' opacity="0.8"')
                    for i in range(4))
    out += trail + f.ghost(doc, 178, 78, 62)
    out += p.balloon(doc, 64, 118, 0.62)
    return out


def ch1_b(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 190, 40, 15)
    out += home_valley(doc, night=True)
    out += l.fireflies([(60, 226), (170, 236), (196, 220)])
    return out


def ch1_c(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 90, 60, 0.9) + l.cloud(doc, 190, 40, 0.7)
    out += home_valley(doc)
    out += p.boat(doc, 112, 236, 0.7)
    return out


SCENES = {(1, 'A'): ch1_a, (1, 'B'): ch1_b, (1, 'C'): ch1_c}


def ch2_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 36, 40, 13)
    out += l.hill(doc, 190, 8, '#2e6b4a', '#1f4d36', phase=1.0)
    out += b.town(doc, 176, 200, 0.55, lit=True)
    out += l.hill(doc, 226, 14, '#24583c', '#173d2c', phase=3.4)
    out += l.fireflies([(30, 240), (206, 244)])
    out += f.ghost(doc, 150, 150, 80)
    out += f.boy(doc, 70, 236, 74, pose='wave')
    return out


def ch2_b(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 170, 44, 0.8)
    out += l.hill(doc, 132, 10, '#a8dc8a', '#6fbf5a', phase=0.2)
    out += l.hill(doc, 160, 8, '#8fd16a', '#4e9a45', phase=2.4)
    out += l.road(doc, [(164, 170), (150, 180), (170, 196), (120, 222), (128, 262)], 5, 70)
    out += l.pine(doc, 28, 176, 0.7) + l.pine(doc, 206, 190, 0.8) + l.tree(doc, 40, 206, 0.6)
    out += p.signpost(doc, 186, 246, 0.9)
    out += l.shadow(124, 240, 30) + p.key(doc, 126, 228, 0.5, angle=-12)
    out += l.sparkles([(92, 206, 7), (162, 212, 6), (140, 194, 5)])
    out += f.boy(doc, 52, 250, 82)
    out += l.grass_tufts([(20, 240), (210, 256), (90, 256)])
    return out


def ch2_c(doc):
    out = l.sky(doc, 'day') + l.cloud(doc, 60, 40, 0.8) + l.cloud(doc, 180, 64, 0.6)
    out += l.hill(doc, 112, 6, '#a8dc8a', '#6fbf5a', phase=0.4)
    out += l.water(doc, 124, 'day')
    out += b.tower_tip(doc, 150, 160, 0.7) + b.tower_tip(doc, 196, 150, 0.5) + b.tower_tip(doc, 112, 146, 0.45)
    out += l.ripple(150, 161, 14) + l.ripple(196, 151, 10) + l.ripple(112, 147, 9)
    out += path('M-4,176 C40,170 90,190 120,214 C150,236 190,240 236,238 L236,262 L-4,262 Z',
                doc.vertical('#f6d58e', '#e0b86a'))
    out += l.bush(doc, 24, 196, 0.9) + l.bush(doc, 212, 252, 0.7)
    out += f.boy(doc, 96, 248, 72)
    return out


def meadow(doc, dusk=False):
    out = l.hill(doc, 150, 8, *(('#6f9f6a', '#3f6b4a') if dusk else ('#a8dc8a', '#6fbf5a')), phase=1.2)
    out += l.tree(doc, 30, 160, 0.9) + l.tree(doc, 200, 156, 0.8) + l.tree(doc, 120, 148, 0.6)
    out += l.ground(doc, 170, *(('#8fbf6a', '#3f7a45') if dusk else ('#9fd676', '#4e9a45')))
    return out


def ch3_a(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + meadow(doc)
    for i, (x, y) in enumerate([(20, 200), (200, 196), (46, 246), (214, 240), (168, 252), (120, 200)]):
        out += l.flower(x, y, 0.9, ['#ff8fb1', '#ffd166', '#7b5ea7'][i % 3])
    out += l.flower(160, 226, 2.0, '#ff8fb1')
    out += f.fairy(doc, 160, 148, 56)
    out += l.sparkles([(132, 124, 5), (190, 130, 6), (176, 100, 4), (140, 172, 4)])
    out += f.boy(doc, 70, 246, 86)
    return out


def ch3_b(doc):
    out = l.sky(doc, 'day') + l.cloud(doc, 60, 30, 0.7)
    out += l.hill(doc, 120, 8, '#a8dc8a', '#6fbf5a', phase=0.5)
    out += l.ground(doc, 140)
    out += l.road(doc, [(118, 148), (90, 166), (140, 200), (100, 262)], 8, 60)
    for x, y, s in [(20, 160, 0.9), (52, 150, 0.7), (186, 158, 0.9), (216, 168, 1.0), (166, 146, 0.6), (30, 236, 1.2)]:
        out += l.pine(doc, x, y, s)
    out += l.bush(doc, 210, 250, 0.9)
    out += f.boy(doc, 120, 240, 80, holding=p.held_key(doc))
    return out


def ch3_c(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 150, 40, 0.8)
    out += l.water(doc, 110, 'day')
    out += b.tower_tip(doc, 80, 160, 0.8) + b.tower_tip(doc, 170, 150, 0.9) + b.tower_tip(doc, 210, 130, 0.5)
    out += l.ripple(80, 161, 14) + l.ripple(170, 151, 15) + l.ripple(210, 131, 9)
    out += p.fish(doc, 120, 124, 0.55, jump=-30) + p.fish(doc, 40, 132, 0.45, flip=True, jump=20)
    out += path('M-4,206 C60,196 150,200 236,214 L236,262 L-4,262 Z', doc.vertical('#f6d58e', '#e0b86a'))
    out += l.bush(doc, 214, 228, 1.0) + l.bush(doc, 18, 246, 0.8)
    out += f.boy(doc, 110, 250, 74, pose='front')
    return out


def ch4_a(doc):
    out = l.sky(doc, 'dusk') + l.stars(STARS[:5])
    out += l.hill(doc, 150, 6, '#4f7a5a', '#2e4f3d', phase=1.1)
    for x, y, s in [(24, 170, 1.0), (70, 160, 0.8), (170, 162, 0.9), (214, 176, 1.1)]:
        out += l.pine(doc, x, y, s, night=True)
    out += l.ground(doc, 176, '#5f8f5a', '#2e5a3a')
    out += p.mushroom(doc, 160, 244, 1.5) + p.mushroom(doc, 70, 240, 0.8) + p.mushroom(doc, 40, 252, 0.6)
    out += f.fairy(doc, 160, 176, 50, flip=True)
    out += l.fireflies([(40, 200), (110, 190), (90, 226), (210, 214), (196, 150)])
    return out


def ch4_b(doc):
    out = l.sky(doc, 'day') + l.cloud(doc, 70, 40, 0.8)
    out += l.hill(doc, 120, 8, '#a8dc8a', '#6fbf5a', phase=0.8)
    for x, y, s in [(30, 150, 1.2), (110, 140, 0.9), (200, 150, 1.2)]:
        out += l.tree(doc, x, y, s)
    out += l.ground(doc, 160)
    out += f.imp(doc, 60, 220, 44, 0) + l.bush(doc, 60, 236, 1.3)
    out += f.imp(doc, 170, 206, 40, 1, flip=True) + l.bush(doc, 170, 222, 1.2)
    out += f.imp(doc, 118, 186, 30, 2) + l.bush(doc, 118, 196, 0.9)
    out += l.grass_tufts([(20, 252), (110, 250), (212, 250)])
    return out


def ch4_c(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 36, 36, 12)
    out += path('M-4,262 L-4,170 C40,150 100,112 150,112 C200,112 220,140 236,150 L236,262 Z', doc.linear([(0, '#2e6b4a'), (1, '#1f4d36')]))
    out += b.observatory(doc, 150, 112, 0.95)
    out += l.road(doc, [(150, 112), (110, 140), (170, 170), (90, 206), (120, 262)], 6, 56, dusk=True)
    out += l.pine(doc, 30, 170, 0.8, night=True) + l.pine(doc, 210, 200, 1.0, night=True)
    out += l.fireflies([(40, 226), (200, 236)])
    out += f.boy(doc, 112, 248, 70)
    return out


def ch5_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 186, 44, 16)
    out += l.hill(doc, 200, 22, '#2e6b4a', '#1f4d36', phase=2.0)
    out += p.telescope(doc, 122, 226, 1.1)
    out += f.boy(doc, 90, 230, 78)
    out += l.sparkles([(178, 100, 6), (208, 120, 4)])
    return out


def ch5_b(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14)
    out += l.hill(doc, 130, 8, '#a8dc8a', '#6fbf5a', phase=0.3)
    for x, y, s in [(20, 160, 1.1), (90, 140, 0.7), (160, 146, 0.8), (214, 160, 1.1)]:
        out += l.tree(doc, x, y, s)
    out += l.ground(doc, 166)
    out += ellipse(115, 236, 90, 20, '#b5e08f', stroke=False, extra=' opacity="0.6"')
    out += f.boy(doc, 115, 246, 84, pose='wave')
    out += f.imp(doc, 46, 242, 46, 0, jump=True)
    out += f.imp(doc, 186, 246, 46, 2, flip=True)
    out += f.imp(doc, 66, 178, 32, 1, jump=True)
    return out


def ch5_c(doc):
    out = l.sky(doc, 'day') + l.sun(doc, 30, 30, 14) + l.cloud(doc, 180, 40, 0.8)
    out += l.hill(doc, 104, 6, '#a8dc8a', '#6fbf5a', phase=1.7)
    out += l.water(doc, 116, 'day')
    out += b.tower_tip(doc, 40, 150, 0.6) + l.ripple(40, 151, 10)
    out += p.serpent(doc, p.humps(200, 30, 190, 3, 30, 12) + [(206, 172)], 12, water_y=202)
    out += l.ripple(70, 200, 22) + l.ripple(120, 200, 22) + l.ripple(170, 200, 22)
    out += p.fish(doc, 80, 238, 0.5) + p.fish(doc, 180, 236, 0.4, flip=True)
    return out


SCENES.update({(2, 'A'): ch2_a, (2, 'B'): ch2_b, (2, 'C'): ch2_c,
               (3, 'A'): ch3_a, (3, 'B'): ch3_b, (3, 'C'): ch3_c,
               (4, 'A'): ch4_a, (4, 'B'): ch4_b, (4, 'C'): ch4_c,
               (5, 'A'): ch5_a, (5, 'B'): ch5_b, (5, 'C'): ch5_c})
