"""The story's characters besides the boy (common.boy): the ghost, the fairy, the imps, the king and
the boy's mother.
Each is drawn about 100 units tall with its feet at (0, 0) and placed with a height in pixels."""
from svg import INK, circle, ellipse, group, limb, path, rect, smile

SKIN, SKIN_DARK = '#f3c9a5', '#e0a985'
CHEEK = '#ff9aa2'


def _eye(x, y, s, r=2.1):
    return circle(x, y, r, INK, stroke=False) + circle(x + r * 0.35, y - r * 0.35, r * 0.35, '#ffffff', stroke=False)


def ghost(doc, x, y, h=70, sleeping=False, arms_up=True, flip=False):
    """A friendly sheet ghost floating with its wavy hem at (0, 0)."""
    s = h / 100
    parts = [circle(0, -50, 66, doc.glow('#ffffff', 0.7), stroke=False)]
    if arms_up and not sleeping:
        parts.append(path('M-22,-55 C-34,-62 -40,-74 -36,-80 C-30,-78 -24,-70 -18,-66 Z', doc.shade('#ffffff', '#dfe9f5')))
        parts.append(path('M22,-55 C34,-62 40,-74 36,-80 C30,-78 24,-70 18,-66 Z', doc.shade('#ffffff', '#dfe9f5')))
    parts.append(path('M-26,-6 C-28,-40 -30,-92 0,-96 C30,-92 28,-40 26,-6 '
                      'Q21,2 15,-5 Q9,2 4,-5 Q-2,2 -7,-5 Q-13,2 -18,-5 Q-22,2 -26,-6 Z',
                      doc.shade('#ffffff', '#d3e0f0')))
    parts.append(ellipse(-10, -78, 6, 9, '#ffffff', stroke=False, extra=' opacity="0.8"'))
    if sleeping:
        parts += [path('M-14,-66 Q-9,-62 -4,-66 M4,-66 Q9,-62 14,-66', 'none', extra=f' stroke-width="{1.8 / s:.2f}"'),
                  ellipse(0, -52, 3.5, 2.5, INK, stroke=False)]
    else:
        parts += [ellipse(-9, -66, 4, 5.5, INK, stroke=False), ellipse(9, -66, 4, 5.5, INK, stroke=False),
                  circle(-8, -68, 1.4, '#ffffff', stroke=False), circle(10, -68, 1.4, '#ffffff', stroke=False),
                  smile(0, -54, 7, s)]
    parts += [circle(-17, -56, 4, CHEEK, stroke=False, extra=' opacity="0.55"'),
              circle(17, -56, 4, CHEEK, stroke=False, extra=' opacity="0.55"')]
    return group(parts, x, y, s, flip=flip)


def fairy(doc, x, y, h=40, flip=False, wand=True):
    """A tiny fairy with glassy wings, centred at her waist."""
    s = h / 100
    wing = doc.linear([(0, '#ffffff', 0.85), (1, '#a9e4ff', 0.55)], 0, 0, 1, 1)
    parts = [circle(0, -14, 86, doc.glow('#fff6c2', 0.85), stroke=False),
             path('M-4,-22 C-30,-60 -52,-40 -40,-20 C-34,-10 -18,-12 -4,-16 Z', wing),
             path('M4,-22 C30,-60 52,-40 40,-20 C34,-10 18,-12 4,-16 Z', wing),
             path('M-4,-12 C-24,-2 -30,14 -18,18 C-10,20 -4,6 -2,-6 Z', wing),
             path('M4,-12 C24,-2 30,14 18,18 C10,20 4,6 2,-6 Z', wing),
             limb([(-4, 16), (-6, 36)], 5, SKIN, s), limb([(4, 16), (6, 36)], 5, SKIN, s),
             path('M-8,-22 L8,-22 L18,20 Q0,26 -18,20 Z', doc.shade('#ffb3c8', '#e66a93')),
             limb([(-6, -18), (-16, -6)], 4.5, SKIN, s)]
    if wand:
        parts += [limb([(6, -18), (18, -30)], 4.5, SKIN, s),
                  path('M18,-30 L30,-52', 'none', extra=f' stroke="{INK}" stroke-width="{2.6 / s:.2f}"'),
                  circle(31, -55, 16, doc.glow('#fff6c2', 0.9), stroke=False)]
        from svg import star
        parts.append(star(31, -55, 9, '#ffd23f', stroke=True))
    parts += [circle(0, -36, 13, doc.shade(SKIN, SKIN_DARK)),
              path('M-14,-36 C-16,-52 -2,-56 6,-52 C14,-50 16,-42 14,-34 C10,-44 2,-46 -6,-44 C-10,-42 -12,-40 -14,-36 Z',
                   doc.shade('#ffe27a', '#f2b53c')),
              _eye(-4.5, -35, s, 2.2), _eye(4.5, -35, s, 2.2), smile(0, -30, 3.5, s)]
    return group(parts, x, y, s, flip=flip)


