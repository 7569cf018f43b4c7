"""Buildings of the story: the home town and its cathedral, the observatory, the boy's house,
the rock town, the Mountain of Time and the sunken towers of the lake."""
from svg import INK, circle, ellipse, group, line, path, rect

STONE = ('#f1e6d2', '#c9b79a')
SLATE = ('#7f8fb0', '#4b5878')
ROOF = ('#f2665f', '#b83a33')
LIT = '#ffd166'


def _window(x, y, w, h, lit, dark='#3d4a66'):
    fill = LIT if lit else dark
    return path(f'M{x},{y + h} L{x},{y + w / 2} Q{x + w / 2},{y - w / 3} {x + w},{y + w / 2} L{x + w},{y + h} Z',
                fill, extra=' stroke-width="inherit"')


def cathedral(doc, x, y, s=1.0, lit=False):
    """Twin-spired cathedral, 100 units tall, standing on (0, 0)."""
    stone, slate = doc.shade(*STONE), doc.shade(*SLATE)
    parts = [rect(-26, -50, 52, 50, stone),
             path('M-26,-50 L0,-70 L26,-50 Z', slate)]
    for side in (-1, 1):
        tx = side * 26
        parts += [rect(tx - 10, -74, 20, 74, stone),
                  path(f'M{tx - 12},-74 L{tx},-112 L{tx + 12},-74 Z', slate),
                  line(tx, -112, tx, -120, INK),
                  line(tx - 4, -117, tx + 4, -117, INK),
                  _window(tx - 4, -64, 8, 14, lit), _window(tx - 4, -38, 8, 14, lit)]
    parts += [circle(0, -40, 9, LIT if lit else doc.shade('#7fd3f0', '#2a9d8f')),
              path('M-9,-40 L9,-40 M0,-49 L0,-31', 'none', extra=' stroke-width="inherit"'),
              path('M-8,0 L-8,-14 Q0,-26 8,-14 L8,0 Z', '#6b4226'),
              rect(-26, -2, 52, 2, '#c9b79a', stroke=False)]
    if lit:
        parts.append(circle(0, -40, 22, doc.glow('#ffd166', 0.45), stroke=False))
    return group(parts, x, y, s)


def house(doc, x, y, s=1.0, lit=False, roof=ROOF, wall=('#fff4dc', '#f0d6a8'), door_open=False, chimney=True):
    """A town house or the boy's cottage, 50 units tall on (0, 0)."""
    parts = []
    if chimney:
        parts.append(rect(8, -52, 7, 14, doc.shade('#c1664f', '#8c3e2e')))
    parts += [rect(-20, -30, 40, 30, doc.shade(*wall)),
              path('M-25,-28 L0,-50 L25,-28 Z', doc.shade(*roof)),
              rect(-14, -22, 10, 9, LIT if lit else '#8fd3f4', extra=' stroke-width="inherit"'),
              line(-9, -22, -9, -13, INK, 1.2 / s)]
    if door_open:
        parts += [rect(4, -20, 11, 20, '#ffe08a'), path('M4,0 L4,-20 L-1,-17 L-1,2 Z', '#8a5a3c')]
    else:
        parts += [rect(4, -20, 11, 20, '#8a5a3c'), circle(12.5, -10, 1.2, '#ffd23f', stroke=False)]
    return group(parts, x, y, s)


def town(doc, x, y, s=1.0, lit=False, with_cathedral=True):
    """The boy's home town: a row of houses around the cathedral, 120 units wide."""
    out = house(doc, x - 46 * s, y, 0.75 * s, lit, chimney=False)
    out += house(doc, x + 46 * s, y, 0.8 * s, lit, roof=('#f4a261', '#c7773a'))
    out += house(doc, x - 62 * s, y + 4 * s, 0.6 * s, lit, roof=('#7b5ea7', '#54407a'), chimney=False)
    if with_cathedral:
        out += cathedral(doc, x, y, 0.7 * s, lit)
    out += house(doc, x + 30 * s, y + 6 * s, 0.65 * s, lit, chimney=False)
    out += house(doc, x - 28 * s, y + 6 * s, 0.6 * s, lit, roof=('#52b788', '#2e6b37'))
    return out


def observatory(doc, x, y, s=1.0, lit=True):
    """A white observatory with a domed roof and a telescope peeping through its slit."""
    wall = doc.shade('#ffffff', '#cfd8e3')
    dome = doc.shade('#e8f0f8', '#98a9bf')
    parts = [path('M8,-62 L34,-86 L40,-80 L16,-56 Z', doc.shade('#ffd23f', '#c7773a')),
             circle(37, -83, 4, '#2b1d3a', stroke=False),
             rect(-34, -40, 68, 40, wall),
             path('M-30,-40 A30,30 0 0 1 30,-40 Z', dome),
             path('M-2,-69 L8,-68 L10,-40 L-4,-40 Z', '#2b3a5a'),
             rect(-38, -44, 76, 6, doc.shade('#b9c6d6', '#7f8fb0'), rx=2),
             rect(-26, -30, 10, 12, LIT if lit else '#8fd3f4', rx=5),
             rect(16, -30, 10, 12, LIT if lit else '#8fd3f4', rx=5),
             path('M-7,0 L-7,-16 Q0,-24 7,-16 L7,0 Z', '#7a5330'),
             ellipse(-14, -58, 8, 4, '#ffffff', stroke=False, extra=' opacity="0.5"')]
    if lit:
        parts.insert(0, circle(0, -40, 60, doc.glow('#fff6c2', 0.25), stroke=False))
    return group(parts, x, y, s)


