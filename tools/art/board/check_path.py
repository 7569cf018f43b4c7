#!/usr/bin/python3
"""Checks that the figure's feet land on the serpent: on a board picture
(PNG or JPEG), the pixel under every foot point of
foot-points.tsv must be the colour of that place's segment, within a tolerance.

Usage: check_path.py BOARD.(png|jpg) [BOARD...]    exit status 1 on any miss."""
import os
import sys

from PIL import Image

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

from common.palette import SEGMENT_COLOURS, rgb  # noqa: E402

TOLERANCE = 28  # per channel; leaves room for JPEG's colour shifts


def foot_points():
    with open(os.path.join(HERE, "foot-points.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith(("#", "place")) or not line.strip():
                continue
            place, fx, fy, bx, by = (int(v) for v in line.split("\t"))
            yield place, (fx, fy), (bx, by)


def check(path):
    with Image.open(path) as opened:
        picture = opened.convert("RGB")
    if picture.size != (1024, 768):
        print(f"{path}: {picture.width}x{picture.height}, expected 1024x768")
        return False
    good = True
    for place, forward, backward in foot_points():
        want = rgb(SEGMENT_COLOURS[(place - 1) % len(SEGMENT_COLOURS)])
        for name, (x, y) in (("forward", forward), ("backward", backward)):
            got = picture.getpixel((x, y))
            if max(abs(a - b) for a, b in zip(got, want)) > TOLERANCE:
                print(f"{path}: place {place} {name} foot ({x}, {y}) is #{bytes(got).hex()}, "
                      f"expected about #{bytes(want).hex()}")
                good = False
    return good


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    results = [check(p) for p in sys.argv[1:]]
    if all(results):
        print("check_path: every foot point lies on its segment")
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
