"""The table of texts in src/texts/texts.tsv, which the program is built from too."""
import os

TABLE = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'src', 'texts', 'texts.tsv')


def _unescape(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == '\\' and i + 1 < len(field):
            out.append('\n' if field[i + 1] == 'n' else field[i + 1])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return ''.join(out)


def load(path=TABLE):
    """{key: (shown, spoken)}, in the table's order."""
    entries = {}
    with open(path, encoding='utf-8') as f:
        for line in f.read().split('\n'):
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            shown = _unescape(fields[1])
            entries[fields[0]] = (shown, _unescape(fields[2]) if len(fields) > 2 else shown)
    return entries


_TABLE = load()


def text(key):
    return _TABLE[key][0]


def spoken(key):
    return _TABLE[key][1]


def lines(key):
    return text(key).split('\n')
