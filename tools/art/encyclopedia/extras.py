"""The smaller pictures under each page's text, each in a 400 x 300 box, or up to
520 wide where they reach into the page's lower right (outline 3 at scale 1),
leaving the corner right of x 420 and below y 290 to the back disc. They add one idea from
the text: the shape of a dome, a real rock with a walker, the night sky, the
compass, binoculars, day and night..."""
import math

import backdrops
import topics
from common import boy
from svgkit import INK, circle, ellipse, group, line, path, poly, rect, text

SW = 3
GOLD = topics.GOLD


def shuttle(d, sw=SW):
    """A small golden space shuttle nose up, in a 60 x 120 box: a winged orbiter with its
    cockpit windows, tail fin and three engines, a flame below."""
    gold = d.across('#fff1a8', '#d99a12')
    dark = d.across('#e8b84a', '#a8700c')
    out = [path('M21,106 Q30,128 39,106 Z', d.vertical('#ffd166', '#e63946'), sw * 0.7),
           path('M24,106 Q30,118 36,106 Z', '#fff1a8')]
    for x in (23, 30, 37):
        out.append(path(f'M{x - 3},99 L{x + 3},99 L{x + 4},107 L{x - 4},107 Z', dark, sw * 0.6))
    out += [
        path('M19,42 L13,62 L-2,90 L-2,101 L19,101 Z', gold, sw),
        path('M41,42 L47,62 L62,90 L62,101 L41,101 Z', gold, sw),
        path('M30,2 C38,8 41,22 41,40 L41,101 L19,101 L19,40 C19,22 22,8 30,2 Z', gold, sw),
        path('M30,2 C34,5 36.5,9 37.5,13 L22.5,13 C23.5,9 26,5 30,2 Z', dark, sw * 0.7),
        path('M23.5,19 L29,16.5 L29,22 L23.5,23 Z M36.5,19 L31,16.5 L31,22 L36.5,23 Z', '#1d4e89', sw * 0.5),
        path('M25.5,30 L25.5,68 M34.5,30 L34.5,68', 'none', sw * 0.5, ' stroke-opacity="0.5"'),
        rect(28, 72, 4, 34, dark, sw * 0.6, 1.5),
        path('M2,92 L17,92 M43,92 L58,92', 'none', sw * 0.5, ' stroke-opacity="0.5"'),
        line(22, 34, 22, 92, '#ffffff', 2.2, ' stroke-opacity="0.55"'),
    ]
    return out


def pier_and_lighthouse(d):
    sea = ('M40,272 C40,250 120,244 220,245 C320,246 398,252 398,272 C398,292 320,298 220,298 '
           'C120,298 40,294 40,272 Z')
    out = [
        path(sea, d.vertical('#5fb3e6', '#1d6fb8'), SW),
        path('M120,282 Q150,278 180,282 M250,288 Q285,283 320,288 M340,266 Q360,263 380,266', 'none', 0,
             ' stroke="#e8f6ff" stroke-width="3" stroke-opacity="0.6" stroke-linecap="round"'),
        # a snowy bank the pier starts from
        path('M0,298 C0,262 20,236 56,230 C80,228 92,244 98,262 C104,280 96,298 80,300 Z',
             d.shade('#b3a38f', '#5e5145'), SW),
        path('M2,262 C8,240 30,228 56,228 C74,228 86,236 92,248 C70,238 40,240 2,262 Z', '#ffffff', SW * 0.7),
    ]
    for x in (110, 180, 250, 320):
        out.append(rect(x, 228, 12, 52, d.across('#a86b3c', '#6b3f1f'), SW, 2))
    out += [
        rect(60, 222, 320, 16, d.vertical('#c98a55', '#8c5a2b'), SW, 3),
        path('M58,224 Q70,208 110,212 Q160,206 210,212 Q270,204 320,212 Q360,208 382,224 Z',
             d.vertical('#ffffff', '#dfe9f5'), SW),
        group(topics.lighthouse(d, SW / 2.1, band='#eef2f7', rock=False), 200, 24, 2.1),
        path('M280,214 Q305,204 330,214 Z', '#ffffff', SW),
        # the shuttle climbs away to the upper right
        f'<g transform="translate(62 30) rotate(18) scale(1.15)">{"".join(shuttle(d, SW / 1.15))}</g>',
    ]
    for x, y in ((190, 40), (150, 150), (24, 200), (230, 110), (368, 40), (380, 150), (140, 205)):
        out.append(circle(x, y, 3.2, '#ffffff', 1.5))
    return out


