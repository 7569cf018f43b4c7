#!/usr/bin/env python3
"""Checks the voice in assets/sound/voice: that it is what render.py makes today (byte for
byte), that Festival read every word of every text as a word, and each clip as heard: its
loudness against the answer sounds, its edges, how soon it is heard and how fast it speaks.
Prints the figures, names every failed check and exits non-zero if any failed.

  check.py   (run from anywhere)
"""
import array
import os
import statistics
import subprocess
import sys
import tempfile
import unicodedata
import wave

import clips
import festival
import render

LIMIT_BYTES = 4 * 1024 * 1024
LOUDNESS_TOLERANCE = 1.5
# Syllables a second over a clip's length; the slowest bound allows 0.2 s more for a word's
# onset and release, or a clip of one short word ("Zpět") would fail for its last consonant.
SLOWEST, FASTEST, EDGE_ALLOWANCE = 2.5, 6.0, 0.2
HEARD_WITHIN = 0.100
# -40 dBFS: a consonant's onset, well above the decoder's noise.
HEARD = 0.01
EDGE = 0.002

failures = []


def fail(message):
    failures.append(message)
    print('FAIL: ' + message, file=sys.stderr)


def samples(path):
    """A 16-bit mono WAV's samples at full scale 1.0, and its rate."""
    with wave.open(path) as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(path + ': not 16-bit mono')
        data = w.readframes(w.getnframes())
    a = array.array('h', data)
    if sys.byteorder != 'little':
        a.byteswap()
    return [x / 32768.0 for x in a], w.getframerate()


def decoded(clip, work):
    """The clip decoded, and at 44100 Hz for the loudness tool."""
    name = os.path.splitext(os.path.basename(clip))[0]
    raw = os.path.join(work, name + '.wav')
    wide = os.path.join(work, name + '.44k.wav')
    subprocess.run(['oggdec', '-Q', '-o', raw, clip], check=True)
    subprocess.run(['sox', '-D', raw, '-r', '44100', wide, 'rate', '-v'], check=True)
    return raw, wide


def words_of(text):
    """The words a reader sees in a text, as Festival should make them."""
    out, word = [], []
    for c in text + ' ':
        if unicodedata.category(c)[0] == 'L':
            word.append(c)
        elif word:
            out.append(''.join(word))
            word = []
    return out


# Words a letter-to-sound rule might get wrong, as Czech says them: names and loans, and
# every diacritic (read as UTF-8 they would be letters of another alphabet).
PHONES = {
    'hvězdárně': 'h v j e z d a: r n~ e',
    'měděným': 'm n~ e d~ e n i: m',
    'tři': 't r~* i',
    'muchomůrce': 'm u ch o m u: r c e',
    'úzké': 'u: s k e:',
    'žebra': 'z~ e b r a',
    'stehně': 's t e h n~ e',
    'jupiter': 'j u p i t e r',
    'neptun': 'n e p t u n',
    'adršpachu': 'a d r s~ p a ch u',
    'iglú': 'i g l u:',
    'kosmonaut': 'k o s m o n a u t',
    'skafandr': 's k a f a n d r',
    'dvojitý': 'd v o j i t i:',
    'oceány': 'o c e j a: n i',
    'čtvrtá': 'c~ t v r t a:',
    'encyklopedie': 'e n c i k l o p e d~ i j e',
    'jedenadvacet': 'j e d e n a d v a c e t',
}


