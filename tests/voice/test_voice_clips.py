"""Which texts the voice speaks, into which files, and that the time of a win reads as
Czech says it. Reads the table of texts and the clip list; needs no Festival."""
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


# Czech, independently of the table: the numbers as counted after "za", where one and two
# take the feminine accusative of minuta and sekunda.
UNITS = ['nula', 'jednu', 'dvě', 'tři', 'čtyři', 'pět', 'šest', 'sedm', 'osm', 'devět', 'deset',
         'jedenáct', 'dvanáct', 'třináct', 'čtrnáct', 'patnáct', 'šestnáct', 'sedmnáct', 'osmnáct',
         'devatenáct']
TENS = {2: 'dvacet', 3: 'třicet', 4: 'čtyřicet', 5: 'padesát'}
INVERTED = ['', 'jedena', 'dvaa', 'třia', 'čtyřia', 'pěta', 'šesta', 'sedma', 'osma', 'devěta']


def counted(n, one, few, many):
    if n < 20:
        number = UNITS[n]
    elif n % 10 == 0:
        number = TENS[n // 10]
    else:
        number = INVERTED[n % 10] + TENS[n // 10]
    noun = one if n == 1 else few if 2 <= n <= 4 else many
    return f'{number} {noun}'


def czech_time(seconds):
    m, s = divmod(seconds, 60)
    parts = []
    if m:
        parts.append(counted(m, 'minutu', 'minuty', 'minut'))
    if s or not m:
        parts.append(counted(s, 'sekundu', 'sekundy', 'sekund'))
    return ' a '.join(parts)


def played(seconds):
    """The clips the end screen plays after a win, as the program picks them."""
    m, s = divmod(seconds, 60)
    keys = ['end.won']
    if m:
        keys.append(f'time.minutes{"-and" if s else ""}.{m}')
    if s or not m:
        keys.append(f'time.seconds.{s}')
    return keys


class WinTime(unittest.TestCase):
    def test_every_time_a_journey_can_take_reads_in_czech_after_za(self):
        spoken = dict(clips.clips())
        for seconds in range(0, 3 * 60 + 3):
            with self.subTest(time=f'{seconds // 60}:{seconds % 60:02d}'):
                words = ' '.join(spoken[k] for k in played(seconds))
                self.assertEqual(words, 'Gratuluji, zvládnul jsi to za ' + czech_time(seconds))

    def test_the_grammar_itself_gives_the_known_forms(self):
        for seconds, words in [(0, 'nula sekund'), (9, 'devět sekund'), (21, 'jedenadvacet sekund'),
                               (60, 'jednu minutu'), (65, 'jednu minutu a pět sekund'),
                               (75, 'jednu minutu a patnáct sekund'), (121, 'dvě minuty a jednu sekundu'),
                               (125, 'dvě minuty a pět sekund'), (154, 'dvě minuty a čtyřiatřicet sekund'),
                               (181, 'tři minuty a jednu sekundu'), (182, 'tři minuty a dvě sekundy')]:
            with self.subTest(seconds=seconds):
                self.assertEqual(czech_time(seconds), words)


if __name__ == '__main__':
    unittest.main()