def dome_shapes(d):
    """A ball cut in half is a dome, and so is a bowl turned over; an igloo, an observatory
    and a church wear domes."""
    copper = d.radial([(0, '#b7ecd0'), (0.5, '#52b788'), (1, '#237a68')], 0.35, 0.3, 0.8)
    snow = d.radial([(0, '#ffffff'), (0.7, '#e8f6ff'), (1, '#b9d6ee')], 0.35, 0.3, 0.8)
    out = [
        circle(70, 90, 50, copper, SW),
        path('M16,90 L124,90', 'none', 0, f' stroke="{INK}" stroke-width="3" stroke-dasharray="9 6"'),
        path('M138,90 L176,90', 'none', 0, f' stroke="{INK}" stroke-width="5" stroke-linecap="round"'),
        poly([(176, 80), (192, 90), (176, 100)], INK),
        path('M206,130 A60,60 0 0,1 326,130 Z', copper, SW),
        line(206, 130, 326, 130, INK, SW),
        line(346, 102, 366, 102, INK, 5), line(346, 116, 366, 116, INK, 5),
        *bowl_upside_down(d, 444, 130),
        path('M8,292 C8,280 50,276 115,276 C180,276 214,280 214,292 C214,300 170,302 115,302 '
             'C60,302 8,300 8,292 Z', snow, SW),
        group(topics.meadow(d, SW / 2, 90, 0, 100), 214, 112, 2),
        path('M30,290 A85,85 0 0,1 200,290 Z', snow, SW),
    ]
    for y in (262, 236):
        half = (85 ** 2 - (290 - y) ** 2) ** 0.5
        out.append(line(115 - half + 2, y, 115 + half - 2, y, '#9fb8d0', 2))
    out += [
        path('M150,290 L150,262 Q150,238 172,238 Q194,238 194,262 L194,290 Z', snow, SW),
        path('M160,290 L160,266 Q160,252 172,252 Q184,252 184,266 L184,290 Z', '#2b4a6b', SW),
        path('M70,236 Q90,214 118,208', 'none', 0, ' stroke="#ffffff" stroke-width="6" stroke-linecap="round"'),
        group(topics.observatory(d, SW / 1.3, night=False), 218, 162, 1.3),
        *church(d, 382, 287, copper),
    ]
    return out


def bowl_upside_down(d, cx, rim):
    """A blue china bowl lying on its rim, its foot ring on top."""
    glaze = d.radial([(0, '#ffffff'), (0.5, '#cfe6f7'), (1, '#7fa8cc')], 0.35, 0.3, 0.85)
    return [path(f'M{cx - 60},{rim} C{cx - 60},{rim - 40} {cx - 34},{rim - 56} {cx},{rim - 56} '
                 f'C{cx + 34},{rim - 56} {cx + 60},{rim - 40} {cx + 60},{rim} Z', glaze, SW),
            rect(cx - 20, rim - 64, 40, 10, d.vertical('#e8f3fb', '#9fbdd8'), SW, 3),
            path(f'M{cx - 50},{rim - 14} Q{cx},{rim - 4} {cx + 50},{rim - 14}', 'none', 0,
                 ' stroke="#1d6fb8" stroke-width="4" stroke-linecap="round"'),
            path(f'M{cx - 40},{rim - 30} Q{cx - 34},{rim - 46} {cx - 14},{rim - 50}', 'none', 0,
                 ' stroke="#ffffff" stroke-width="5" stroke-linecap="round"'),
            line(cx - 62, rim, cx + 62, rim, INK, SW)]


