#!/usr/bin/env python3
"""Writes the two end pictures of a journey: end-ok.svg (won: the path
creature leaps from the lake beside a shuttle lifting off, under a festive
sky) and end-ko.svg (lost: the same world at dusk, the creature resting).

The program letters two lines of black text at the upper left and draws two
round buttons near the bottom, so both pictures paint a pale cloud under the
text, sized to the texts it will carry, and keep every subject clear of them."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import creature  # noqa: E402
from common.fish import fish  # noqa: E402
from common import texts  # noqa: E402
from common.font import BLACK  # noqa: E402
from common.gradients import linear, radial, vertical  # noqa: E402
from common.palette import PLUM, SEGMENT_COLOURS  # noqa: E402
from common.points import fmt, wavy  # noqa: E402

W, H = 1024, 768
WATER_Y = 420
# Picture-pixel boxes of the end screen's two buttons (x0, y0, x1, y1).
BUTTONS = [(177, 587, 329, 750), (703, 587, 855, 750)]

# The screen stretches the picture over its 1012 x 710 element at (1, 1) and letters its two
# labels in 37 px Lato Black at (48, 40) and (48, 88); a label is one line of the font tall.
SCALE_X, SCALE_Y = W / 1012, H / 710
LABEL_SIZE, LABEL_HEIGHT = 37, 45
LABEL_TOPS = (40, 88)
# Pale ground left round the letters, in picture pixels.
TEXT_MARGIN = 16


def label_box(text, top):
    """The picture-pixel box a label covers with its text."""
    x0, y0 = (48 - 1) * SCALE_X, (top - 1) * SCALE_Y
    return (x0, y0, x0 + BLACK.width(text, LABEL_SIZE) * SCALE_X, y0 + LABEL_HEIGHT * SCALE_Y)


def text_boxes(mood):
    """The heading's box and that of the widest message this picture is shown with."""
    if mood == "ok":
        times = [f"{m}:{s:02d}" for m in range(4) for s in range(60)]
        messages = [texts.text("end.won") + t for t in times]
    else:
        messages = [texts.text("end.lost"), texts.text("end.timeout")]
    widest = max(messages, key=lambda t: BLACK.width(t, LABEL_SIZE))
    return [label_box(texts.text("end.heading"), LABEL_TOPS[0]), label_box(widest, LABEL_TOPS[1])]


MOODS = {
    "ok": dict(sky=("#ff8c42", "#ffd166"), cloud=("#fffaf0", "#ffe7c2", "#f6c98f"),
               water=("#5fb3e6", "#1d6fb8", "#0f4c8a"), bush=("#ffe27a", "#ffd23f", "#e0a420"),
               shore=("#f6d58e", "#e9c078"), tint=None),
    "ko": dict(sky=("#5a4b8a", "#f4a261"), cloud=("#fdf2f4", "#f3dbe6", "#c9a9cf"),
               water=("#e8a98a", "#7a6aa8", "#3b3f7f"), bush=("#ffe08a", "#f0c35a", "#c4913e"),
               shore=("#d9b68a", "#b8946e"), tint="#5a4b8a"),
}


def defs(m):
    sky0, sky1 = m["sky"]
    c0, c1, c2 = m["cloud"]
    w0, w1, w2 = m["water"]
    b0, b1, b2 = m["bush"]
    return "\n".join([
        "<defs>",
        vertical("sky", [(0.1, sky0), (1, sky1)], 0, WATER_Y),
        vertical("cloud", [(0, c0), (1, c1)], 10, 180),
        vertical("water", [(0, w0), (0.4, w1), (1, w2)], WATER_Y, H),
        radial("bush", [(0, b0), (0.55, b1), (1, b2)], cx=0.35, cy=0.3, r=0.8),
        radial("sun", [(0, "#fff0b0"), (0.35, "#ffc857"), (0.75, "#f4772f"), (1, "#e63946")],
               cx=0.4, cy=0.36, r=0.68),
        radial("rays", [(0.45, "#ffe27a"), (1, "#f9a03f")], cx=SUN[0], cy=SUN[1], r=SUN[2] + 34,
               gradientUnits="userSpaceOnUse"),
        radial("halo", [(0.3, "#fff1c9", 0.5), (1, "#fff1c9", 0)], cx=0.5, cy=0.5, r=0.5),
        linear("flame", [(0, "#ffffff"), (0.25, "#fff1a8"), (0.6, "#ffb347"), (1, "#ff6b3d", 0)],
               x1=0, y1=0, x2=0, y2=1),
        radial("smoke", [(0, "#ffffff"), (0.7, "#f3ede6"), (1, "#d8cfc6")], cx=0.4, cy=0.35, r=0.75),
        linear("tank", [(0, "#f4a261"), (0.45, "#e07b39"), (1, "#b85a24")], x1=0, y1=0, x2=1, y2=0),
        linear("hull", [(0, "#ffffff"), (0.6, "#eef2f6"), (1, "#c9d3dd")], x1=0, y1=0, x2=1, y2=0),
        creature.defs(),
        "</defs>"])


