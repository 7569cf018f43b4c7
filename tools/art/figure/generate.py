#!/usr/bin/env python3
"""Writes hero-right.svg and hero-left.svg, the journey's figure, from the boy's model sheet:
walking, soles on the row and centred on the column where the path tables put his feet."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

from common.boy import boy  # noqa: E402
from common.svgdoc import GradientDoc  # noqa: E402

WIDTH, HEIGHT = 67, 200
FEET_X, FEET_Y = 33, 196   # the tables' foot point in the figure's frame
TALL = 190                 # soles to the top of the hair, standing straight


def figure(facing):
    doc = GradientDoc('h')
    drawing = boy(doc, FEET_X, FEET_Y, TALL, facing=facing)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n<defs>{"".join(doc.defs)}</defs>\n{drawing}\n</svg>\n')


def main():
    for facing in ('right', 'left'):
        with open(f'hero-{facing}.svg', 'w', encoding='utf-8') as out:
            out.write(figure(facing))


if __name__ == '__main__':
    main()