def church(d, cx, ground, copper):
    """A small white church under a green dome with a lantern and a cross."""
    wall = d.shade('#ffffff', '#dfd6c4')
    return [rect(cx - 34, ground - 58, 68, 58, wall, SW, 2),
            path(f'M{cx - 8},{ground} L{cx - 8},{ground - 22} Q{cx},{ground - 32} {cx + 8},{ground - 22} '
                 f'L{cx + 8},{ground} Z', '#7a3b1f', SW),
            path(f'M{cx - 26},{ground - 22} L{cx - 26},{ground - 38} Q{cx - 21},{ground - 45} {cx - 16},{ground - 38} '
                 f'L{cx - 16},{ground - 22} Z M{cx + 16},{ground - 22} L{cx + 16},{ground - 38} '
                 f'Q{cx + 21},{ground - 45} {cx + 26},{ground - 38} L{cx + 26},{ground - 22} Z', '#1d6fb8', SW * 0.8),
            rect(cx - 20, ground - 76, 40, 18, wall, SW, 1),
            path(f'M{cx - 24},{ground - 76} A24,24 0 0,1 {cx + 24},{ground - 76} Z', copper, SW),
            rect(cx - 5, ground - 110, 10, 12, d.shade(GOLD[0], GOLD[2]), SW * 0.8, 1),
            line(cx, ground - 110, cx, ground - 126, INK, SW),
            line(cx - 6, ground - 120, cx + 6, ground - 120, INK, SW)]


def rock_and_walker(d):
    """The boy waves beside a sugar-loaf rock, narrow at its foot and wide at its crown."""
    out = topics.meadow(d, SW / 4, 70, 2, 98)
    out = [group(out, 0, 0, 4)]
    out += [group(topics.rock_pillar(d, SW / 2.6, 0, 34, 0, bottom=86, seed=5, flare=0.5), 160, 56, 2.6),
            group(topics.pine(d, SW / 2.6, 20, 98, 40), 12, 30, 2.6),
            group(topics.pine(d, SW / 2, 20, 98, 40), 300, 86, 2),
            boy.boy(d, 112, 284, 86, 'right', 'wave', outline=2)]
    for bx, by in ((276, 286), (356, 282)):
        out += [circle(bx, by, 11, d.shade('#5aa964', '#2e6b37'), SW),
                circle(bx + 14, by - 4, 13, d.shade('#5aa964', '#2e6b37'), SW)]
    return out


def sparkle(x, y, r, colour='#fff6c2'):
    return path(f'M{x},{y - r * 2} L{x + r * 0.6},{y - r * 0.6} L{x + r * 2},{y} L{x + r * 0.6},{y + r * 0.6} '
                f'L{x},{y + r * 2} L{x - r * 0.6},{y + r * 0.6} L{x - r * 2},{y} L{x - r * 0.6},{y - r * 0.6} Z', colour)


