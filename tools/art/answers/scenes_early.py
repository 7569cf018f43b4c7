"""Chapters 1 to 5: the home town, the key, the fairy, the observatory and the imps."""
import buildings as b
import figures as f
import landscape as l
import props as p
from lake_serpent import lake_serpent
import poses
from common.boy import boy, points
from svg import circle, ellipse, line, path, rect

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
    out = l.sky(doc, 'morning') + l.sun(doc, 112, 30, 13, rays=True) + l.cloud(doc, 196, 118, 0.8)
    out += home_valley(doc)
    trail = ''.join(circle(150 + i * 6, 98 - i * 9, 2.4 - i * 0.3, '#ffffff', stroke=False, extra=' opacity="0.8"')
                    for i in range(4))
    out += trail + f.ghost(doc, 178, 78, 62)
    out += p.balloon(doc, 64, 118, 0.62)
    return out


def ch1_b(doc):
    """The town at night from the near bank: across a calm river that mirrors the moon and the
    lit windows."""
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 50, 46, 15)
    out += l.hill(doc, 118, 8, '#24583c', '#173d2c', phase=2.4)
    out += b.town(doc, 138, 150, 0.85, lit=True)
    out += l.hill(doc, 156, 3, '#2e6b4a', '#1f4d36', phase=0.7)
    out += rect(-4, 160, l.W + 8, 60, doc.linear([(0, '#1d5f9e'), (1, '#0b3566')]), stroke=False)
    out += l.reflection(50, 166, 30, 7) + l.reflection(138, 166, 16, 4, '#ffd166', 0.55)
    out += l.reflection(104, 170, 8, 3, '#ffd166', 0.45) + l.reflection(176, 170, 8, 3, '#ffd166', 0.45)
    out += path('M-6,212 C40,204 90,210 130,216 C170,222 200,214 236,210 L236,262 L-6,262 Z',
                doc.vertical('#2e6b4a', '#173d2c'))
    out += l.reeds(doc, 22, 226, 1.1, night=True) + l.reeds(doc, 206, 222, 0.9, night=True)
    out += l.fireflies([(120, 236), (170, 246), (40, 250)])
    return out


def ch1_c(doc):
    """A sailing boat close by on the wide river on a golden afternoon; the town far off."""
    out = l.sky(doc, 'afternoon') + l.sun(doc, 192, 70, 16) + l.cloud(doc, 60, 40, 0.8)
    out += l.far_hills(doc, 120, 1.2)
    out += l.hill(doc, 130, 8, '#a8dc8a', '#6fbf5a', phase=2.6)
    out += b.town(doc, 62, 132, 0.42)
    out += rect(-4, 140, l.W + 8, 130, doc.linear([(0, '#8fd3f4'), (0.5, '#1d6fb8'), (1, '#0f4c8a')]),
                stroke=False)
    out += l.reflection(192, 146, 26, 6, '#fff1a8', 0.6)
    out += l.ripple(40, 190, 20) + l.ripple(200, 214, 18) + l.ripple(120, 246, 40, 0.4)
    out += p.boat(doc, 126, 226, 1.45)
    out += l.ripple(126, 232, 60, 0.55)
    out += path('M-6,230 C20,222 44,226 60,262 L-6,262 Z', doc.vertical('#a8dc8a', '#4e9a45'))
    out += l.reeds(doc, 16, 244, 1.2)
    return out


SCENES = {(1, 'A'): ch1_a, (1, 'B'): ch1_b, (1, 'C'): ch1_c}


def ch2_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 36, 40, 13)
    out += l.hill(doc, 190, 8, '#2e6b4a', '#1f4d36', phase=1.0)
    out += b.town(doc, 176, 200, 0.55, lit=True)
    out += l.hill(doc, 226, 14, '#24583c', '#173d2c', phase=3.4)
    out += l.fireflies([(30, 240), (206, 244)])
    out += f.ghost(doc, 158, 148, 84)
    out += boy(doc, 62, 248, 106, pose='wave')
    return out


def ch2_b(doc):
    out = l.sky(doc, 'morning') + l.sun(doc, 186, 38, 14, rays=True) + l.cloud(doc, 64, 36, 0.8)
    out += l.hill(doc, 96, 8, '#b9dcc4', '#8fbfa4', phase=1.3)
    out += l.hill(doc, 116, 8, '#a8dc8a', '#6fbf5a', phase=0.2)
    out += l.pine(doc, 150, 124, 0.5) + l.pine(doc, 170, 128, 0.6) + l.pine(doc, 30, 122, 0.45)
    out += l.hill(doc, 142, 6, '#8fd16a', '#4e9a45', phase=2.4)
    # The road starts at the bottom, where the key lies, and winds away over the hills.
    out += l.road(doc, [(118, 144), (132, 152), (104, 170), (148, 204), (150, 262)], 4, 92)
    out += l.pine(doc, 212, 192, 0.8) + l.tree(doc, 194, 162, 0.55)
    out += p.signpost(doc, 196, 252, 0.85)
    # He has found it at the start of the road and kneels to look at it.
    out += l.shadow(96, 250, 34)
    out += l.sparkles([(150, 170, 7), (176, 196, 6), (128, 158, 5)])
    out += boy(doc, 96, 252, 112, pose=poses.KNEEL_UP, holding=p.held_key(doc))
    out += l.grass_tufts([(16, 242), (214, 256), (60, 256)])
    return out


