#!/usr/bin/env python3
"""The encyclopedia's pictures are made from the table of texts: generated again from the
table they come out byte for byte as committed, and every committed page paints its title and
its text in exactly the table's lines. (make assets renders the committed JPEGs from these
pictures, and a second run leaves them unchanged.)

Usage: pages_from_table.py SOURCE_DIR"""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'tools', 'art', 'encyclopedia')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'art'))
from common import texts  # noqa: E402

SVG = '{http://www.w3.org/2000/svg}'


def painted(page):
    """The page's heading lines and body lines, in the order they are painted."""
    root = ET.parse(os.path.join(ART, f'page-{page}.svg')).getroot()
    heading, body = [], []
    for t in root.iter(f'{SVG}text'):
        # each heading line is painted twice, its outline first
        if t.get('font-weight') == '900' and t.get('stroke'):
            heading.append(t.text)
        elif t.get('font-weight') == 'normal':
            body.append(t.text)
    return heading, body


class PagePicturesFromTheTable(unittest.TestCase):
    def test_generating_from_the_table_gives_the_committed_pictures(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, os.path.join(ART, 'generate.py')], cwd=folder, check=True,
                           env=dict(os.environ, PYTHONDONTWRITEBYTECODE='1'))
            made = sorted(os.listdir(folder))
            committed = sorted(n for n in os.listdir(ART) if n.endswith('.svg'))
            self.assertEqual(made, committed)
            for name in made:
                with open(os.path.join(folder, name), 'rb') as a, open(os.path.join(ART, name), 'rb') as b:
                    self.assertTrue(a.read() == b.read(), f'{name} is not what the table makes now')

    def test_every_page_paints_the_tables_title_and_text_lines(self):
        for page in range(1, 11):
            with self.subTest(page=page):
                heading, body = painted(page)
                self.assertEqual(heading, texts.lines(f'page.{page}.title'))
                self.assertEqual(body, texts.lines(f'page.{page}.text'))


if __name__ == '__main__':
    unittest.main()
