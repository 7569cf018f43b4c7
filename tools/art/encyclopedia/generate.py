#!/usr/bin/python3
"""Writes the encyclopedia's pictures: menu.svg (heading, globe and fish at
the left, ten topic buttons and the back disc on the water at the right) and
page-1.svg ... page-10.svg (a question, a short text, pictures and the back
disc). Both screens draw their pictures unscaled from the top-left corner, so
every button is painted exactly under its click area."""
import sys

sys.dont_write_bytecode = True

import backdrops  # noqa: E402
import extras  # noqa: E402
import svgkit as k  # noqa: E402
import topics  # noqa: E402
from common import pictograms, texts  # noqa: E402

# Click areas in screen coordinates (left, top, width, height); the picture
# starts at screen (1, 1), so picture pixel = screen - 1.
MENU_SPOTS = [(536, 128, 201, 73), (776, 128, 193, 73), (536, 224, 201, 73), (776, 224, 193, 73),
              (536, 320, 201, 73), (776, 320, 193, 73), (536, 416, 201, 73), (776, 416, 193, 73),
              (536, 512, 201, 73), (768, 512, 201, 73)]
MENU_BACK = (896, 608, 73, 81)
PAGE_BACK = (904, 616, 73, 73)
MENU_SIZE = (1014, 733)
PAGE_SIZE = (1024, 738)
VISIBLE = (1012, 710)
# Outer edge of a painted button's outline, inside its click area.
INSET = 2.5

# The topics' names as their buttons are lettered, a word a line.
LABELS = [texts.text(f'topic.{i}').upper().split(' ') for i in range(1, 11)]

# Each page's heading colour and the tint of its text half; its heading lines are in the table.
COLOURS = [('#e63946', '#ffeda0'), ('#2a9d8f', '#e3f5ea'), ('#f4a261', '#fbeed3'), ('#7b5ea7', '#ece4f7'),
           ('#52b788', '#fdebd9'), ('#1d6fb8', '#e2f1fb'), ('#f29e1f', '#fff4cc'), ('#5a7bd8', '#e6ecfa'),
           ('#e76f8a', '#fde7ea'), ('#1d6fb8', '#dff4f4')]
PAGES = [(texts.lines(f'page.{i + 1}.title'), heading, tint) for i, (heading, tint) in enumerate(COLOURS)]

# Each page's text, broken into its lines by hand in the table.
TEXTS = [texts.lines(f'page.{i}.text') for i in range(1, 11)]

TEXT_X, TEXT_RIGHT, TEXT_SIZE, LINE_GAP, FIRST_BASELINE = 490, 998, 20, 31, 72
LINE_CHARS = (45, 60)
SPLIT_X = 462
EXTRAS_BOX = (478, 392, 400, 300)
# The tall lighthouse and skeleton may be drawn larger than the rest.
PICTURE_SIZE = [470, 400, 400, 400, 400, 400, 400, 400, 440, 330]
# The scene behind each page's large picture; None where the picture brings its own.
BACKDROPS = [backdrops.seaside, backdrops.park, backdrops.forest, None, backdrops.park,
             backdrops.night, None, backdrops.space, backdrops.chalkboard, backdrops.space]


def check_lines(number, lines):
    """Short lines a child can follow; none too wide for its column or ending on a lone letter."""
    for i, t in enumerate(lines):
        faults = []
        if k.REGULAR.width(t, TEXT_SIZE) > TEXT_RIGHT - TEXT_X:
            faults.append('too wide')
        if len(t) > LINE_CHARS[1] or (i < len(lines) - 1 and len(t) < LINE_CHARS[0]):
            faults.append(f'{len(t)} characters')
        if len(t.split()[-1]) == 1:
            faults.append('ends on a one-letter word')
        if faults:
            raise SystemExit(f'page {number}, line {i + 1} ({", ".join(faults)}): {t}')