IMP_COLOURS = [('#ff6b6b', '#c0392b'), ('#a98be0', '#6c4bb0'), ('#ff9f43', '#d35400')]


def imp(doc, x, y, h=40, colour=0, flip=False, jump=False):
    """A small round mischievous imp: two horns, a pointed tail and a round laughing mouth."""
    s = h / 100
    light, dark = IMP_COLOURS[colour % len(IMP_COLOURS)]
    body = doc.shade(light, dark)
    horn = doc.shade('#fff4d6', '#e6c98f')
    legs = ([limb([(-12, -22), (-22, -8)], 9, dark, s), limb([(12, -22), (22, -8)], 9, dark, s)] if jump else
            [limb([(-12, -20), (-14, -3)], 9, dark, s), limb([(12, -20), (14, -3)], 9, dark, s)])
    parts = [limb([(22, -28), (40, -30), (48, -46), (54, -56)], 4, dark, s),
             path('M50,-62 L64,-66 L58,-52 Z', dark)] + legs + [
             path('M-18,-82 L-26,-104 L-8,-88 Z', horn), path('M18,-82 L26,-104 L8,-88 Z', horn),
             ellipse(0, -48, 30, 36, body),
             ellipse(-10, -66, 9, 6, '#ffffff', stroke=False, extra=' opacity="0.3"'),
             limb([(-26, -52), (-40, -66 if jump else -40)], 8, dark, s),
             limb([(26, -52), (40, -66 if jump else -40)], 8, dark, s),
             ellipse(-10, -58, 7, 8.5, '#ffffff'), ellipse(10, -58, 7, 8.5, '#ffffff'),
             circle(-8.5, -56, 3.6, INK, stroke=False), circle(11.5, -56, 3.6, INK, stroke=False),
             # A round open mouth, laughing: no teeth to frighten anyone.
             ellipse(1, -35, 7.5, 6.5, '#7a1f2b', extra=f' stroke-width="{1.5 / s:.2f}"'),
             ellipse(1, -31.6, 4.2, 2.6, '#ff8a9a', stroke=False)]
    return group(parts, x, y, s, flip=flip)