def rock_pillar(doc, x, y, w, h, lit=False, windows=3):
    """A tall rock of the rock town with doors and windows carved into it."""
    d = (f'M{x - w / 2},{y} L{x - w / 2 + 3},{y - h * 0.6} Q{x - w / 2},{y - h} {x - w * 0.1},{y - h} '
         f'Q{x + w / 2 + 2},{y - h * 1.02} {x + w / 2 - 2},{y - h * 0.55} L{x + w / 2},{y} Z')
    out = path(d, doc.shade('#b5a48f', '#5e5145'))
    out += path(f'M{x + w * 0.18},{y - h * 0.85} Q{x + w * 0.3},{y - h * 0.5} {x + w * 0.22},{y - h * 0.15}',
                'none', stroke=False, extra=' stroke="#5e5145" stroke-width="2" opacity="0.5"')
    win = LIT if lit else '#3a2f28'
    for i in range(windows):
        wy = y - h * (0.3 + 0.55 * i / max(windows, 2))
        wx = x - w * 0.18 + (i % 2) * w * 0.2
        out += path(f'M{wx - 4},{wy + 6} L{wx - 4},{wy} Q{wx},{wy - 6} {wx + 4},{wy} L{wx + 4},{wy + 6} Z', win)
        if lit:
            out += circle(wx, wy + 1, 9, doc.glow('#ffd166', 0.4), stroke=False)
    out += path(f'M{x - 7},{y} L{x - 7},{y - 12} Q{x},{y - 20} {x + 7},{y - 12} L{x + 7},{y} Z',
                LIT if lit else '#3a2f28')
    return out


def rock_town(doc, base, lit=False):
    """The rock town: a cluster of tall carved rocks across the picture."""
    out = rock_pillar(doc, 40, base - 8, 46, 120, lit)
    out += rock_pillar(doc, 190, base - 12, 50, 135, lit)
    out += rock_pillar(doc, 115, base - 20, 56, 160, lit, windows=4)
    out += rock_pillar(doc, 78, base, 34, 80, lit, windows=2)
    out += rock_pillar(doc, 156, base, 36, 86, lit, windows=2)
    return out


def clock_face(doc, x, y, r, lit=False):
    """The clock set into the Mountain of Time; lit, it shines in the dark."""
    glow = circle(x, y, r * 2, doc.glow('#fff6c2', 0.6), stroke=False) if lit else ''
    return (glow + circle(x, y, r + 3, doc.shade('#ffe27a', '#e0a91f'))
            + circle(x, y, r - 1, doc.shade('#fffbe0', '#f2d98a') if lit else doc.shade('#ffffff', '#e2e8f0'))
            + ''.join(circle(x + (r - 4) * c, y + (r - 4) * sn, 1.3, INK, stroke=False)
                      for c, sn in [(1, 0), (0, 1), (-1, 0), (0, -1)])
            + line(x, y, x, y - r * 0.65, INK, 2.4) + line(x, y, x + r * 0.45, y + r * 0.1, INK, 2.4)
            + circle(x, y, 2, INK, stroke=False))


def mountain_of_time(doc, x, base, w, h, night=False):
    rock = ('#6b5e72', '#3f3648') if night else ('#b3a08c', '#6b5a4c')
    snow = ('#dfe6f5', '#9fb0cc') if night else ('#ffffff', '#d5e3ef')
    d = (f'M{x - w / 2},{base} L{x - w * 0.18},{base - h * 0.8} L{x - w * 0.08},{base - h * 0.94} '
         f'Q{x},{base - h * 1.04} {x + w * 0.08},{base - h * 0.94} L{x + w * 0.22},{base - h * 0.76} L{x + w / 2},{base} Z')
    out = path(d, doc.shade(*rock))
    out += path(f'M{x - w * 0.13},{base - h * 0.87} L{x - w * 0.08},{base - h * 0.94} Q{x},{base - h * 1.04} '
                f'{x + w * 0.08},{base - h * 0.94} L{x + w * 0.15},{base - h * 0.84} L{x + w * 0.06},{base - h * 0.8} '
                f'L{x},{base - h * 0.86} L{x - w * 0.07},{base - h * 0.79} Z', doc.shade(*snow))
    out += clock_face(doc, x, base - h * 0.52, min(w, h) * 0.16, lit=night)
    return out


def tower_tip(doc, x, y, s=1.0):
    """The tip of a sunken tower poking out of the lake."""
    parts = [path('M-12,0 L-10,-20 L0,-44 L10,-20 L12,0 Z', doc.shade('#b9e8c5', '#7cc59a')),
             path('M-10,-20 L10,-20', 'none'),
             rect(-4, -16, 8, 10, '#2a6b55', rx=4),
             circle(0, -46, 3, '#ffd23f')]
    return group(parts, x, y, s)


def sunken_tower(doc, x, floor, top, s=1.0):
    """A whole tower standing on the lake floor, its tip at height top: round, of stone, with
    arched windows, under the pale green roof that pokes out of the lake."""
    w = 26 * s
    roof = top + 44 * s
    body = rect(x - w / 2, roof - 2, w, floor - roof + 2, doc.shade('#d8e6dc', '#9ab8a8'))
    rows = ''
    for i, wy in enumerate(range(int(roof + 14 * s), int(floor - 10 * s), int(26 * s))):
        rows += _window(x - 4 * s, wy, 8 * s, 12 * s, False, '#2a6b55')
        rows += line(x - w / 2, wy + 18 * s, x + w / 2, wy + 18 * s, '#9ab8a8', 1.6)
    return body + rows + tower_tip(doc, x, roof, s * 1.1)
