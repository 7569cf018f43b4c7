"""The smaller pictures under each page's text, each in a 400 x 300 box
(outline 3 at scale 1). They add one more idea from the text: the shape of a
dome, a real rock with a walker, the night sky, the compass, binoculars..."""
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
    copper = d.radial([(0, '#b7ecd0'), (0.5, '#52b788'), (1, '#237a68')], 0.35, 0.3, 0.8)
    snow = d.radial([(0, '#ffffff'), (0.7, '#e8f6ff'), (1, '#b9d6ee')], 0.35, 0.3, 0.8)
    out = [
        circle(70, 90, 50, copper, SW),
        path('M16,90 L124,90', 'none', 0, f' stroke="{INK}" stroke-width="3" stroke-dasharray="9 6"'),
        path('M138,90 L176,90', 'none', 0, f' stroke="{INK}" stroke-width="5" stroke-linecap="round"'),
        poly([(176, 80), (192, 90), (176, 100)], INK),
        path('M210,130 A60,60 0 0,1 330,130 Z', copper, SW),
        line(210, 130, 330, 130, INK, SW),
        path('M8,292 C8,280 50,276 115,276 C180,276 214,280 214,292 C214,300 170,302 115,302 '
             'C60,302 8,300 8,292 Z', snow, SW),
        *[group(topics.meadow(d, SW / 2, 90, 0, 100), 214, 112, 2)],
        path('M30,290 A85,85 0 0,1 200,290 Z', snow, SW),
    ]
    for y in (262, 236):
        half = (85 ** 2 - (290 - y) ** 2) ** 0.5
        out.append(line(115 - half + 2, y, 115 + half - 2, y, '#9fb8d0', 2))
    out += [
        path('M150,290 L150,262 Q150,238 172,238 Q194,238 194,262 L194,290 Z', snow, SW),
        path('M160,290 L160,266 Q160,252 172,252 Q184,252 184,266 L184,290 Z', '#2b4a6b', SW),
        path('M70,236 Q90,214 118,208', 'none', 0, ' stroke="#ffffff" stroke-width="6" stroke-linecap="round"'),
        group(topics.observatory(d, SW / 1.5, night=False), 230, 150, 1.5),
    ]
    return out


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


def night_sky(d):
    out = [
        rect(20, 0, 360, 290, d.radial([(0, '#2c7a63'), (1, '#0e2f2a')], 0.4, 0.4, 0.8), SW, 24),
        circle(110, 110, 56, d.glow('#fff6c2', 0.35)),
        circle(110, 110, 44, d.ball('#fffbe6', '#ece3c2', '#b8ad8c'), SW),
        circle(96, 96, 9, '#d4c9a6', SW * 0.6), circle(126, 124, 12, '#d4c9a6', SW * 0.6),
        circle(122, 90, 5, '#d4c9a6', SW * 0.6),
        *topics.planet(d, SW, 290, 200, 26, ('#fff1c9', '#e8c77d', '#b8904a'), ringed=True),
    ]
    for x, y, r in ((60, 40, 3), (200, 50, 4), (250, 110, 2.5), (330, 60, 3.5), (60, 230, 2.5),
                    (180, 250, 3), (350, 250, 2.5), (210, 180, 2), (330, 150, 2)):
        out.append(path(f'M{x},{y - r * 2} L{x + r * 0.6},{y - r * 0.6} L{x + r * 2},{y} L{x + r * 0.6},{y + r * 0.6} '
                        f'L{x},{y + r * 2} L{x - r * 0.6},{y + r * 0.6} L{x - r * 2},{y} L{x - r * 0.6},{y - r * 0.6} Z',
                        '#fff6c2'))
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


def binoculars(d):
    """Binoculars in front of the sea they look out over, a ship far away."""
    ship = [path('M308,220 L358,220 L350,232 L316,232 Z', '#e63946', SW * 0.8),
            rect(324, 208, 20, 12, '#ffffff', SW * 0.7, 2), line(334, 208, 334, 196, INK, SW * 0.7)]
    return [backdrops.panel(d, backdrops.seaside, 20, 0, 360, 290), *ship,
            group(binocular_pair(d), 60, 70, 0.72)]


def binocular_pair(d):
    body = d.vertical('#5e6b85', '#2b3550')
    out = [
        path('M110,86 Q200,40 290,86', 'none', 0, f' stroke="{INK}" stroke-width="8" stroke-linecap="round"'),
        path('M110,86 Q200,40 290,86', 'none', 0, ' stroke="#e63946" stroke-width="4" stroke-linecap="round"'),
    ]
    for x in (70, 226):
        out += [
            rect(x + 10, 90, 84, 60, body, SW, 14),
            rect(x, 140, 104, 120, d.across('#5fa0e6', '#1d4e89'), SW, 22),
            rect(x - 2, 180, 108, 18, d.vertical(GOLD[0], GOLD[2]), SW, 6),
            ellipse(x + 52, 258, 44, 12, d.radial([(0, '#e8f6ff'), (1, '#5fb3e6')]), SW),
            path(f'M{x + 16},156 L{x + 16},236', 'none', 0,
                 ' stroke="#ffffff" stroke-width="5" stroke-opacity="0.45" stroke-linecap="round"'),
        ]
    out += [rect(170, 120, 60, 34, body, SW, 10), circle(200, 110, 14, d.shade('#8d96a8', '#4a5468'), SW)]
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


def spinning_top(d):
    out = [ellipse(150, 284, 140, 16, d.radial([(0, '#bfe6d5'), (1, '#7cc59a')]), SW),
           ellipse(150, 284, 112, 10, 'none', 0, ' stroke="#ffffff" stroke-width="3" stroke-opacity="0.6" '
                   'stroke-dasharray="10 8"'),
           ellipse(130, 284, 60, 9, INK, extra=' opacity="0.15"'),
           path('M130,286 L60,150 Q130,110 200,150 Z', d.across('#ff8a93', '#b3202d'), SW),
           path('M92,212 Q130,196 168,212', 'none', 0, ' stroke="#ffd166" stroke-width="14"'),
           path('M76,180 Q130,158 184,180', 'none', 0, ' stroke="#52b788" stroke-width="14"'),
           path('M130,286 L60,150 Q130,110 200,150 Z', 'none', SW),
           ellipse(130, 148, 70, 20, d.shade('#ffd166', '#e0a21a'), SW),
           rect(123, 90, 14, 56, d.across('#c98a55', '#7a4a26'), SW, 4)]
    for y, w in ((150, 110), (200, 90), (250, 70)):
        out.append(path(f'M{130 + w},{y - 12} Q{140 + w},{y} {130 + w},{y + 12}', 'none', 0,
                        f' stroke="{INK}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.5"'))
    out.append(circle(310, 90, 60, d.glow('#ffd166', 0.6)))
    out.append(circle(310, 90, 40, d.radial([(0, '#fff6c2'), (0.5, '#ffd23f'), (1, '#f4771f')], 0.4, 0.35, 0.7), SW))
    out += [circle(296, 84, 3.5, INK), circle(322, 84, 3.5, INK),
            path('M296,100 Q309,110 322,100', 'none', SW, ' stroke-linecap="round"')]
    return out


EXTRAS = [pier_and_lighthouse, dome_shapes, rock_and_walker, night_sky, compass_and_globe,
          binoculars, earth_and_moon, rocket_in_space, milk_and_bone, spinning_top]
