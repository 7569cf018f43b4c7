"""Advance widths of the Lato faces, read from the font files of the project's font
package, so lettering can be sized to the shape it has to fill."""
import struct

FONT_DIR = '/usr/share/fonts/truetype/lato'


class Font:
    """Advance widths of one TrueType face, read from its cmap and hmtx tables."""

    def __init__(self, path):
        with open(path, 'rb') as f:
            data = f.read()
        count = struct.unpack('>H', data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = (offset, length)
        head = tables['head'][0]
        self.units = struct.unpack('>H', data[head + 18:head + 20])[0]
        hhea = tables['hhea'][0]
        metrics = struct.unpack('>H', data[hhea + 34:hhea + 36])[0]
        hmtx = tables['hmtx'][0]
        self.advances = [struct.unpack('>H', data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.glyphs = self._cmap(data, tables['cmap'][0])

    @staticmethod
    def _cmap(data, base):
        count = struct.unpack('>H', data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack('>HHI', data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if platform == 3 and encoding in (1, 10) and struct.unpack('>H', data[sub:sub + 2])[0] == 4:
                return Font._format4(data, sub)
        raise ValueError('no Unicode cmap of format 4')

    @staticmethod
    def _format4(data, sub):
        segs = struct.unpack('>H', data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(f'>{segs}H', data[sub + 14:sub + 14 + 2 * segs])
        starts_at = sub + 16 + 2 * segs
        starts = struct.unpack(f'>{segs}H', data[starts_at:starts_at + 2 * segs])
        deltas = struct.unpack(f'>{segs}h', data[starts_at + 2 * segs:starts_at + 4 * segs])
        ranges_at = starts_at + 4 * segs
        ranges = struct.unpack(f'>{segs}H', data[ranges_at:ranges_at + 2 * segs])
        glyphs = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack('>H', data[at:at + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                glyphs[code] = glyph
        return glyphs

    def width(self, text, size):
        total = 0
        for ch in text:
            glyph = self.glyphs.get(ord(ch), 0)
            total += self.advances[min(glyph, len(self.advances) - 1)]
        return total * size / self.units


REGULAR = Font(f'{FONT_DIR}/Lato-Regular.ttf')
BLACK = Font(f'{FONT_DIR}/Lato-Black.ttf')
