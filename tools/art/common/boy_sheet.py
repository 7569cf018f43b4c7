"""The boy's model sheet: his colours and the little drawing helpers his front and side views
share."""
from .palette import PLUM
from .svgdoc import num

SKIN, SKIN_DARK, SKIN_SHADOW = '#f3c9a5', '#e0a985', '#c98f6b'
HAIR, HAIR_DARK, HAIR_LIGHT = '#a0522d', '#7a3b1f', '#c47645'
SHIRT, SHIRT_DARK = '#ffffff', '#dfe6ee'
SHORTS, SHORTS_DARK = '#2f67a8', '#1d4e89'
SHOE, SHOE_DARK = '#e63946', '#b3202e'
SOLE = '#f7efe4'
SOCK = '#ffffff'
CHEEK = '#ff9aa2'


def pt(p):
    return f'{num(p[0])},{num(p[1])}'


def shape(d, fill, stroke=True, extra=''):
    line = f' stroke="{PLUM}"' if stroke else ' stroke="none"'
    return f'<path d="{d}" fill="{fill}"{line}{extra}/>'


def hair_gradient(doc):
    return doc.linear([(0, '#b8653a'), (0.55, HAIR), (1, HAIR_DARK)], 0.3, 0, 0.6, 1)