# The cloud under the labels: a flat-bottomed body and puffs of many sizes, rising into a
# mound over the heading and trailing off to the right past the message.
CLOUDS = {
    "ok": dict(body=(18, 70, 606, 174, 40),
               puffs=[(76, 60, 54), (126, 44, 34), (182, 50, 46), (246, 56, 44), (306, 82, 30),
                      (366, 72, 36), (430, 50, 44), (494, 64, 36), (548, 88, 32), (600, 124, 34),
                      (34, 150, 24)]),
    "ko": dict(body=(18, 70, 752, 174, 40),
               puffs=[(70, 60, 50), (132, 50, 38), (190, 46, 42), (252, 54, 42), (312, 80, 30),
                      (372, 74, 36), (440, 56, 44), (510, 40, 50), (578, 62, 40), (640, 84, 32),
                      (696, 96, 32), (748, 126, 30), (36, 148, 26)]),
}


def cloud_shapes(mood):
    x0, y0, x1, y1, rx = CLOUDS[mood]["body"]
    return ([f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{rx}"/>'] +
            [f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in CLOUDS[mood]["puffs"]])


def in_cloud(mood, x, y):
    x0, y0, x1, y1, rx = CLOUDS[mood]["body"]
    cx, cy = min(max(x, x0 + rx), x1 - rx), min(max(y, y0 + rx), y1 - rx)
    if x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(x - cx, y - cy) <= rx:
        return True
    return any(math.hypot(x - px, y - py) <= r for px, py, r in CLOUDS[mood]["puffs"])


def check_text_ground(mood):
    """Every point of the labels' boxes lies TEXT_MARGIN deep inside the cloud."""
    for bx0, by0, bx1, by1 in text_boxes(mood):
        for i in range(21):
            for j in range(6):
                x, y = bx0 + (bx1 - bx0) * i / 20, by0 + (by1 - by0) * j / 5
                for k in range(12):
                    a = k * math.pi / 6
                    if not in_cloud(mood, x + TEXT_MARGIN * math.cos(a), y + TEXT_MARGIN * math.sin(a)):
                        raise SystemExit(f"end-{mood}: the cloud leaves the text at ({x:.0f}, {y:.0f}) "
                                         f"without {TEXT_MARGIN} px of ground")


def cloud(mood, m):
    """One outline round the union of the shapes, lit from the upper left: each puff keeps a
    shaded rim at its lower right."""
    light, mid, shade = m["cloud"]
    inner = "".join(cloud_shapes(mood))
    return (f'<clipPath id="cloudclip">{inner}</clipPath>'
            f'<g fill="{shade}" opacity="0.5" transform="translate(5,10)">{inner}</g>'
            f'<g fill="{PLUM}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round">{inner}</g>'
            f'<g clip-path="url(#cloudclip)"><g fill="{shade}">{inner}</g>'
            f'<g fill="url(#cloud)" transform="translate(-5,-8)">{inner}</g></g>' +
            "".join(f'<path d="M{x - r * 0.62:.1f},{y - r * 0.32:.1f} A{r * 0.72:.1f},{r * 0.72:.1f} 0 0 1 '
                    f'{x - r * 0.05:.1f},{y - r * 0.72:.1f}" fill="none" stroke="#ffffff" stroke-width="5" '
                    f'stroke-linecap="round" opacity="0.8"/>'
                    for x, y, r in CLOUDS[mood]["puffs"] if r >= 40))


def garland(rng):
    """Pennants in the path's colours on a string sagging under the cloud."""
    (ax, ay), (bx, by), sag = (262, 170), (578, 164), 34
    out = [f'<path d="M{ax},{ay} Q{(ax + bx) / 2},{(ay + by) / 2 + 2 * sag} {bx},{by}" fill="none" '
           f'stroke="{PLUM}" stroke-width="2.5"/>']
    count = 9
    for k in range(count):
        t = (k + 0.5) / count
        x = (1 - t) ** 2 * ax + 2 * t * (1 - t) * (ax + bx) / 2 + t * t * bx
        y = (1 - t) ** 2 * ay + 2 * t * (1 - t) * ((ay + by) / 2 + 2 * sag) + t * t * by
        colour = SEGMENT_COLOURS[k % len(SEGMENT_COLOURS)]
        tilt = (t - 0.5) * 30 + rng.uniform(-4, 4)
        out.append(f'<path d="M-11,0 L11,0 L0,26 Z" fill="{colour}" stroke="{PLUM}" stroke-width="2.5" '
                   f'stroke-linejoin="round" transform="translate({x:.1f},{y:.1f}) rotate({tilt:.1f})"/>'
                   f'<path d="M-6,3 L-1,16" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" '
                   f'opacity="0.5" transform="translate({x:.1f},{y:.1f}) rotate({tilt:.1f})"/>')
    return "\n".join(out)


SMALL_CLOUDS = {"ok": [(700, 78, 0.55), (420, 250, 0.8), (120, 330, 0.6)],
                "ko": [(640, 205, 0.5), (420, 250, 0.8), (120, 330, 0.6)]}
SUN = (928, 112, 50)
MOON = (918, 100)


def small_clouds(mood, m):
    c0, _, shade = m["cloud"]
    out = []
    for x, y, s in SMALL_CLOUDS[mood]:
        out.append(f'<g transform="translate({x},{y}) scale({s})" opacity="0.85">'
                   f'<g fill="{shade}" opacity="0.6" transform="translate(3,6)">'
                   f'<ellipse cx="0" cy="0" rx="70" ry="22"/><circle cx="-20" cy="-14" r="24"/>'
                   f'<circle cx="18" cy="-18" r="28"/></g>'
                   f'<g fill="{c0}"><ellipse cx="0" cy="0" rx="70" ry="22"/>'
                   f'<circle cx="-20" cy="-14" r="24"/><circle cx="18" cy="-18" r="28"/></g></g>')
    return "\n".join(out)


def sun():
    """A warm sun whose rays grow out of its rim: one outlined crown of long and short
    round-tipped rays under the disc, which hides their roots."""
    x, y, r = SUN

    def polar(radius, angle):
        return f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}"

    crown = []
    for k in range(12):
        a = k * math.pi / 6 - math.pi / 2
        reach, half = (r + 32, 0.25) if k % 2 == 0 else (r + 20, 0.2)
        crown.append(f"{'M' if k == 0 else 'L'}{polar(r - 6, a - half)} L{polar(reach - 5, a - 0.05)} "
                     f"Q{polar(reach + 2, a)} {polar(reach - 5, a + 0.05)} L{polar(r - 6, a + half)}")
    return (f'<circle cx="{x}" cy="{y}" r="{r * 2.6}" fill="url(#halo)"/>'
            f'<path d="{" ".join(crown)} Z" fill="url(#rays)" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#sun)" stroke="{PLUM}" stroke-width="3"/>')


