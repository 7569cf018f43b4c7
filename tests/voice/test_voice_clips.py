"""Which texts the voice speaks, into which files, and how its syllables are counted.
Reads the table of texts and the clip list; needs no Festival."""
import os
import sys
import tempfile
import unittest

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.path.insert(0, os.path.join(TOP, 'tools', 'sound', 'voice'))
sys.path.insert(0, os.path.join(TOP, 'tools', 'art'))
import clips  # noqa: E402
from common import texts  # noqa: E402


def table_of(rows):
    """A table of texts from (key, shown[, spoken]) rows, read as the real one is."""
    with tempfile.NamedTemporaryFile('w', suffix='.tsv', encoding='utf-8', delete=False) as f:
        f.write('# a small table\n')
        for row in rows:
            f.write('\t'.join(row) + '\n')
    try:
        return texts.load(f.name)
    finally:
        os.remove(f.name)


class ClipList(unittest.TestCase):
    def test_joined_rows_make_one_clip_and_parts_have_none(self):
        table = table_of([
            ('chapter.1', '4. kapitola', 'Čtvrtá kapitola.'),
            ('start.1', 'Po rozkliknutí se ti objeví'),
            ('start.2', '3 obrázky – klikni', 'tři obrázky, klikni'),
            ('end.heading', 'Tvé putování'),
            ('end.won', 'gratuluji, zvládnul jsi to za ', 'Gratuluji, zvládnul jsi to za'),
            ('page.1.title', 'CO JE\\nMAJÁK?', 'Co je maják?'),
            ('page.1.text', 'Maják je vysoká\\nvěž.'),
            ('button.menu.journey', 'Tvé putování'),
            ('picture.1A', 'balón nad městem'),
            ('picture.end-ok', 'veselý had'),
            ('picture.page.1', 'maják na skále'),
        ])
        self.assertEqual(clips.clips(table), [
            ('chapter.1', 'Čtvrtá kapitola.'),
            ('start', 'Po rozkliknutí se ti objeví tři obrázky, klikni'),
            ('end.won', 'Gratuluji, zvládnul jsi to za'),
            ('page.1', 'Co je maják? Maják je vysoká věž.'),
            ('button.menu.journey', 'Tvé putování'),
            ('picture.1A', 'balón nad městem'),
        ])

    def test_a_key_names_its_file_with_dashes_for_dots(self):
        for key, path in [('chapter.10', 'chapter-10.ogg'), ('time.minutes-and.2', 'time-minutes-and-2.ogg'),
                          ('button.menu.journey', 'button-menu-journey.ogg'), ('page.7', 'page-7.ogg'),
                          ('start', 'start.ogg'), ('picture.10C', 'picture-10C.ogg')]:
            self.assertEqual(clips.file_name(key), os.path.join('assets', 'sound', 'voice', path))

    def test_every_text_a_child_hears_has_one_clip_in_the_voices_encoding(self):
        keys = [key for key, _ in clips.clips()]
        expected = (['start'] + [f'chapter.{n}' for n in range(1, 11)] + [f'topic.{n}' for n in range(1, 11)]
                    + [f'page.{n}' for n in range(1, 11)] + [f'place.{n}' for n in range(1, 4)]
                    + [f'picture.{n}{p}' for n in range(1, 11) for p in 'ABC']
                    + ['end.lost', 'end.timeout', 'end.won']
                    + [f'time.minutes{a}.{m}' for a in ('', '-and') for m in range(1, 4)]
                    + [f'time.seconds.{s}' for s in range(60)]
                    + [k for k in texts.load() if k.startswith('button.')])
        self.assertCountEqual(keys, expected)
        self.assertEqual(len({clips.file_name(k) for k in keys}), len(keys))
        for key, spoken in clips.clips():
            with self.subTest(key=key):
                spoken.encode('iso-8859-2')
                self.assertNotIn('  ', spoken)
                self.assertEqual(spoken, spoken.strip())


class Syllables(unittest.TestCase):
    def test_counts_vowel_groups_and_syllabic_r_and_l(self):
        for text, count in [('Start', 1), ('Zpět', 1), ('Čtvrtá kapitola.', 6), ('Baloun', 2),
                            ('vlk a krk', 3), ('Skafandr', 3), ('vítr', 2), ('prstence', 3),
                            ('k hvězdárně', 3), ('iglú', 2), ('Adršpachu', 4), ('kostra', 2),
                            ('dvě stě šest', 3), ('', 0)]:
            with self.subTest(text=text):
                self.assertEqual(clips.syllables(text), count)


if __name__ == '__main__':
    unittest.main()
