#!/usr/bin/env python3
"""Speaks every clip of clips.py with Festival's Czech voice into Ogg Vorbis files, each cut
to its speech and set to the loudness of the answer sounds.

  render.py [OUTDIR]   (default: assets/sound/voice; run from anywhere)
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import zlib

import clips
import festival

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
TOOLS = os.path.join(TOP, 'build-tools')
# The program plays the voice at the effects' volume, so a clip as loud as these files is
# as loud as they are when heard.
ANSWER_SOUNDS = [os.path.join(TOP, 'assets', 'sound', name) for name in ('applause.wav', 'cartoon.wav')]
# Speech keeps its hiss and its consonants at 22050 Hz; quality 2 there keeps the whole
# voice near 3.3 MB.
RATE = 22050
QUALITY = 2


def tool(name, *sources):
    """build-tools/NAME, compiled again when any source or shared header is newer."""
    path = os.path.join(TOOLS, name)
    here = os.path.join(TOP, 'tools', 'sound')
    inputs = [os.path.join(here, s) for s in sources] + [
        os.path.join(here, h) for h in os.listdir(here) if h.endswith('.h')]
    if not os.path.exists(path) or any(os.path.getmtime(i) > os.path.getmtime(path) for i in inputs):
        os.makedirs(TOOLS, exist_ok=True)
        subprocess.run(['g++', '-std=c++20', '-O2', '-Wall', '-Wextra', '-Wpedantic', '-o', path,
                        *inputs[:len(sources)], '-lebur128'], check=True)
    return path


def measure(path, *args):
    """The loudness tool's "key value" lines for a 44100 Hz WAV file, as floats."""
    out = subprocess.run([tool('loudness', 'loudness.cpp'), *args, path],
                         check=True, capture_output=True, text=True).stdout
    return {k: float(v) for k, v in (line.split() for line in out.splitlines())}


def target_loudness():
    return sum(measure(p)['integrated'] for p in ANSWER_SOUNDS) / len(ANSWER_SOUNDS)


def stem(key):
    return os.path.splitext(os.path.basename(clips.file_name(key)))[0]


def finish(raw, out_path, target, work, leveller):
    """Festival's WAV to a levelled Ogg Vorbis clip."""
    name = os.path.splitext(os.path.basename(out_path))[0]
    wide = os.path.join(work, name + '.44k.wav')
    level = os.path.join(work, name + '.level.wav')
    # No dither: its noise would differ run to run.
    subprocess.run(['sox', '-D', raw, '-r', '44100', wide, 'rate', '-v'], check=True)
    subprocess.run([leveller, '--target', f'{target:.2f}', wide, level],
                   check=True, capture_output=True)
    # A serial number from the name and no comments: the same clip comes out byte for byte.
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    subprocess.run(['oggenc', '-Q', '-q', str(QUALITY), '--resample', str(RATE), '-s', str(serial),
                    '-o', out_path, level], check=True)


def main(argv):
    out_dir = argv[0] if argv else os.path.join(TOP, clips.DIRECTORY)
    os.makedirs(out_dir, exist_ok=True)
    target = target_loudness()
    leveller = tool('voicelevel', 'voicelevel.cpp')
    items = [(stem(key), text) for key, text in clips.clips()]
    with tempfile.TemporaryDirectory() as work:
        said = festival.speak(items, work)
        for name, s in said.items():
            for w in s.warnings:
                print(f'render: {name}: festival: {w}', file=sys.stderr)
        wanted = {name + '.ogg' for name, _ in items}
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            jobs = [pool.submit(finish, os.path.join(work, name + '.wav'), os.path.join(out_dir, name + '.ogg'),
                                target, work, leveller) for name, _ in items]
            for job in jobs:
                job.result()
    for old in os.listdir(out_dir):
        if old.endswith('.ogg') and old not in wanted:
            os.remove(os.path.join(out_dir, old))
    print(f'render: {len(items)} clips written to {out_dir} at {target:.2f} LUFS; Festival: {festival.SETTINGS}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