def king(doc, x, y, h=80, seated=True, wave=False):
    """The rock town's king: golden crown, white beard, red cloak with an ermine collar."""
    s = h / 100
    robe = doc.shade('#ff5e6b', '#b3202e')
    gold = doc.shade('#ffe27a', '#e0a91f')
    ermine = doc.shade('#ffffff', '#dfe6ee')
    parts = []
    if seated:
        parts += [path('M-22,0 L-22,-34 L22,-34 L22,0 Z', robe),
                  limb([(-8, -6), (-8, -1)], 8, '#5a3a22', s), limb([(8, -6), (8, -1)], 8, '#5a3a22', s)]
    parts += [path('M-26,-2 C-28,-30 -24,-56 -14,-64 L14,-64 C24,-56 28,-30 26,-2 Z', robe),
              path('M-3,-62 L3,-62 L4,-4 L-4,-4 Z', ermine, extra=f' stroke-width="{1.4 / s:.2f}"')]
    for dy in (-50, -36, -22):
        parts.append(circle(0, dy, 1.3, INK, stroke=False))
    arm = [(18, -54), (28, -64), (30, -80)] if wave else [(16, -54), (26, -40), (22, -32)]
    parts += [limb([(-16, -54), (-26, -40), (-22, -32)], 8, '#d6303e', s),
              circle(-22, -31, 4.5, SKIN),
              path('M-30,-40 L-26,-92', 'none', extra=f' stroke="{INK}" stroke-width="{2.8 / s:.2f}"'),
              circle(-26, -95, 5, gold),
              limb(arm, 8, '#d6303e', s), circle(arm[-1][0], arm[-1][1] - 1, 4.5, SKIN),
              path('M-20,-66 Q0,-56 20,-66 Q18,-58 0,-56 Q-18,-58 -20,-66 Z', ermine),
              circle(0, -78, 13, doc.shade(SKIN, SKIN_DARK)),
              path('M-13,-78 C-14,-62 -8,-52 0,-50 C8,-52 14,-62 13,-78 C8,-72 -8,-72 -13,-78 Z', ermine),
              path('M-6,-73 Q0,-76 6,-73', 'none', extra=f' stroke="#c9d2dc" stroke-width="{2 / s:.2f}"'),
              _eye(-4.5, -81, s, 2), _eye(4.5, -81, s, 2),
              circle(0, -77, 2.4, SKIN_DARK, stroke=False),
              path('M-13,-89 L-14,-104 L-7,-96 L0,-106 L7,-96 L14,-104 L13,-89 Z', gold),
              circle(0, -99, 2.2, '#e63946', extra=f' stroke-width="{1 / s:.2f}"'),
              circle(-8, -92, 1.6, '#2a9d8f', stroke=False), circle(8, -92, 1.6, '#2a9d8f', stroke=False)]
    return group(parts, x, y, s)


def mother(doc, x, y, h=80, flip=False):
    """The boy's mother waving from the door: brown bun, green dress and apron."""
    s = h / 100
    skin = doc.shade(SKIN, SKIN_DARK)
    parts = [limb([(-5, -20), (-5, -3)], 6, SKIN, s), limb([(5, -20), (5, -3)], 6, SKIN, s),
             ellipse(-6, -2, 6, 3.4, '#5a3a22'), ellipse(6, -2, 6, 3.4, '#5a3a22'),
             path('M-10,-66 C-4,-69 4,-69 10,-66 L22,-16 Q0,-10 -22,-16 Z', doc.shade('#6fcf97', '#2a9d8f')),
             path('M-9,-46 L9,-46 L12,-20 Q0,-17 -12,-20 Z', doc.shade('#ffffff', '#dfe6ee'),
                  extra=f' stroke-width="{1.5 / s:.2f}"'),
             limb([(-9, -62), (-16, -48), (-14, -38)], 6, SKIN, s),
             limb([(9, -62), (20, -72), (24, -86)], 6, SKIN, s),
             rect(-3, -71, 6, 6, skin, stroke=False),
             circle(0, -96, 7, doc.shade('#8a5a3c', '#5e3a22')),
             circle(0, -80, 13.5, skin),
             path('M-14,-80 C-16,-94 -6,-96 0,-94 C6,-96 16,-94 14,-80 C10,-88 -10,-88 -14,-80 Z',
                  doc.shade('#8a5a3c', '#5e3a22')),
             _eye(-5, -80, s), _eye(5, -80, s),
             circle(-9, -75, 2.6, CHEEK, stroke=False, extra=' opacity="0.6"'),
             circle(9, -75, 2.6, CHEEK, stroke=False, extra=' opacity="0.6"'),
             smile(0, -74.5, 4, s)]
    return group(parts, x, y, s, flip=flip)