def check_reading(items):
    """Every word spoken as itself: none spelled out as letters, none left unknown."""
    said = festival.speak(items)
    spelled = unknown = 0
    phones_of = {}
    for name, text in items:
        s = said[name]
        got = [w.lower() for w, pos, phones in s.words if pos != 'punc']
        if got != [w.lower() for w in words_of(text)]:
            fail(f'{name}: Festival read the words {got}, the text has {words_of(text)}')
        for word, pos, phones in s.words:
            phones_of.setdefault(word.lower(), ' '.join(phones))
            if pos == 'sym':
                spelled += 1
                fail(f'{name}: "{word}" is spelled out as letters')
            if not phones and pos != 'punc':
                unknown += 1
                fail(f'{name}: "{word}" has no phones')
        for w in s.warnings:
            print(f'check-voice: {name}: Festival: {w}')
    for word, expected in PHONES.items():
        if word not in phones_of:
            fail(f'"{word}" is in no text any more: choose another word to listen for')
        elif phones_of[word] != expected:
            fail(f'"{word}" is spoken as {phones_of[word]}, not {expected}')
    count = sum(len(s.words) for s in said.values())
    print(f'check-voice: Festival read {count} words of {len(items)} texts, '
          f'{spelled} spelled out, {unknown} without phones, '
          f'{sum(len(s.warnings) for s in said.values())} warnings')


def main():
    os.chdir(render.TOP)
    items = [(render.stem(key), text) for key, text in clips.clips()]
    directory = clips.DIRECTORY
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, 'fresh')
        subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), 'render.py'), fresh],
                       check=True, capture_output=True)
        on_disk = sorted(os.listdir(directory))
        expected = sorted(name + '.ogg' for name, _ in items)
        if on_disk != expected:
            fail(f'{directory} holds {sorted(set(on_disk) - set(expected))} beyond the clips '
                 f'and lacks {sorted(set(expected) - set(on_disk))}')
        check_reading(items)

        target = render.target_loudness()
        references = {os.path.basename(a): render.measure(a)['integrated'] for a in render.ANSWER_SOUNDS}
        loudness, rates, leads, total = [], [], [], 0
        for key, text in clips.clips():
            clip, name = clips.file_name(key), render.stem(key)
            if not os.path.exists(clip):
                continue
            total += os.path.getsize(clip)
            with open(clip, 'rb') as a, open(os.path.join(fresh, name + '.ogg'), 'rb') as b:
                if a.read() != b.read():
                    fail(f'{clip} differs from a fresh rendering: run tools/sound/voice/render.py')
            raw, wide = decoded(clip, work)
            level = render.measure(wide)['integrated']
            loudness.append(level)
            for answer, reference in references.items():
                if abs(level - reference) > LOUDNESS_TOLERANCE:
                    fail(f'{clip}: {level:.2f} LUFS, {answer} {reference:.2f} LUFS')
            s, rate = samples(raw)
            if abs(s[0]) > EDGE or abs(s[-1]) > EDGE:
                fail(f'{clip}: starts at {s[0]:.4f}, ends at {s[-1]:.4f}, not at zero')
            first = next((i for i, x in enumerate(s) if abs(x) >= HEARD), len(s))
            leads.append(first / rate)
            if first / rate > HEARD_WITHIN:
                fail(f'{clip}: first heard {first / rate * 1000:.0f} ms after its start')
            seconds = len(s) / rate
            syllables = clips.syllables(text)
            rates.append((syllables / seconds, name))
            if not syllables / FASTEST <= seconds <= syllables / SLOWEST + EDGE_ALLOWANCE:
                fail(f'{clip}: {syllables} syllables in {seconds:.2f} s')
    if total > LIMIT_BYTES:
        fail(f'the voice takes {total} bytes, more than {LIMIT_BYTES}')
    if loudness:
        print(f'check-voice: {len(loudness)} clips, {total} bytes; integrated loudness '
              f'{min(loudness):.2f} / {statistics.median(loudness):.2f} / {max(loudness):.2f} LUFS '
              f'(min / median / max), the answer sounds {target:.2f}')
        print(f'check-voice: first heard after {min(leads) * 1000:.0f} to {max(leads) * 1000:.0f} ms')
        rates.sort()
        print(f'check-voice: syllables a second {rates[0][0]:.2f} ({rates[0][1]}) / '
              f'{statistics.median(r for r, _ in rates):.2f} / {rates[-1][0]:.2f} ({rates[-1][1]})')
    if failures:
        print(f'check-voice: {len(failures)} failed', file=sys.stderr)
        return 1
    print('check-voice: the voice passes')
    return 0


if __name__ == '__main__':
    sys.exit(main())
