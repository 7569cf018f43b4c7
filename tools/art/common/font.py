"""Metrics of the Lato faces, read with fontTools from the font files of the project's font
package, with the pair kerning the renderer's shaper applies, so lettering measures as it is
drawn and can be sized to the shape it has to fill and centred on its ink."""
import logging

from fontTools.ttLib import TTFont

logging.getLogger('fontTools').setLevel(logging.ERROR)   # Lato's old head date warns on every load

FONT_DIR = '/usr/share/fonts/truetype/lato'


class Font:
    """One TrueType face: advances, glyph ink boxes and kerning of its GPOS 'kern' feature."""

    def __init__(self, path):
        font = TTFont(path)
        self.units = font['head'].unitsPerEm
        self.cmap = font.getBestCmap()
        self.cap = font['OS/2'].sCapHeight / self.units   # of the font size
        self.advances = {name: advance for name, (advance, _) in font['hmtx'].metrics.items()}
        glyf = font['glyf']
        self.boxes = {}
        for name in font.getGlyphOrder():
            glyph = glyf[name]
            if glyph.numberOfContours:
                glyph.recalcBounds(glyf)
                self.boxes[name] = (glyph.xMin, glyph.xMax, glyph.yMax)
        self.lookups = self._kern_lookups(font['GPOS'].table)
        self.pairs = {}

    @staticmethod
    def _kern_lookups(gpos):
        """The pair-adjustment subtables of the 'kern' feature, one list per lookup, in order."""
        indices = sorted({i for record in gpos.FeatureList.FeatureRecord if record.FeatureTag == 'kern'
                          for i in record.Feature.LookupListIndex})
        lookups = []
        for i in indices:
            lookup = gpos.LookupList.Lookup[i]
            subtables = [s.ExtSubTable if lookup.LookupType == 9 else s for s in lookup.SubTable]
            lookups.append([s for s in subtables if s.LookupType == 2])
        return lookups

    @staticmethod
    def _pair(subtable, first, second):
        """The first glyph's advance change before second, or None where the subtable does not
        apply, so the next subtable of the lookup is tried, as a shaper does."""
        if first not in subtable.Coverage.glyphs:
            return None
        if subtable.Format == 1:
            pairs = subtable.PairSet[subtable.Coverage.glyphs.index(first)].PairValueRecord
            for record in pairs:
                if record.SecondGlyph == second:
                    return getattr(record.Value1, 'XAdvance', 0) if record.Value1 else 0
            return None
        class1 = subtable.ClassDef1.classDefs.get(first, 0)
        class2 = subtable.ClassDef2.classDefs.get(second, 0)
        value = subtable.Class1Record[class1].Class2Record[class2].Value1
        return getattr(value, 'XAdvance', 0) if value else 0

    def kerning(self, first, second):
        """Font units added to the advance of glyph first when glyph second follows it."""
        if (first, second) not in self.pairs:
            self.pairs[first, second] = self._kerning(first, second)
        return self.pairs[first, second]

    def _kerning(self, first, second):
        total = 0
        for subtables in self.lookups:
            for subtable in subtables:
                value = self._pair(subtable, first, second)
                if value is not None:
                    total += value
                    break
        return total

    def _glyphs(self, text):
        return [self.cmap.get(ord(ch), '.notdef') for ch in text]

    def _pens(self, glyphs):
        """The pen position of each glyph in font units, and the pen after the last."""
        pens, pen = [], 0
        for i, name in enumerate(glyphs):
            pens.append(pen)
            pen += self.advances[name]
            if i + 1 < len(glyphs):
                pen += self.kerning(name, glyphs[i + 1])
        return pens, pen

    def width(self, text, size):
        """The advance of text at size, kerned."""
        return self._pens(self._glyphs(text))[1] * size / self.units

    def ink(self, text, size):
        """Left and right edges of text's inked outlines at size, from the pen's start."""
        glyphs = self._glyphs(text)
        pens, _ = self._pens(glyphs)
        edges = [(pen + self.boxes[name][0], pen + self.boxes[name][1])
                 for name, pen in zip(glyphs, pens) if name in self.boxes]
        if not edges:
            return 0.0, 0.0
        return (min(e[0] for e in edges) * size / self.units,
                max(e[1] for e in edges) * size / self.units)

    def top(self, text):
        """The height of text's highest ink above the baseline, of the font size."""
        return max((self.boxes[name][2] for name in self._glyphs(text) if name in self.boxes),
                   default=0) / self.units


REGULAR = Font(f'{FONT_DIR}/Lato-Regular.ttf')
BLACK = Font(f'{FONT_DIR}/Lato-Black.ttf')
