#!/usr/bin/env python3
"""The voice's clips: which rows of the text table are spoken, as what, into which file.

For a table key K the clip is assets/sound/voice/<K with every '.' replaced by '-'>.ogg,
spoken from K's spoken form. Two clips join rows: `start` reads start.1 ... start.5 as one
text, and `page.N` reads page N's title and then its text.

  clips.py [--list [FILE]]   writes one clip a line, to FILE or standard output:
                             key, file, syllables, spoken text (tab-separated)
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'art'))
from common import texts  # noqa: E402

DIRECTORY = os.path.join('assets', 'sound', 'voice')

# Rows spoken one clip each; every other row is either joined into a clip below or silent.
_ALONE = re.compile(r'(chapter|time|topic|button|place)\..+|end\.(lost|timeout|won)|picture\.(10|[1-9])[ABC]')
_START = re.compile(r'start\.\d+')
_PAGE = re.compile(r'page\.(\d+)\.title')


def file_name(key):
    """The clip's path under the source tree, by the rule the program uses too."""
    return os.path.join(DIRECTORY, key.replace('.', '-') + '.ogg')


def _flat(text):
    return ' '.join(text.split())


def clips(table=None):
    """[(key, spoken text)] in the table's order; a joined clip stands where its first row is."""
    table = texts.load() if table is None else table
    out = []
    for key, (_, spoken) in table.items():
        if _ALONE.fullmatch(key):
            out.append((key, _flat(spoken)))
        elif key == 'start.1':
            rows = sorted((k for k in table if _START.fullmatch(k)), key=lambda k: int(k.split('.')[1]))
            out.append(('start', _flat(' '.join(table[k][1] for k in rows))))
        elif _PAGE.fullmatch(key):
            page = key.rsplit('.', 1)[0]
            out.append((page, _flat(table[key][1] + ' ' + table[page + '.text'][1])))
    return out


_VOWELS = 'aáeéěiíoóuúůyý'
_WORD = re.compile(r'[^\W\d_]+')


def syllables(text):
    """Czech syllables: each group of vowels, and each r or l with no vowel beside it."""
    count = 0
    for word in _WORD.findall(text.lower()):
        count += len(re.findall(f'[{_VOWELS}]+', word))
        for i, c in enumerate(word):
            if c in 'rl':
                before = word[i - 1] if i > 0 else ''
                after = word[i + 1] if i + 1 < len(word) else ''
                # Between consonants (vlk, čtvrtá) or after one at a word's end (vítr).
                if before and before not in _VOWELS and (not after or after not in _VOWELS):
                    count += 1
    return count


def main(argv):
    if argv[:1] not in ([], ['--list']) or len(argv) > 2:
        print('usage: clips.py [--list [FILE]]', file=sys.stderr)
        return 2
    lines = ''.join(f'{key}\t{file_name(key)}\t{syllables(spoken)}\t{spoken}\n' for key, spoken in clips())
    if len(argv) == 2:
        with open(argv[1], 'w', encoding='utf-8') as f:
            f.write(lines)
    else:
        sys.stdout.write(lines)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
