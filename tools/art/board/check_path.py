#!/usr/bin/env python3
"""Checks that the figure's feet land on the serpent: on a board picture
(PNG, or JPEG decoded with djpeg), the pixel under every foot point of
foot-points.tsv must be the colour of that place's segment, within a tolerance.

Usage: check_path.py BOARD.(png|jpg) [BOARD...]    exit status 1 on any miss."""
import os
import struct
import subprocess
import sys
import zlib

SEGMENT_COLOURS = [(0xe6, 0x39, 0x46), (0xf4, 0xa2, 0x61), (0xff, 0xd1, 0x66),
                   (0x52, 0xb7, 0x88), (0x2a, 0x9d, 0x8f), (0x7b, 0x5e, 0xa7)]
TOLERANCE = 28  # per channel; leaves room for JPEG's colour shifts
HERE = os.path.dirname(os.path.abspath(__file__))


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit non-interlaced RGB/RGBA PNG is read here")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            up_left = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def read_jpeg(path):
    ppm = subprocess.run(["djpeg", "-pnm", path], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, lambda x, y: tuple(ppm[pos + (y * width + x) * 3:pos + (y * width + x) * 3 + 3])


def foot_points():
    with open(os.path.join(HERE, "foot-points.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith(("#", "place")) or not line.strip():
                continue
            place, fx, fy, bx, by = (int(v) for v in line.split("\t"))
            yield place, (fx, fy), (bx, by)


def check(path):
    read = read_jpeg if path.lower().endswith((".jpg", ".jpeg")) else read_png
    width, height, pixel = read(path)
    if (width, height) != (1024, 768):
        print(f"{path}: {width}x{height}, expected 1024x768")
        return False
    good = True
    for place, forward, backward in foot_points():
        want = SEGMENT_COLOURS[(place - 1) % len(SEGMENT_COLOURS)]
        for name, (x, y) in (("forward", forward), ("backward", backward)):
            got = pixel(x, y)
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
