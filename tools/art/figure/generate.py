#!/usr/bin/env python3
"""Writes hero-left.svg, the mirror image of the hand-drawn hero-right.svg,
so the two walking directions can never drift apart."""
import re

with open("hero-right.svg", encoding="utf-8") as f:
    source = f.read()
head, body = source.split("<defs>", 1)
body = "<defs>" + body
defs_end = body.index("</defs>") + len("</defs>")
drawing, closing = body[defs_end:].rsplit("</svg>", 1)
width = int(re.search(r'width="(\d+)"', head).group(1))
mirrored = (head + body[:defs_end] +
            f'\n  <g transform="translate({width},0) scale(-1,1)">' + drawing + "</g>\n</svg>" + closing)
with open("hero-left.svg", "w", encoding="utf-8") as f:
    f.write(mirrored)
