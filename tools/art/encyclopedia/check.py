#!/usr/bin/python3
"""Checks the rendered encyclopedia pictures: size and JPEG kind, a painted
plate inside every topic click area of the menu, filling its plate box to
within a few pixels of its edges, the plates of each column starting at one
x, and a red back disc under the back click area of the menu and of every
page. Run from this folder after rendering; exits non-zero and names every
fault it finds."""
import os
import sys

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

from generate import MENU_BACK, MENU_SPOTS, PAGE_BACK, PLATES  # noqa: E402

ROOT = '../../..'
OUTLINE_DEPTH = range(1, 7)   # where a button's dark outline may start inside its click area


class Picture:
    def __init__(self, path):
        with open(path, 'rb') as f:
            self.jpeg = f.read()
        with Image.open(path) as picture:
            self.raster = picture.convert('RGB')
        self.width, self.height = self.raster.size

    def progressive(self):
        return b'\xff\xc2' in self.jpeg[:4096]

    def at(self, x, y):
        return self.raster.getpixel((x, y))


def luma(c):
    return (299 * c[0] + 587 * c[1] + 114 * c[2]) // 1000


def dark(c):
    """The plum outline, darker than any water or ground it is drawn on."""
    return luma(c) < 65


def close(a, b, tolerance=28):
    return max(abs(p - q) for p, q in zip(a, b)) <= tolerance


def outline_inside(pic, spot):
    """Faults where a box's edge is not met by a dark outline a few pixels inside it."""
    left, top, width, height = spot
    x0, y0, x1, y1 = left - 1, top - 1, left - 1 + width - 1, top - 1 + height - 1
    faults = []
    probes = {'left': [(x0 + d, (y0 + y1) // 2) for d in OUTLINE_DEPTH],
              'right': [(x1 - d, (y0 + y1) // 2) for d in OUTLINE_DEPTH],
              'top': [((x0 + x1) // 2 + 30, y0 + d) for d in OUTLINE_DEPTH],
              'bottom': [((x0 + x1) // 2 + 30, y1 - d) for d in OUTLINE_DEPTH]}
    for side, points in probes.items():
        if not any(dark(pic.at(x, y)) for x, y in points):
            faults.append(f'no button edge within {OUTLINE_DEPTH.stop - 1} px of the {side} side')
    return faults


def left_edge(pic, plate):
    """The first dark column of a plate's outline along its middle row."""
    left, top, _, height = plate
    y = top - 1 + height // 2
    return next((x for x in range(left - 12, left + 12) if dark(pic.at(x, y))), None)


def column_faults(pic):
    """Plates under one another start at the same x, whatever their click areas."""
    faults = []
    for column in ({p[0] for p in PLATES[0::2]}, {p[0] for p in PLATES[1::2]}):
        if len(column) != 1:
            faults.append(f'a column of plates is laid out at {sorted(column)}')
    for plates in (PLATES[0::2], PLATES[1::2]):
        edges = [left_edge(pic, p) for p in plates]
        if None in edges or max(edges) - min(edges) > 1:
            faults.append(f'plates of a column start at x {edges}')
    return faults


def water_share(pic, spot):
    """Share of a box's inner pixels that look like the water between the two columns."""
    left, top, width, height = spot
    gap_x = 750
    hits = total = 0
    for y in range(top - 1 + 8, top - 1 + height - 8):
        water = pic.at(gap_x, y)
        for x in range(left - 1 + 8, left - 1 + width - 8):
            total += 1
            hits += close(pic.at(x, y), water)
    return hits / total


def inside(box, spot):
    return (spot[0] <= box[0] and spot[1] <= box[1] and box[0] + box[2] <= spot[0] + spot[2]
            and box[1] + box[3] <= spot[1] + spot[3])


def back_disc(pic, spot):
    left, top, width, height = spot
    cx, cy = left - 1 + width // 2, top - 1 + height // 2
    faults = []
    r, g, b = pic.at(cx - 20, cy)
    if not (r > g + 60 and r > b + 60):
        faults.append(f'back disc not red inside ({r}, {g}, {b})')

    side = min(width, height)

    def extent(dx, dy):
        far = 0
        for step in range(1, side // 2 + 4):
            if dark(pic.at(cx + dx * step, cy + dy * step)):
                far = step
        return far
    across = extent(-1, 0) + extent(1, 0) + 1
    down = extent(0, -1) + extent(0, 1) + 1
    for name, size in (('across', across), ('down', down)):
        if not side - 10 <= size <= side - 2:
            faults.append(f'back disc {size} px {name}, expected about {side - 4} in a {side} px area')
    return faults


def main():
    faults = []
    rows = []
    with open('manifest.tsv', encoding='utf-8') as f:
        for row in f:
            if row.strip() and not row.startswith('#'):
                rows.append(row.rstrip('\n').split('\t'))
    for source, output, kind, width, height in rows:
        pic = Picture(f'{ROOT}/{output}')
        found = []
        if (pic.width, pic.height) != (int(width), int(height)):
            found.append(f'{pic.width} x {pic.height}, expected {width} x {height}')
        if pic.progressive() != (kind == 'jpeg-progressive'):
            found.append(f'not {kind}')
        if source == 'menu.svg':
            for number, (spot, plate) in enumerate(zip(MENU_SPOTS, PLATES), 1):
                if not inside(plate, spot):
                    found.append(f'topic {number}: its plate {plate} leaves its click area {spot}')
                found += [f'topic {number}: {x}' for x in outline_inside(pic, plate)]
                share = water_share(pic, plate)
                if share > 0.03:
                    found.append(f'topic {number}: {share:.0%} of its plate shows the water')
            found += column_faults(pic)
            found += back_disc(pic, MENU_BACK)
        else:
            found += back_disc(pic, PAGE_BACK)
        faults += [f'{output}: {x}' for x in found]
    for fault in faults:
        print(fault)
    print(f'check: {len(rows)} pictures, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