def back_disc(cx, cy, r):
    """The red ZPĚT disc in the same manner as the screens' round picture buttons."""
    d = k.Doc()
    fill = d.radial([(0, '#ffe0e2'), (0.55, '#f0505c'), (1, '#c1121f')], 0.46, 0.42, 0.6)
    shine = d.glow('#ffffff', 0.75)
    size = 0.6 * 2 * r / (k.BLACK.width('ZPĚT', 1))
    body = [
        k.circle(cx, cy, r, fill),
        k.ellipse(cx - 0.38 * r, cy - 0.5 * r, 0.42 * r, 0.24 * r, shine,
                  extra=f' transform="rotate(-35 {cx - 0.38 * r:.2f} {cy - 0.5 * r:.2f})"'),
        k.circle(cx, cy, r - 4, 'none', extra=' stroke="#c1121f" stroke-opacity="0.45" stroke-width="3"'),
        k.circle(cx, cy, r, 'none', 3),
        pictograms.place(pictograms.back('#14101a', '#ffe0e2'), cx, cy - 0.5 * r, 0.26 * r),
        k.text(cx, cy - 0.2 * r + 0.94 * size, 'ZPĚT', size, '#14101a', '900', 'middle'),
    ]
    return d, body


def disc_in(spot):
    left, top, width, height = spot
    cx, cy = left - 1 + width / 2, top - 1 + height / 2
    return back_disc(cx, cy, min(width, height) / 2 - INSET - 1.5)


def merge(doc, part):
    """Adds a separately built piece (its own gradient ids) to a picture."""
    other, body = part
    prefix = f'b{len(doc.defs)}_'
    defs = [x.replace('id="g', f'id="{prefix}g') for x in other.defs]
    doc.defs.extend(defs)
    return ''.join(body).replace('url(#g', f'url(#{prefix}g')


def heading(lines, colour, x, top, width):
    size = min(46, width / max(k.BLACK.width(t, 1) for t in lines))
    out, y = [], top + 0.73 * size
    for t in lines:
        out.append(k.text(x, y, t, size, colour, '900', outline=k.INK, outline_width=4.5))
        y += size * 1.12
    return ''.join(out), y - size * 1.12 + 0.2 * size


def scene(d, number, cx, cy, size, head_bottom):
    """The page's round scene behind its large picture, clear of the heading and the split;
    a soft glow of the page's tint where there is none."""
    kind = BACKDROPS[number - 1]
    if kind is None:
        return k.circle(cx, cy, size * 0.52, d.glow(PAGES[number - 1][2], 0.9))
    r = min((SPLIT_X - 34) / 2, cy - head_bottom - 8)
    return backdrops.disc(d, kind, cx, cy, r)


def page(number):
    d = k.Doc()
    width, height = PAGE_SIZE
    lines, colour, tint = PAGES[number - 1]
    head, head_bottom = heading(lines, colour, 34, 40, SPLIT_X - 64)
    text_lines = TEXTS[number - 1]
    check_lines(number, text_lines)
    text_bottom = FIRST_BASELINE + (len(text_lines) - 1) * LINE_GAP + 8
    ex, ey, _, _ = EXTRAS_BOX
    if text_bottom >= ey:
        raise SystemExit(f'page {number}: text runs into the pictures below it ({text_bottom})')
    # a short text lets the pictures below it move up, into the middle of the space it leaves
    ey = (text_bottom + ey) / 2 + 10
    size = PICTURE_SIZE[number - 1]
    top = head_bottom + (VISIBLE[1] - 10 - head_bottom - size) / 2
    split = (f'M{SPLIT_X},-10 Q{SPLIT_X + 14},120 {SPLIT_X},250 Q{SPLIT_X - 14},380 {SPLIT_X},500 '
             f'Q{SPLIT_X + 14},620 {SPLIT_X},750 L{width + 10},750 L{width + 10},-10 Z')
    body = [
        k.rect(0, 0, width, height, d.radial([(0, '#ffffff'), (1, '#f6f1e7')], 0.3, 0.3, 1)),
        k.path(split, d.radial([(0, '#ffffff'), (0.35, tint), (1, tint)], 0.2, 0.1, 1.1), 3),
        scene(d, number, 34 + (SPLIT_X - 64) / 2, top + size / 2, size, head_bottom),
        k.ellipse(34 + (SPLIT_X - 64) / 2, top + size - 4, size * 0.42, 12, k.INK, extra=' opacity="0.12"'),
        k.group(topics.DRAW[number - 1](d, 3 / (size / 100)), 34 + (SPLIT_X - 64 - size) / 2, top, size / 100),
        head,
    ]
    for i, t in enumerate(text_lines):
        body.append(k.text(TEXT_X, FIRST_BASELINE + i * LINE_GAP, t, TEXT_SIZE))
    body.append(k.group(extras.EXTRAS[number - 1](d), ex, ey, 1))
    body.append(merge(d, disc_in(PAGE_BACK)))
    return d.svg(width, height, '\n'.join(body))


