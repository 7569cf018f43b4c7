#!/usr/bin/env python3
# Sheets of a picture before the third pass (745dfa3) above the picture as it is now, for
# docs/third-pass/. Run from anywhere: python3 tools/art/before-after.py
import io
import os
import subprocess

from PIL import Image, ImageDraw, ImageFont
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = 'docs/third-pass'
os.makedirs(OUT, exist_ok=True)
FONT = ImageFont.truetype('/usr/share/fonts/truetype/lato/Lato-Bold.ttf', 18)

def old(path):
    data = subprocess.run(['git', 'show', f'745dfa3:{path}'], capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(data)).convert('RGBA')

def new(path):
    return Image.open(path).convert('RGBA')

def sheet(name, items, scale=1.0, title=''):
    """items: (path, box or None); before above after, side by side per item."""
    columns = []
    for path, box in items:
        a, b = old(path), new(path)
        if box:
            a, b = a.crop(box), b.crop(box)
        if scale != 1.0:
            size = (max(1, round(a.width * scale)), max(1, round(a.height * scale)))
            resample = Image.NEAREST if a.width <= 32 else Image.LANCZOS
            a, b = a.resize(size, resample), b.resize(size, resample)
        columns.append((a, b))
    label = title + '   (above: before, below: after)'
    tall = max(a.height for a, _ in columns)
    width = max(sum(a.width for a, _ in columns) + 12 * (len(columns) + 1), int(FONT.getlength(label)) + 24)
    height = tall * 2 + 3 * 12 + 30
    out = Image.new('RGBA', (width, height), (245, 245, 245, 255))
    draw = ImageDraw.Draw(out)
    draw.text((12, 4), label, fill=(40, 40, 40), font=FONT)
    x = 12
    for a, b in columns:
        out.alpha_composite(a, (x, 30 + 12))
        out.alpha_composite(b, (x, 30 + 24 + tall))
        x += a.width + 12
    out.convert('RGB').save(os.path.join(OUT, name + '.jpg'), quality=82)

B = 'src/pictures/builtin/'
H = 'assets/image/hra/'
E = 'assets/image/encyklopedie/'
sheet('1-walking-boy', [('assets/image/hero-right.png', None), ('assets/image/hero-left.png', None), (H + '7B.png', None)], 1.0, 'The walking boy, and one answer he walks in')
sheet('2-buttons', [(B + f, None) for f in ['start-button.png', 'start-back-button.png', 'menu-journey-button.png',
      'menu-encyclopedia-button.png', 'end-again-button.png', 'end-menu-button.png', 'game-end-button.png']], 1.0,
      'Round buttons: lettering centred, no squash, KONEC HRY yellow, a shoe')
sheet('3-end-pictures', [(H + 'end-ok.jpg', None), (H + 'end-ko.jpg', None)], 0.5, 'End pictures: the cloud, the sun, the submerged segments')
sheet('4-pages', [(E + '1.jpg', None), (E + '6.jpg', None), (E + '10.jpg', None)], 0.45, 'Pages 1, 6 and 10')
sheet('4-pages-2-4', [(E + '2.jpg', None), (E + '4.jpg', None)], 0.45, 'Pages 2 and 4: the lower right')
sheet('5-icon', [(B + 'icon-16.png', None), (B + 'icon-24.png', None), (B + 'icon-32.png', None)], 6.0, 'The icon at 16, 24 and 32 px (shown 6x)')
sheet('6-encyclopedia-menu', [(B + 'ency-menu-background.jpg', None)], 0.6, 'Encyclopedia menu: plates aligned, one label size')
sheet('7-boards-and-menu', [(B + 'game-background.jpg', None), (B + 'start-background.jpg', None), (B + 'menu-background.jpg', None)], 0.4,
      'The game board, the start board, the main menu')
sheet('8-answers', [(H + f, None) for f in ['1B.png', '1C.png', '2C.png', '3C.png', '6B.png', '7C.png', '8B.png', '4B.png']], 0.6,
      'Answers varied by camera and time of day; the imps with round mouths')
sheet('8-clock', [(B + 'game-clock.png', None)], 1.0, 'The clock: a plate behind the glass')
print(sorted(os.listdir(OUT)))