def ch2_c(doc):
    """Paddling at dawn between the tips of the sunken towers, seen low over the water."""
    out = l.sky(doc, 'dawn') + l.sun(doc, 52, 112, 16, '#ff9f6b')
    out += l.cloud(doc, 170, 44, 0.8) + l.cloud(doc, 96, 70, 0.5)
    out += l.hill(doc, 108, 6, '#8f8fc4', '#6f6fa8', phase=0.9)
    out += rect(-4, 112, l.W + 8, 160, doc.linear([(0, '#f7b27a'), (0.25, '#5fb3e6'), (1, '#0f4c8a')]),
                stroke=False)
    out += l.reflection(52, 118, 30, 6, '#ffe2b0', 0.7)
    out += b.tower_tip(doc, 112, 130, 0.35) + b.tower_tip(doc, 150, 126, 0.25) + l.ripple(112, 131, 6)
    out += b.tower_tip(doc, 196, 214, 1.5) + l.ripple(196, 215, 28) + l.ripple(196, 222, 36, 0.3)
    out += boy(doc, 84, 200, 80, pose=poses.PADDLE)
    out += p.boat(doc, 80, 206, 1.4, sail=False)
    out += p.paddle(doc, points(84, 200, 80, poses.PADDLE))
    out += l.ripple(80, 214, 50, 0.55) + l.ripple(20, 236, 16) + l.ripple(120, 246, 24, 0.4)
    return out


def meadow(doc, dusk=False):
    out = l.hill(doc, 150, 8, *(('#6f9f6a', '#3f6b4a') if dusk else ('#a8dc8a', '#6fbf5a')), phase=1.2)
    out += l.tree(doc, 30, 160, 0.9) + l.tree(doc, 200, 156, 0.8) + l.tree(doc, 120, 148, 0.6)
    out += l.ground(doc, 170, *(('#8fbf6a', '#3f7a45') if dusk else ('#9fd676', '#4e9a45')))
    return out


def ch3_a(doc):
    out = l.sky(doc, 'afternoon') + l.sun(doc, 196, 34, 14, rays=True) + meadow(doc)
    for i, (x, y) in enumerate([(20, 200), (200, 196), (46, 246), (214, 240), (168, 252), (120, 200)]):
        out += l.flower(x, y, 0.9, ['#ff8fb1', '#ffd166', '#7b5ea7'][i % 3])
    out += l.flower(160, 226, 2.0, '#ff8fb1')
    out += f.fairy(doc, 160, 148, 56)
    out += l.sparkles([(132, 124, 5), (190, 130, 6), (176, 100, 4), (140, 172, 4)])
    out += boy(doc, 78, 250, 108, pose=poses.REACH)
    return out


def ch3_b(doc):
    out = l.sky(doc, 'noon') + l.cloud(doc, 60, 30, 0.7) + l.cloud(doc, 170, 52, 0.6)
    out += l.hill(doc, 120, 8, '#a8dc8a', '#6fbf5a', phase=0.5)
    out += l.ground(doc, 140)
    out += l.road(doc, [(118, 148), (90, 166), (140, 200), (100, 262)], 8, 60)
    for x, y, s in [(20, 160, 0.9), (52, 150, 0.7), (186, 158, 0.9), (216, 168, 1.0), (166, 146, 0.6), (30, 236, 1.2)]:
        out += l.pine(doc, x, y, s)
    out += l.bush(doc, 210, 250, 0.9)
    out += boy(doc, 116, 250, 106, holding=p.held_key(doc, lift=(64, 36)))
    return out