def night_sky(d):
    """What the telescope shows on a clear evening: the Moon with its craters, Saturn and
    the stars of the Great Bear, over the hill the telescope stands on."""
    box = d.clip(rect(20, 0, 480, 262, '#000', r=24))
    dipper = [(318, 40), (350, 32), (380, 42), (404, 60), (412, 96), (462, 102), (470, 66)]
    out = [rect(20, 0, 480, 262, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')], 0.35, 0.4, 0.8), SW, 24),
           f'<g clip-path="{box}">',
           circle(100, 98, 56, d.glow('#fff6c2', 0.35)),
           circle(100, 98, 44, d.ball('#fffbe6', '#ece3c2', '#b8ad8c'), SW),
           circle(86, 84, 9, '#d4c9a6', SW * 0.6), circle(116, 112, 12, '#d4c9a6', SW * 0.6),
           circle(112, 78, 5, '#d4c9a6', SW * 0.6),
           *topics.planet(d, SW, 230, 58, 20, ('#fff1c9', '#e8c77d', '#b8904a'), ringed=True),
           path('M' + ' L'.join(f'{x},{y}' for x, y in dipper) + f' L{dipper[3][0]},{dipper[3][1]}', 'none', 0,
                ' stroke="#fff6c2" stroke-width="2" stroke-opacity="0.45" stroke-linejoin="round"')]
    out += [sparkle(x, y, 3.2) for x, y in dipper]
    for x, y, r in ((54, 30, 2.5), (180, 24, 2), (290, 120, 2.5), (170, 160, 2), (50, 180, 2.5), (470, 150, 2),
                    (256, 190, 2), (140, 36, 1.5)):
        out.append(sparkle(x, y, r))
    out += [path('M20,262 L20,214 C90,196 170,206 250,222 C330,236 400,180 500,196 L500,262 Z',
                 d.vertical('#1f5b4a', '#123329'), SW),
            path('M368,142 L262,76', 'none', 0, ' stroke="#fff6c2" stroke-width="2.5" stroke-opacity="0.6" '
                 'stroke-dasharray="3 7" stroke-linecap="round"'),
            f'<g transform="translate(486 110) scale(-1.3 1.3)">{"".join(topics.telescope(d, SW / 1.3))}</g>',
            '</g>', rect(20, 0, 480, 262, 'none', SW, 24)]
    return out


def compass_and_globe(d):
    out = [circle(110, 150, 88, d.radial([(0, '#fffdf3'), (1, '#f1e2bd')]), SW),
           circle(110, 150, 74, 'none', SW * 0.7, ' stroke-opacity="0.5"')]
    for angle, colour in ((0, '#e63946'), (180, '#5e5145'), (90, '#8d7b68'), (270, '#8d7b68')):
        out.append(poly([(110, 82), (122, 150), (110, 150)], colour, SW,
                        f' transform="rotate({angle} 110 150)"'))
        out.append(poly([(110, 82), (98, 150), (110, 150)], '#ffffff' if angle else '#ff8a93', SW,
                        f' transform="rotate({angle} 110 150)"'))
    out.append(circle(110, 150, 7, GOLD[1], SW))
    out = [group(out, 18, 0)]
    for letter, x, y in (('S', 110, 53), ('J', 110, 268), ('V', 218, 160), ('Z', 2, 160)):
        out.append(text(x + 18, y, letter, 28, '#2b1d3a', '900', 'middle'))
    out += [
        path('M320,282 L290,296 L370,296 L340,282 Z', d.shade('#c98a55', '#7a4a26'), SW),
        rect(325, 220, 10, 64, d.across('#c98a55', '#7a4a26'), SW, 3),
        path('M256,160 A76,76 0 0,0 404,176', 'none', 0, f' stroke="{INK}" stroke-width="12" stroke-linecap="round"'),
        path('M256,160 A76,76 0 0,0 404,176', 'none', 0, f' stroke="{GOLD[2]}" stroke-width="6" stroke-linecap="round"'),
    ]
    out += topics.earth(d, SW, 330, 146, 62)
    return out


def tube(ax, ay, ar, bx, by, br):
    """The outline of a tube seen end on: its front circle (ax, ay, ar), its smaller far
    end (bx, by, br) and the two lines that touch both."""
    dx, dy = bx - ax, by - ay
    dist = math.hypot(dx, dy)
    ux, uy = dx / dist, dy / dist
    beta = math.acos((ar - br) / dist)

    def turn(angle):
        c, s = math.cos(angle), math.sin(angle)
        return ux * c - uy * s, ux * s + uy * c
    (px, py), (qx, qy) = turn(beta), turn(-beta)
    return (f'M{ax + ar * px:.1f},{ay + ar * py:.1f} L{bx + br * px:.1f},{by + br * py:.1f} '
            f'A{br},{br} 0 0,0 {bx + br * qx:.1f},{by + br * qy:.1f} L{ax + ar * qx:.1f},{ay + ar * qy:.1f} '
            f'A{ar},{ar} 0 1,0 {ax + ar * px:.1f},{ay + ar * py:.1f} Z')


def binoculars(d):
    """Binoculars resting on a pier's rail, their two big lenses facing us, the sea and a
    far ship behind them."""
    sky = d.clip(rect(20, 0, 360, 290, '#000', r=24))
    out = [f'<g clip-path="{sky}">',
           rect(20, 0, 360, 290, d.vertical('#bfe6ff', '#eef8ff')),
           rect(20, 150, 360, 140, d.vertical('#7cc3ee', '#2f80c8')),
           path('M40,172 q14,-5 28,0 M300,182 q14,-5 28,0 M90,200 q12,-4 24,0', 'none', 0,
                ' stroke="#e8f6ff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"'),
           path('M56,150 L100,150 L94,160 L62,160 Z', '#e63946', SW * 0.7),
           rect(70, 140, 16, 10, '#ffffff', SW * 0.6, 2), line(78, 140, 78, 130, INK, SW * 0.6),
           path('M300,60 q8,-7 16,0 q8,-7 16,0 M330,86 q6,-5 12,0 q6,-5 12,0', 'none', 0,
                f' stroke="{INK}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"'),
           rect(20, 246, 360, 18, d.vertical('#c98a55', '#8c5a2b'), SW, 4),
           rect(20, 264, 360, 40, d.vertical('#a86b3c', '#6b3f1f'), SW)]
    for x in (60, 200, 340):
        out.append(rect(x - 7, 264, 14, 30, d.across('#8c5a2b', '#5e3a1c'), SW))
    out.append('</g>')
    out.append(rect(20, 0, 360, 290, 'none', SW, 24))
    out += binocular_pair(d, 200, 246)
    return out


def binocular_pair(d, cx, base):
    """A pair of binoculars standing on base, centred on cx: two tubes narrowing to their
    eyepieces at the back, a hinge with a focus wheel between them and a strap."""
    body = d.radial([(0, '#6b7ea3'), (0.6, '#34456b'), (1, '#1c2742')], 0.35, 0.3, 0.9)
    glass = d.radial([(0, '#e8f6ff'), (0.35, '#7cc3ee'), (1, '#1d4e89')], 0.38, 0.34, 0.75)
    rim = d.vertical('#5e6b85', '#1c2742')
    r, y = 44, base - 46
    strap = f'M{cx - 92},{y - 34} C{cx - 140},{base + 70} {cx + 140},{base + 70} {cx + 104},{y - 34}'
    out = [path(strap, 'none', 0, f' stroke="{INK}" stroke-width="9" stroke-linecap="round"'),
           path(strap, 'none', 0, ' stroke="#e63946" stroke-width="5" stroke-linecap="round"'),
           ellipse(cx, base + 2, 120, 7, INK, extra=' opacity="0.2"')]
    for side in (-1, 1):
        ax = cx + side * 60
        bx, by = ax + side * 8 + 22, y - 72
        out += [rect(bx - 14, by - 20, 28, 26, d.vertical('#3b4560', '#1c2742'), SW, 6),
                ellipse(bx, by - 20, 14, 5, '#5e6b85', SW * 0.8),
                path(tube(ax, y, r, bx, by, 22), body, SW)]
    out += [rect(cx - 40, y - 62, 80, 24, d.vertical('#5e6b85', '#2b3550'), SW, 10),
            rect(cx - 14, y - 76, 28, 30, d.across('#8d96a8', '#4a5468'), SW, 5)]
    for k in range(5):
        out.append(line(cx - 9 + k * 4.5, y - 72, cx - 9 + k * 4.5, y - 50, INK, 1.5, ' stroke-opacity="0.5"'))
    for side in (-1, 1):
        ax = cx + side * 60
        out += [circle(ax, y, r, rim, SW), circle(ax, y, r - 9, glass, SW * 0.8),
                path(f'M{ax - 22},{y - 10} A24,24 0 0,1 {ax - 6},{y - 26}', 'none', 0,
                     ' stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.85"'),
                circle(ax + 14, y + 14, 4, '#ffffff', extra=' opacity="0.6"')]
    return out


def earth_and_moon(d):
    out = [rect(20, 0, 360, 290, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')], 0.4, 0.4, 0.8), SW, 24),
           ellipse(200, 150, 150, 60, 'none', 0, ' stroke="#fff6c2" stroke-width="2.5" stroke-opacity="0.6" '
                   'stroke-dasharray="8 7"')]
    out += topics.earth(d, SW, 200, 150, 70)
    out += [circle(330, 180, 20, d.ball('#fffbe6', '#ece3c2', '#b8ad8c'), SW),
            circle(324, 174, 5, '#d4c9a6', SW * 0.6)]
    for x, y in ((60, 40), (120, 250), (300, 40), (350, 100), (70, 160), (250, 260)):
        out.append(circle(x, y, 2.5, '#fff6c2'))
    return out


def rocket_in_space(d):
    out = [rect(20, 0, 360, 290, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')], 0.4, 0.4, 0.8), SW, 24)]
    box = d.clip(rect(20, 0, 360, 290, '#000', r=24))
    out.append(f'<g clip-path="{box}">' + ''.join(topics.earth(d, SW, 150, 500, 250, caps=False)) + '</g>')
    out.append(rect(20, 0, 360, 290, 'none', SW, 24))
    out.append(group(shuttle(d, SW / 1.3), 250, 40, 1.3))
    out.append(group(topics.spacesuit(d, SW / 1.1), 70, 60, 1.1))
    line_rope = 'M125,130 Q200,190 262,120'
    out.append(path(line_rope, 'none', 0, ' stroke="#ffffff" stroke-width="3" stroke-dasharray="2 5" '
                    'stroke-linecap="round"'))
    for x, y in ((50, 30), (200, 30), (360, 60), (170, 110), (350, 200)):
        out.append(circle(x, y, 2.5, '#fff6c2'))
    return out


def milk_and_bone(d):
    """A glass of milk and a bone on a kitchen table."""
    wood = d.vertical('#d9a066', '#a86b3c')
    return [
        path('M10,288 C10,278 30,276 60,276 L340,276 C370,276 390,278 390,288 C390,298 370,300 340,300 '
             'L60,300 C30,300 10,298 10,288 Z', wood, SW),
        path('M40,284 L360,284', 'none', 0, ' stroke="#f0c896" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"'),
        ellipse(120, 280, 60, 6, '#2b1d3a', extra=' opacity="0.15"'),
        path('M70,60 L170,60 L160,280 L80,280 Z', d.across('#e8f6ff', '#b9d6ee'), SW),
        path('M74,110 Q120,100 166,110 L160,278 L80,278 Z', d.across('#ffffff', '#e6edf3'), SW * 0.7),
        line(92, 120, 96, 260, '#ffffff', 8),
        ellipse(290, 282, 80, 6, '#2b1d3a', extra=' opacity="0.15"'),
        # the bone lies on the table beside the glass
        '<g transform="translate(290 258) rotate(38.7) translate(-282 -157)">',
        path('M230,200 L330,120', 'none', 0, f' stroke="{INK}" stroke-width="30" stroke-linecap="round"'),
        path('M230,200 L330,120', 'none', 0, ' stroke="#fbf6e9" stroke-width="24" stroke-linecap="round"'),
        circle(218, 196, 18, d.shade('#fffdf6', '#ddd3bd'), SW), circle(230, 214, 18, d.shade('#fffdf6', '#ddd3bd'), SW),
        circle(330, 104, 18, d.shade('#fffdf6', '#ddd3bd'), SW), circle(346, 118, 18, d.shade('#fffdf6', '#ddd3bd'), SW),
        path('M232,196 L328,118', 'none', 0, ' stroke="#fbf6e9" stroke-width="22" stroke-linecap="round"'),
        path('M246,176 L310,126', 'none', 0, ' stroke="#ffffff" stroke-width="5" stroke-linecap="round"'),
        '</g>',
    ]


def spin_arrow(cx, cy, rx, ry, colour, width):
    """The front half of an ellipse round (cx, cy), from left to right, ending in an
    arrowhead that turns away behind: the way a thing spins, seen from the front."""
    arc = f'M{cx - rx:.1f},{cy:.1f} A{rx:.1f},{ry:.1f} 0 0,0 {cx + rx - 2:.1f},{cy - 3:.1f}'
    x, y = cx + rx, cy - 4
    head = [(x - width * 1.6, y + width * 0.6), (x + width * 1.4, y + width * 0.9), (x + width * 0.2, y - width * 2)]
    return [path(arc, 'none', 0, f' stroke="{INK}" stroke-width="{width + 2 * 2:.1f}" stroke-linecap="round"'),
            path(arc, 'none', 0, f' stroke="{colour}" stroke-width="{width:.1f}" stroke-linecap="round"'),
            poly(head, colour, 2)]


def day_and_night(d):
    """The Sun lights one half of the Earth, the other half has night; an arrow shows the
    Earth turning, so every place goes through day and night."""
    box = d.clip(rect(16, 0, 290, 262, '#000', r=24))
    ex, ey, r = 200, 120, 66
    out = [rect(16, 0, 290, 262, d.radial([(0, '#1d4f7a'), (1, '#0b1d33')], 0.4, 0.4, 0.9), SW, 24),
           f'<g clip-path="{box}">',
           circle(2, ey, 120, d.glow('#ffd166', 0.45)),
           circle(2, ey, 56, d.radial([(0, '#fff6c2'), (0.5, '#ffd23f'), (1, '#f4771f')], 0.7, 0.45, 0.7), SW)]
    for dy in (-48, -16, 16, 48):
        out.append(line(72, ey + dy * 0.7, ex - r - 10, ey + dy, '#ffe27a', 3, ' stroke-opacity="0.55" stroke-dasharray="9 7"'))
    for x, y in ((288, 26), (286, 150), (292, 210), (112, 226), (150, 24)):
        out.append(circle(x, y, 2.2, '#fff6c2'))
    out.append('</g>')
    out += topics.earth(d, SW, ex, ey, r)
    out += [path(f'M{ex},{ey - r} A{r},{r} 0 0,1 {ex},{ey + r} Z', '#0b1d33', 0, ' opacity="0.55"'),
            circle(ex, ey, r, 'none', SW)]
    out += spin_arrow(ex, ey + 8, r + 20, 20, '#ffd166', 6)
    out += [text(ex - r / 2, 248, 'DEN', 20, '#ffd166', '900', 'middle'),
            text(ex + r / 2, 248, 'NOC', 20, '#bfd6ff', '900', 'middle')]
    return out


def spinning_top(d, cx=414, floor=262):
    """A tin spinning top on its point: a round body widest at its middle, striped
    bands, a handle on top, and arrows and swooshes that show it turning."""
    tip = floor - 4
    body = (f'M{cx},{tip} C{cx + 22},{tip - 12} {cx + 66},{tip - 52} {cx + 66},{tip - 78} '
            f'C{cx + 66},{tip - 108} {cx + 36},{tip - 130} {cx + 12},{tip - 134} L{cx - 12},{tip - 134} '
            f'C{cx - 36},{tip - 130} {cx - 66},{tip - 108} {cx - 66},{tip - 78} '
            f'C{cx - 66},{tip - 52} {cx - 22},{tip - 12} {cx},{tip} Z')
    inside = f' clip-path="{d.clip(path(body, "#000"))}"'
    out = [ellipse(cx + 6, floor, 46, 7, INK, extra=' opacity="0.18"'),
           rect(cx - 5, tip - 176, 10, 46, d.across('#c98a55', '#7a4a26'), SW, 3),
           circle(cx, tip - 178, 11, d.ball('#ffb3b8', '#e63946', '#b3202d'), SW),
           path(body, d.ball('#ff8a93', '#e63946', '#a3202b'), SW)]
    for y, rx, ry, colour in ((tip - 108, 58, 10, '#2a9d8f'), (tip - 78, 68, 14, '#ffd166'), (tip - 44, 52, 9, '#2a9d8f')):
        out.append(path(f'M{cx - rx},{y} A{rx},{ry} 0 0,0 {cx + rx},{y}', 'none', 0,
                        f' stroke="{colour}" stroke-width="11"{inside}'))
    out += [path(body, 'none', SW),
            path(f'M{cx - 44},{tip - 104} Q{cx - 36},{tip - 122} {cx - 16},{tip - 128}', 'none', 0,
                 ' stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"')]
    out += spin_arrow(cx, tip - 150, 36, 10, '#ffd166', 5)
    for side in (-1, 1):
        x = cx + side * 84
        out.append(path(f'M{x},{tip - 112} Q{x + side * 14},{tip - 78} {x},{tip - 44}', 'none', 0,
                        f' stroke="{INK}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.5"'))
        out.append(path(f'M{x + side * 12},{tip - 98} Q{x + side * 22},{tip - 78} {x + side * 12},{tip - 58}', 'none', 0,
                        f' stroke="{INK}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.35"'))
    return out


def earth_turns_like_a_top(d):
    return day_and_night(d) + spinning_top(d)


EXTRAS = [pier_and_lighthouse, dome_shapes, rock_and_walker, night_sky, compass_and_globe,
          binoculars, earth_and_moon, rocket_in_space, milk_and_bone, earth_turns_like_a_top]