def fish(d, x, y, s, flip=False):
    body = d.radial([(0, '#fff3b0'), (0.5, '#ffd23f'), (1, '#e8a61a')], 0.4, 0.35, 0.7)
    fin = d.shade('#f8b84a', '#e0801a')
    turn = ' scale(-1 1)' if flip else ''
    return (f'<g transform="translate({x} {y}) scale({s}){turn}">' + ''.join([
        k.path('M-26,0 L-44,-16 Q-40,0 -44,16 Z', fin, 3),
        k.path('M-6,-16 Q2,-30 16,-20 Z', fin, 3),
        k.path('M-10,14 Q-6,28 6,16 Z', fin, 2.5),
        k.ellipse(0, 0, 30, 18, body, 3),
        k.path('M4,-14 Q10,0 4,14', 'none', 2, ' stroke-opacity="0.4"'),
        k.circle(16, -4, 4.5, '#ffffff', 2), k.circle(17, -4, 2.2, k.INK),
        k.path('M20,7 Q24,9 27,6', 'none', 2, ' stroke-linecap="round"'),
        k.ellipse(-6, -8, 10, 4, '#ffffff', extra=' opacity="0.4"'),
    ]) + '</g>')


def button(d, index, spot):
    left, top, width, height = spot
    x, y = left - 1 + INSET + 1.5, top - 1 + INSET + 1.5
    w, h = width - 2 * (INSET + 1.5), height - 2 * (INSET + 1.5)
    tint = PAGES[index][2]
    accent = PAGES[index][1]
    shape = k.rect(x, y, w, h, '#000', r=12)
    clip = d.clip(shape)
    icon = 58
    label = LABELS[index]
    strip_x, strip_w = x + icon + 12, w - icon - 18
    size = min(17, (strip_w - 12) / max(k.BLACK.width(t, 1) for t in label))
    cap = 0.72 * size
    gap = 0.42 * size
    block = len(label) * cap + (len(label) - 1) * gap
    baseline = y + h / 2 - block / 2 + cap + 1
    out = [
        k.rect(x, y, w, h, d.linear([(0, '#ffffff'), (0.45, tint), (1, accent)], 0, 0, 1, 1.4), r=12),
        f'<g clip-path="{clip}">',
        k.circle(x + 8 + icon / 2, y + h / 2, icon * 0.62, d.glow('#ffffff', 0.9)),
        k.group(topics.ICON[index](d, 1.6 / (icon / 100)), x + 7, y + (h - icon) / 2, icon / 100),
        k.rect(x - 2, y - 2, w + 4, h * 0.42, '#ffffff', extra=' opacity="0.18"'),
        '</g>',
        k.rect(strip_x, y + 8, strip_w, h - 16, '#fffaf0', 2, 8, ' fill-opacity="0.94"'),
    ]
    for t in label:
        out.append(k.text(strip_x + strip_w / 2, baseline, t, size, k.INK, '900', 'middle'))
        baseline += cap + gap
    out.append(k.rect(x, y, w, h, 'none', 3, 12))
    return ''.join(out)


