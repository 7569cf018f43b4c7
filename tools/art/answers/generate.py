#!/usr/bin/env python3
"""Writes the thirty answer pictures as SVG cards: each scene framed in a rounded rectangle
over a soft shadow that fades out towards the picture's edges."""
import os
import sys

sys.dont_write_bytecode = True

from landscape import H, W  # noqa: E402
from svg import INK, Doc  # noqa: E402
import scenes_early  # noqa: E402
import scenes_late  # noqa: E402

WIDTH, HEIGHT = 265, 295
# The scene's place in the card; the element shows the top 289 rows, so the bottom margin
# is the widest and only its faint end is cut off.
LEFT, TOP = 19, 17
RADIUS = 16
# A blurred copy of the scene's rectangle gives alpha 0.5 at the scene's edge and fades to
# nothing (alpha 3 of 255 or less) some 16 px out.
BLUR = 7


def card(n, letter, draw):
    doc = Doc(f'c{n}{letter.lower()}')
    body = draw(doc)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
<defs>
<filter id="shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="{WIDTH}" height="{HEIGHT}">
<feGaussianBlur stdDeviation="{BLUR}"/>
</filter>
<clipPath id="scene"><rect x="0" y="0" width="{W}" height="{H}" rx="{RADIUS}"/></clipPath>
{''.join(doc.defs)}
</defs>
<rect x="{LEFT}" y="{TOP}" width="{W}" height="{H}" rx="{RADIUS}" fill="#000000" filter="url(#shadow)"/>
<g transform="translate({LEFT},{TOP})">
<rect x="0" y="0" width="{W}" height="{H}" rx="{RADIUS}" fill="#ffffff"/>
<g clip-path="url(#scene)" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">
{body}
</g>
<rect x="1" y="1" width="{W - 2}" height="{H - 2}" rx="{RADIUS - 1}" fill="none" stroke="{INK}" stroke-width="2"/>
</g>
</svg>
'''


def main():
    os.makedirs('svg', exist_ok=True)
    pictures = {**scenes_early.SCENES, **scenes_late.SCENES}
    for (n, letter), draw in sorted(pictures.items()):
        with open(f'svg/{n}{letter}.svg', 'w', encoding='utf-8') as out:
            out.write(card(n, letter, draw))
    print(f'generate: {len(pictures)} answer pictures written')


if __name__ == '__main__':
    main()