def moon():
    x, y = MOON
    return (f'<circle cx="{x}" cy="{y}" r="90" fill="url(#halo)" opacity="0.7"/>'
            f'<path d="M{x + 10},{y - 38} A40,40 0 1 0 {x + 30},{y + 28} A32,32 0 1 1 {x + 10},{y - 38} Z" '
            f'fill="#fff6c2" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')


def far_shore(m):
    sand, wet = m["shore"]
    hills = wavy(WATER_Y - 16, 7, 260, 1.1, 0, 620)
    out = [f'<polygon points="0,{WATER_Y + 2} {fmt(hills)} 620,{WATER_Y + 2}" fill="#3f8f4a" '
           f'opacity="0.35"/>']
    out.append(f'<path d="M600,{WATER_Y + 2} C640,{WATER_Y - 26} 700,{WATER_Y - 30} 800,{WATER_Y - 28} '
               f'C900,{WATER_Y - 30} 980,{WATER_Y - 36} {W + 4},{WATER_Y - 40} L{W + 4},{WATER_Y + 2} Z" '
               f'fill="{sand}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M620,{WATER_Y - 2} C680,{WATER_Y - 10} 800,{WATER_Y - 8} {W},{WATER_Y - 14}" '
               f'fill="none" stroke="{wet}" stroke-width="5" opacity="0.8"/>')
    # launch pad
    out.append(f'<path d="M740,{WATER_Y - 26} L860,{WATER_Y - 26} L850,{WATER_Y - 14} L750,{WATER_Y - 14} Z" '
               f'fill="#8d7b68" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    return "\n".join(out)


def gantry():
    x0, top, base = 872, 238, WATER_Y - 26
    out = [f'<g stroke="{PLUM}" stroke-width="3" stroke-linecap="round">'
           f'<rect x="{x0}" y="{top}" width="26" height="{base - top}" fill="none" stroke="#c1272f" '
           f'stroke-width="5"/>']
    for y in range(top, base, 22):
        out.append(f'<line x1="{x0}" y1="{y}" x2="{x0 + 26}" y2="{y + 22}" stroke="#c1272f"/>')
    out.append(f'<line x1="{x0}" y1="{top + 40}" x2="{830}" y2="{top + 40}" stroke="#c1272f" stroke-width="5"/>')
    out.append(f'<circle cx="{x0 + 13}" cy="{top - 6}" r="5" fill="#ffd166" stroke="{PLUM}" stroke-width="2"/>')
    out.append('</g>')
    return "\n".join(out)


def shuttle(x, base, scale, launching):
    """The stack seen from its belly: tank behind, boosters at the sides and
    the winged orbiter in front. Origin at the orbiter's engines."""
    out = [f'<g transform="translate({x},{base}) scale({scale})">']
    if launching:
        for fx, fw, fl in [(-46, 20, 150), (46, 20, 150), (0, 30, 120)]:
            out.append(f'<path d="M{fx - fw / 2},6 C{fx - fw},{fl * 0.4} {fx - fw * 0.3},{fl * 0.8} {fx},{fl} '
                       f'C{fx + fw * 0.3},{fl * 0.8} {fx + fw},{fl * 0.4} {fx + fw / 2},6 Z" fill="url(#flame)"/>')
    # tank
    out.append(f'<path d="M-25,-20 L-25,-240 C-25,-266 -12,-284 0,-294 C12,-284 25,-266 25,-240 L25,-20 Z" '
               f'fill="url(#tank)" stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append('<path d="M-16,-60 L-16,-236" stroke="#f8c08f" stroke-width="5" stroke-linecap="round"/>')
    # boosters
    for bx in (-46, 46):
        out.append(f'<path d="M{bx - 11},-4 L{bx - 11},-196 C{bx - 11},-210 {bx - 5},-222 {bx},-228 '
                   f'C{bx + 5},-222 {bx + 11},-210 {bx + 11},-196 L{bx + 11},-4 Z" fill="url(#hull)" '
                   f'stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
        out.append(f'<path d="M{bx - 13},-4 L{bx + 13},-4 L{bx + 16},10 L{bx - 16},10 Z" fill="#5e5e6e" '
                   f'stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
        for ry in (-60, -150):
            out.append(f'<line x1="{bx - 11}" y1="{ry}" x2="{bx + 11}" y2="{ry}" stroke="{PLUM}" stroke-width="3"/>')
        out.append(f'<path d="M{bx - 6},-20 L{bx - 6},-190" stroke="#ffffff" stroke-width="4" '
                   f'stroke-linecap="round"/>')
    # orbiter: delta wings, body, nose, windows, engines
    out.append(f'<path d="M-17,-118 L-80,-10 L-78,2 L-17,2 Z M17,-118 L80,-10 L78,2 L17,2 Z" '
               f'fill="url(#hull)" stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M-17,-118 L-80,-10 L-70,-10 L-17,-102 Z M17,-118 L80,-10 L70,-10 L17,-102 Z" '
               f'fill="#3a3a4a"/>')
    for k, colour in enumerate(SEGMENT_COLOURS):
        out.append(f'<rect x="{-62 + k * 5}" y="-14" width="5" height="8" fill="{colour}"/>'
                   f'<rect x="{32 + k * 5}" y="-14" width="5" height="8" fill="{colour}"/>')
    out.append(f'<path d="M-19,2 L-19,-180 C-19,-206 -8,-222 0,-226 C8,-222 19,-206 19,-180 L19,2 Z" '
               f'fill="url(#hull)" stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M-12,-212 C-6,-222 6,-222 12,-212 C8,-218 -8,-218 -12,-212 Z M-13,-210 '
               f'C-6,-224 6,-224 13,-210 C8,-208 -8,-208 -13,-210 Z" fill="#3a3a4a"/>')
    out.append(f'<path d="M-12,-192 L-4,-196 L-4,-186 L-12,-184 Z M12,-192 L4,-196 L4,-186 L12,-184 Z" '
               f'fill="#2b3a55" stroke="{PLUM}" stroke-width="2" stroke-linejoin="round"/>')
    out.append('<path d="M-11,-20 L-11,-170" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    for ex in (-9, 0, 9):
        out.append(f'<path d="M{ex - 5},2 L{ex + 5},2 L{ex + 7},12 L{ex - 7},12 Z" fill="#5e5e6e" '
                   f'stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append('</g>')
    return "\n".join(out)


def smoke():
    out = []
    puffs = [(690, 424, 32), (734, 412, 38), (782, 420, 42), (834, 410, 38), (878, 424, 34),
             (650, 436, 26), (920, 436, 28), (762, 396, 26), (812, 394, 28), (706, 444, 30),
             (858, 446, 30)]
    for x, y, r in puffs:
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#smoke)" stroke="{PLUM}" stroke-width="3"/>')
    for x, y, r in puffs[:5]:
        out.append(f'<path d="M{x - r * 0.6},{y - r * 0.3} A{r * 0.7},{r * 0.7} 0 0 1 {x},{y - r * 0.7}" '
                   f'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    return "\n".join(out)


def water(m, ok):
    out = [f'<rect y="{WATER_Y}" width="{W}" height="{H - WATER_Y}" fill="url(#water)"/>']
    foam = "#e8f6ff" if ok else "#fbe3d6"
    out.append(f'<polyline points="{fmt(wavy(WATER_Y, 1.5, 120, 0.4))}" fill="none" stroke="{foam}" '
               f'stroke-width="3" opacity="0.8"/>')
    rng = random.Random(3 if ok else 5)
    for _ in range(26):
        x, y = rng.uniform(20, W - 20), rng.uniform(WATER_Y + 20, 660)
        w = rng.uniform(20, 60) * (1 + (y - WATER_Y) / 300)
        out.append(f'<line x1="{x - w / 2:.1f}" y1="{y:.1f}" x2="{x + w / 2:.1f}" y2="{y:.1f}" '
                   f'stroke="{foam}" stroke-width="3" stroke-linecap="round" opacity="0.35"/>')
    # the sky's light mirrored under the sun or moon
    glint = "#ff9a8a" if ok else "#fff6c2"
    for k, y in enumerate(range(WATER_Y + 12, 600, 22)):
        w = 70 - k * 6
        out.append(f'<line x1="{930 - w / 2}" y1="{y}" x2="{930 + w / 2}" y2="{y}" stroke="{glint}" '
                   f'stroke-width="4" stroke-linecap="round" opacity="{0.7 - k * 0.07:.2f}"/>')
    return "\n".join(out)


def splash(x, y, size, rng):
    out = [f'<ellipse cx="{x:.1f}" cy="{y + 3:.1f}" rx="{size * 1.6:.1f}" ry="{size * 0.3:.1f}" fill="#e8f6ff" '
           f'stroke="{PLUM}" stroke-width="2"/>']
    crown = []
    for k in range(9):
        a = math.pi + k * math.pi / 8
        r = size * (1.25 if k % 2 == 0 else 0.55)
        crown.append((x + math.cos(a) * r * 1.2, y + math.sin(a) * r))
    out.append(f'<polygon points="{fmt(crown)}" fill="#e8f6ff" stroke="{PLUM}" stroke-width="2" '
               f'stroke-linejoin="round"/>')
    for _ in range(9):
        a = rng.uniform(math.pi * 1.1, math.pi * 1.9)
        d = rng.uniform(size * 1.5, size * 2.4)
        out.append(f'<circle cx="{x + math.cos(a) * d * 1.2:.1f}" cy="{y + math.sin(a) * d:.1f}" '
                   f'r="{rng.uniform(3, 6):.1f}" fill="#e8f6ff" stroke="{PLUM}" stroke-width="1.5"/>')
    return "\n".join(out)


def ripples(x, y):
    return "".join(f'<ellipse cx="{x:.1f}" cy="{y + 2:.1f}" rx="{rx}" ry="{rx * 0.12:.1f}" fill="none" '
                   f'stroke="#fbe3d6" stroke-width="2.5" opacity="{op}"/>'
                   for rx, op in [(44, 0.75), (70, 0.45), (98, 0.25)])


def bush(x, base, w, h, fill, leaf):
    """A bush with a scalloped crown: bumps along the top of a half ellipse."""
    n = max(int(w / 26), 4)
    pts = [(x + w / 2 * math.cos(math.pi + k * math.pi / n), base + h * math.sin(math.pi + k * math.pi / n))
           for k in range(n + 1)]
    d = f"M{pts[0][0]:.1f},{base + 30:.1f} L{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for a, b in zip(pts, pts[1:]):
        r = math.hypot(b[0] - a[0], b[1] - a[1]) * 0.58
        d += f" A{r:.1f},{r:.1f} 0 0 1 {b[0]:.1f},{b[1]:.1f}"
    d += f" L{pts[-1][0]:.1f},{base + 30:.1f} Z"
    out = [f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>']
    for k in range(1, n):
        lx = x - w / 2 + w * k / n
        ly = base - h * 0.45 * math.sin(math.pi * k / n) + (k % 2) * 12
        out.append(f'<path d="M{lx - 7:.1f},{ly - 6:.1f} L{lx:.1f},{ly:.1f} L{lx + 7:.1f},{ly - 6:.1f}" '
                   f'fill="none" stroke="{leaf}" stroke-width="3" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
    out.append(f'<path d="M{x - w * 0.34:.1f},{base - h * 0.62:.1f} Q{x - w * 0.15:.1f},{base - h * 0.9:.1f} '
               f'{x + w * 0.08:.1f},{base - h * 0.88:.1f}" fill="none" stroke="#fff3b0" stroke-width="4" '
               f'stroke-linecap="round" opacity="0.75"/>')
    return "\n".join(out)


def bushes(m, rng):
    b0, b1, b2 = m["bush"]
    out = [f'<path d="M0,{H} L0,734 C200,722 420,740 620,730 C800,722 920,736 {W},728 L{W},{H} Z" '
           f'fill="{m["shore"][0]}" stroke="{PLUM}" stroke-width="3"/>']
    for row, (y0, fill, leaf, scale) in enumerate([(728, b2, PLUM, 0.85), (752, "url(#bush)", b2, 1.0)]):
        x = -30 + row * 60
        while x < W + 60:
            w = rng.uniform(110, 150) * scale
            out.append(bush(x, y0 + rng.uniform(-6, 6), w, rng.uniform(52, 66) * scale, fill,
                            leaf if row else "#8a5a1a"))
            if row:
                fx, fy = x + rng.uniform(-w / 4, w / 4), y0 - rng.uniform(20, 34)
                out.append(f'<g transform="translate({fx:.1f},{fy:.1f})">'
                           + "".join(f'<circle cx="{5 * math.cos(a):.1f}" cy="{5 * math.sin(a):.1f}" r="4" '
                                     f'fill="#ffffff" stroke="{PLUM}" stroke-width="1.5"/>'
                                     for a in [k * math.pi * 2 / 5 for k in range(5)])
                           + f'<circle r="3.5" fill="#e63946"/></g>')
            x += w * 0.8
    return "\n".join(out)


def lily(x, y, r, flower, bloom):
    ry = r * 0.42
    a0, a1 = math.radians(-16), math.radians(16)
    p0 = (r * math.cos(a0), ry * math.sin(a0))
    p1 = (r * math.cos(a1), ry * math.sin(a1))
    out = (f'<g transform="translate({x},{y})">'
           f'<path d="M0,0 L{p0[0]:.1f},{p0[1]:.1f} A{r},{ry:.1f} 0 1 0 {p1[0]:.1f},{p1[1]:.1f} Z" '
           f'fill="#52b788" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>'
           f'<path d="M{-r * 0.7:.1f},{-ry * 0.25:.1f} Q{-r * 0.4:.1f},{-ry * 0.7:.1f} {r * 0.1:.1f},{-ry * 0.7:.1f}" '
           f'fill="none" stroke="#8fd6ab" stroke-width="3" stroke-linecap="round"/>')
    if flower:
        spread = 50 if bloom else 22
        out += (f'<g transform="translate(-4,-4)">'
                f'<ellipse cx="0" cy="-8" rx="5" ry="10" fill="#ffd6e7" stroke="{PLUM}" stroke-width="2"/>'
                f'<ellipse cx="-6" cy="-4" rx="5" ry="9" fill="#ffc0d9" stroke="{PLUM}" stroke-width="2" transform="rotate(-{spread} -6 -4)"/>'
                f'<ellipse cx="6" cy="-4" rx="5" ry="9" fill="#ffc0d9" stroke="{PLUM}" stroke-width="2" transform="rotate({spread} 6 -4)"/>'
                + (f'<circle cx="0" cy="-4" r="3.5" fill="#ffd166"/>' if bloom else "") + '</g>')
    return out + "</g>"


def leaping_fish(x, y, angle, scale):
    return fish(f"translate({x},{y}) rotate({angle}) scale({scale})")


def pond(ok, rng):
    out = [lily(96, 560, 34, True, ok), lily(140, 584, 20, False, ok), lily(560, 612, 28, True, ok),
           lily(944, 570, 30, not ok, ok), lily(420, 520, 18, False, ok)]
    if ok:
        for x, y, a in [(640, 520, -35), (330, 500, 30)]:
            out.append(leaping_fish(x, y, a, 0.9))
            out.append(splash(x + (30 if a < 0 else -30), y + 40, 12, rng))
    return "\n".join(out)


def confetti(rng):
    out = []
    while len(out) < 30:
        x, y = rng.uniform(20, 620), rng.uniform(175, 400)
        if 60 < x < 250 and y > 170:
            continue
        colour = rng.choice(SEGMENT_COLOURS + ["#ffffff"])
        out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="9" height="5" rx="1.5" fill="{colour}" '
                   f'stroke="{PLUM}" stroke-width="1" transform="rotate({rng.uniform(0, 180):.0f} {x:.1f} {y:.1f})"/>')
    return "\n".join(out)


def stars(rng):
    """Stars over the dusk sky, clear of the cloud and the moon."""
    out = []
    while len(out) < 26:
        x, y = rng.uniform(20, W - 20), rng.uniform(16, 330)
        if in_cloud("ko", x, y) or math.hypot(x - MOON[0], y - MOON[1]) < 70:
            continue
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.choice([1.5, 2, 2.5])}" fill="#fff6c2" '
                   f'opacity="{rng.uniform(0.5, 0.9):.2f}"/>')
    return "\n".join(out)


OK_LINE = [(186, 276), (206, 318), (220, 372), (232, 440), (262, 482), (300, 446), (318, 372),
           (350, 300), (400, 270), (452, 296), (480, 370), (494, 448), (528, 484), (564, 448),
           (582, 392), (606, 352), (640, 332)]
KO_LINE = [(240, 388), (282, 396), (318, 422), (354, 448), (394, 430), (432, 392), (482, 372),
           (532, 380), (562, 412), (594, 448), (634, 440), (664, 402), (694, 376)]


HEAD = {"ok": (160, 262, 16), "ko": (196, 374, -4)}
SHUTTLE = {"ok": (800, 338, 0.6), "ko": (800, WATER_Y - 36, 0.72)}


def overlaps(box, other):
    return box[0] < other[2] and other[0] < box[2] and box[1] < other[3] and other[1] < box[3]


def check_layout(mood):
    """The creature, shuttle and sky lights stay clear of the text and the
    buttons, so the program's overlays never hide them."""
    line = OK_LINE if mood == "ok" else KO_LINE
    hx, hy, _ = HEAD[mood]
    sx, base, scale = SHUTTLE[mood]
    if mood == "ok":
        x, y, r = SUN
        light = (x - r - 34, y - r - 34, x + r + 34, y + r + 34)
    else:
        light = (MOON[0] - 45, MOON[1] - 45, MOON[0] + 35, MOON[1] + 40)
    subjects = {
        "creature": (min(x for x, _ in line) - 50, min(y for _, y in line) - 50,
                     max(x for x, _ in line) + 50, max(y for _, y in line) + 40),
        "head": (hx - 90, hy - 96, hx + 60, hy + 60),
        "shuttle": (sx - 80 * scale, base - 296 * scale, sx + 80 * scale, base + 150 * scale),
        "sun or moon": light,
    }
    text = [(x0 - TEXT_MARGIN, y0 - TEXT_MARGIN, x1 + TEXT_MARGIN, y1 + TEXT_MARGIN)
            for x0, y0, x1, y1 in text_boxes(mood)]
    for name, box in subjects.items():
        if any(overlaps(box, b) for b in text + BUTTONS):
            raise SystemExit(f"end-{mood}: the {name} lies under the text or a button")
    check_text_ground(mood)


def scene(mood):
    m = MOODS[mood]
    ok = mood == "ok"
    rng = random.Random(11 if ok else 12)
    line = creature.Curve(OK_LINE if ok else KO_LINE)
    parts = [f'<rect width="{W}" height="{WATER_Y + 2}" fill="url(#sky)"/>']
    parts.append(sun() if ok else stars(rng) + moon())
    parts.append(small_clouds(mood, m))
    parts.append(cloud(mood, m))
    if ok:
        parts.append(garland(rng))
    parts.append(far_shore(m))
    if ok:
        parts.append(shuttle(*SHUTTLE[mood], True))
        parts.append(smoke())
    else:
        parts.append(gantry())
        parts.append(shuttle(*SHUTTLE[mood], False))
    parts.append(water(m, ok))
    parts.append(pond(ok, rng))
    parts.append(creature.body(line, WATER_Y, m["water"][1]))
    if ok:
        parts.append(creature.head(*HEAD[mood], "happy"))
        for x, y in line.crossings(WATER_Y):
            parts.append(splash(x, y, 24, rng))
        parts.append(confetti(rng))
    else:
        parts.append(f'<g clip-path="url(#above)">{creature.head(*HEAD[mood], "gentle")}</g>')
        parts.append(ripples(196, WATER_Y))
        for x, y in line.crossings(WATER_Y):
            parts.append(ripples(x, y))
            parts.append(f'<ellipse cx="{x:.1f}" cy="{y + 1:.1f}" rx="40" ry="5" fill="#fbe3d6" opacity="0.8"/>')
    if m["tint"]:
        parts.append(f'<rect y="{WATER_Y - 60}" width="{W}" height="{H - WATER_Y + 60}" fill="{m["tint"]}" '
                     f'opacity="0.12"/>')
    parts.append(bushes(m, rng))
    if m["tint"]:
        parts.append(f'<rect y="680" width="{W}" height="{H - 680}" fill="{m["tint"]}" opacity="0.12"/>')
    body = "\n".join(parts)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
{defs(m)}
{body}
</svg>
'''


def main():
    for mood in MOODS:
        check_layout(mood)
        with open(f"end-{mood}.svg", "w", encoding="utf-8") as f:
            f.write(scene(mood))


if __name__ == "__main__":
    main()