def menu():
    d = k.Doc()
    width, height = MENU_SIZE
    water_edge = ('M506,-10 Q494,90 508,180 Q522,270 506,360 Q490,450 506,540 Q522,630 506,750 '
                  f'L{width + 10},750 L{width + 10},-10 Z')
    body = [
        k.rect(0, 0, width, height, d.vertical('#0e2f2a', '#1f5b4a')),
        k.circle(250, 430, 300, d.glow('#5fb3a0', 0.35)),
    ]
    stars = [(40, 40), (120, 150), (460, 40), (430, 170), (70, 260), (30, 520), (470, 480), (90, 650),
             (440, 660), (200, 30), (330, 160), (20, 380), (480, 330), (300, 690)]
    for i, (sx, sy) in enumerate(stars):
        r = 2 + (i % 3)
        body.append(k.path(f'M{sx},{sy - 2 * r} L{sx + 0.6 * r},{sy - 0.6 * r} L{sx + 2 * r},{sy} '
                           f'L{sx + 0.6 * r},{sy + 0.6 * r} L{sx},{sy + 2 * r} L{sx - 0.6 * r},{sy + 0.6 * r} '
                           f'L{sx - 2 * r},{sy} L{sx - 0.6 * r},{sy - 0.6 * r} Z', '#fff6c2'))
    # the globe's half meridian: from the upper left round the bottom to the lower right
    ring = 'M148,259 A178,178 0 1,0 396,507'
    title = 'ENCYKLOPEDIE'
    size = 455 / k.BLACK.width(title, 1)
    body += [
        k.text(253, 116, title, size, '#f29e1f', '900', 'middle', outline=k.INK, outline_width=9),
        k.text(253, 113, title, size, '#ffd23f', '900', 'middle'),
        k.path('M250,650 L190,690 L310,690 Z', d.shade('#c98a55', '#7a4a26'), 3),
        k.rect(241, 590, 18, 66, d.across('#c98a55', '#7a4a26'), 3, 5),
        k.path(ring, 'none', 0, f' stroke="{k.INK}" stroke-width="20" stroke-linecap="round"'),
        k.path(ring, 'none', 0, ' stroke="#f2c14e" stroke-width="13" stroke-linecap="round"'),
        k.path(ring, 'none', 0, ' stroke="#fff1a8" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"'),
        ''.join(topics.earth(d, 3, 250, 405, 160)),
        k.circle(148, 259, 8, d.shade('#fff1a8', '#e0a21a'), 3),
        k.circle(396, 507, 8, d.shade('#fff1a8', '#e0a21a'), 3),
        fish(d, 96, 210, 1.3),
        fish(d, 430, 300, 1.05, flip=True),
        fish(d, 110, 560, 1.15),
        fish(d, 410, 620, 0.9, flip=True),
        k.path(water_edge, d.linear([(0, '#4fc3a6'), (0.5, '#2a9d8f'), (1, '#1b6f68')], 0, 0, 0.3, 1), 3),
    ]
    for wx, wy, ww in ((560, 40, 120), (760, 70, 160), (620, 100, 90), (880, 30, 90), (540, 610, 110),
                       (700, 650, 150), (580, 690, 100), (990, 110, 50), (1000, 520, 40)):
        body.append(k.path(f'M{wx},{wy} q{ww / 4},-10 {ww / 2},0 t{ww / 2},0', 'none', 0,
                           ' stroke="#e8f6ff" stroke-width="4" stroke-opacity="0.35" stroke-linecap="round"'))
    for bx, by, br in ((520, 470, 6), (528, 440, 4), (760, 596, 7), (745, 620, 4), (990, 600, 6),
                       (1000, 300, 5), (860, 690, 5)):
        body.append(k.circle(bx, by, br, '#e8f6ff', extra=' fill-opacity="0.3" stroke="#e8f6ff" stroke-opacity="0.5" stroke-width="1.5"'))
    for i, spot in enumerate(MENU_SPOTS):
        body.append(button(d, i, spot))
    body.append(merge(d, disc_in(MENU_BACK)))
    return d.svg(width, height, '\n'.join(body))


def main():
    with open('menu.svg', 'w', encoding='utf-8') as f:
        f.write(menu())
    for number in range(1, 11):
        with open(f'page-{number}.svg', 'w', encoding='utf-8') as f:
            f.write(page(number))


if __name__ == '__main__':
    main()