def ch3_c(doc):
    """Half above, half under the water: he sits on a jetty and looks down at the sunken towers
    and the fish round them."""
    surface = 120
    out = l.sky(doc, 'noon') + l.sun(doc, 192, 30, 12) + l.cloud(doc, 60, 34, 0.7) + l.cloud(doc, 150, 60, 0.5)
    out += l.far_hills(doc, 100, 2.1) + l.hill(doc, 112, 4, '#a8dc8a', '#6fbf5a', phase=1.1)
    out += rect(-4, surface, l.W + 8, l.H - surface + 6, doc.linear([(0, '#6cc3ec'), (0.5, '#1d6fb8'), (1, '#0b3566')]),
                stroke=False)
    for x0, x1 in [(20, 60), (90, 140), (160, 206)]:
        out += path(f'M{x0},{surface} L{x1},{surface} L{x1 + 24},{l.H} L{x0 + 6},{l.H} Z', '#ffffff', stroke=False,
                    extra=' opacity="0.1"')
    out += path(f'M-4,{l.H - 16} C40,{l.H - 26} 90,{l.H - 12} 140,{l.H - 20} C180,{l.H - 26} 210,{l.H - 18} 236,{l.H - 22} '
                f'L236,{l.H + 6} L-4,{l.H + 6} Z', doc.vertical('#c9b77e', '#8d7b58'))
    out += b.sunken_tower(doc, 54, l.H - 18, 150, 0.55) + b.sunken_tower(doc, 178, l.H - 20, 94, 0.9)
    out += b.sunken_tower(doc, 124, l.H - 14, 128, 0.7)
    # The water tints all that lies under it; the fish swim nearer, in their own colours.
    out += rect(-4, surface, l.W + 8, l.H - surface + 6, '#1d6fb8', stroke=False, extra=' opacity="0.28"')
    out += p.fish(doc, 100, 200, 0.5, jump=-10) + p.fish(doc, 150, 170, 0.42, flip=True)
    out += p.fish(doc, 40, 226, 0.38, flip=True, jump=12)
    for x, y, r in [(96, 188, 2), (99, 178, 1.4), (146, 160, 1.8), (184, 130, 1.6), (188, 122, 1.2)]:
        out += circle(x, y, r, 'none', stroke=False, extra=' stroke="#e8f6ff" stroke-width="1" opacity="0.8"')
    out += line(-4, surface, l.W + 4, surface, '#e8f6ff', 2, extra=' opacity="0.8"')
    out += l.ripple(178, surface + 1, 16)
    # The jetty, its posts standing in the lake.
    for px in (14, 52, 90):
        out += rect(px - 3, surface - 8, 6, 60, doc.shade('#a0673a', '#6b4226'))
    out += rect(-6, surface - 12, 108, 7, doc.shade('#d9a066', '#8a5a3c'), rx=1)
    out += boy(doc, 80, surface - 12, 92, pose=poses.SIT_EDGE)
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
    out = l.sky(doc, 'afternoon') + l.cloud(doc, 70, 40, 0.8) + l.cloud(doc, 180, 28, 0.6)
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
    out += boy(doc, 112, 254, 98, pose=poses.CLIMB)
    return out


def ch5_a(doc):
    out = l.sky(doc, 'night') + l.stars(STARS) + l.moon(doc, 186, 44, 16)
    out += l.hill(doc, 200, 22, '#2e6b4a', '#1f4d36', phase=2.0)
    eye = points(82, 236, 104, poses.AT_TELESCOPE)['eye']
    out += p.telescope_at(doc, eye, 236)
    out += boy(doc, 82, 236, 104, pose=poses.AT_TELESCOPE)
    out += l.sparkles([(178, 100, 6), (208, 120, 4)])
    return out


def ch5_b(doc):
    out = l.sky(doc, 'noon') + l.sun(doc, 114, 26, 13, rays=True) + l.cloud(doc, 190, 50, 0.7)
    out += l.hill(doc, 130, 8, '#a8dc8a', '#6fbf5a', phase=0.3)
    for x, y, s in [(20, 160, 1.1), (90, 140, 0.7), (160, 146, 0.8), (214, 160, 1.1)]:
        out += l.tree(doc, x, y, s)
    out += l.ground(doc, 166)
    out += ellipse(115, 236, 90, 20, '#b5e08f', stroke=False, extra=' opacity="0.6"')
    out += boy(doc, 115, 250, 106, pose='wave')
    out += f.imp(doc, 46, 242, 46, 0, jump=True)
    out += f.imp(doc, 186, 246, 46, 2, flip=True)
    out += f.imp(doc, 66, 178, 32, 1, jump=True)
    return out


def ch5_c(doc):
    out = l.sky(doc, 'noon') + l.sun(doc, 124, 30, 12) + l.cloud(doc, 40, 46, 0.7) + l.cloud(doc, 190, 36, 0.8)
    out += l.far_hills(doc, 88, 0.3) + l.hill(doc, 104, 6, '#a8dc8a', '#6fbf5a', phase=1.7)
    out += l.water(doc, 116, 'day')
    out += b.tower_tip(doc, 36, 150, 0.6) + l.ripple(36, 151, 10)
    out += lake_serpent(doc, [(188, 128), (185, 154), (177, 182), (167, 206), (156, 216), (146, 200),
                              (136, 174), (125, 163), (113, 168), (104, 194), (95, 214), (83, 200), (71, 176),
                              (59, 171), (48, 184), (40, 204), (32, 214), (22, 198), (16, 182)], 204)
    out += (l.ripple(166, 205, 16) + l.ripple(144, 205, 14) + l.ripple(104, 205, 16) + l.ripple(84, 205, 14)
            + l.ripple(40, 205, 14) + l.ripple(22, 205, 10))
    out += p.fish(doc, 110, 240, 0.5) + p.fish(doc, 190, 238, 0.4, flip=True)
    return out


SCENES.update({(2, 'A'): ch2_a, (2, 'B'): ch2_b, (2, 'C'): ch2_c,
               (3, 'A'): ch3_a, (3, 'B'): ch3_b, (3, 'C'): ch3_c,
               (4, 'A'): ch4_a, (4, 'B'): ch4_b, (4, 'C'): ch4_c,
               (5, 'A'): ch5_a, (5, 'B'): ch5_b, (5, 'C'): ch5_c})
