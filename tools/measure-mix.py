#!/usr/bin/env python3
"""Measures the mix as the program plays it: the built program in a private X server plays
into a private PulseAudio null sink, whose monitor is recorded while a person's clicks play
the music alone for a whole turn, then (music off) a won and a lost journey, then (music on
again) a won journey. Every sound's EBU R128 loudness is measured in the recording, after
the players' volumes, and printed as a Markdown table with the relations the mix keeps; the
music's first loop point is searched for digital silence.

Usage: tools/measure-mix.py [BUILD]   (default: build; needs build-tools/loudness, which
make-sounds.sh builds). Takes about seven minutes; keeps the recording and its events, which
tools/measure-mix.py --analyse FOLDER measures again. Exits non-zero when a relation fails.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
import wave

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e"))

import pulse  # noqa: E402
import screens  # noqa: E402
from harness import LagunovTestCase  # noqa: E402

RATE = pulse.RATE
MUSIC = os.path.join(TOP, "assets", "sound", "Korvo_-_Flowers_for_the_Loved.mp3")
# Answers are spaced so that each sound ends before the next begins and none meets a tick
# (every 15 s from the start of the journey): seconds after the game screen shows.
WON_ANSWERS = [1, 4, 7, 10, 16.5, 19.5, 22.5, 25.5, 31.5, 34.5]
LOST_ANSWERS = [1, 2.5, 4, 5.5, 7, 8.5]
# Samples at or below this are the mixer's silence; a gap this long ends a sound.
QUIET = 2
GAP = 0.15
results = {}


def loudness(path, start, end):
    out = subprocess.run([os.path.join(TOP, "build-tools", "loudness"), "--from", f"{start:.3f}",
                          "--to", f"{end:.3f}", path], capture_output=True, text=True, check=True).stdout
    return {key: float(value) for key, value in (line.split() for line in out.splitlines())}


def islands(path, start, end):
    """(first, last) second of every stretch of sound between start and end."""
    samples, channels = pulse.read_wav(path)
    found, begin, last = [], None, None
    gap = int(GAP * RATE)
    for frame in range(int(start * RATE), min(int(end * RATE), len(samples) // channels)):
        loud = any(abs(samples[frame * channels + c]) > QUIET for c in range(channels))
        if loud:
            if begin is None:
                begin = frame
            last = frame
        elif begin is not None and frame - last > gap:
            found.append((begin / RATE, last / RATE))
            begin = None
    if begin is not None:
        found.append((begin / RATE, last / RATE))
    return found


class Mix(LagunovTestCase):
    def setUp(self):
        self.server = pulse.PulseServer()
        self.addCleanup(self.server.stop)
        self.path = os.path.join(tempfile.mkdtemp(prefix="lagunov-mix-"), "heard.wav")
        self.recording = self.server.record(self.path)
        self.addCleanup(self.recording.stop)
        self.started = time.monotonic()
        super().setUp()

    def program_env(self):
        # A buffer in the server as large as the loop test's, so that a busy machine does not
        # make the server fill in silence of its own.
        return self.server.env({"PULSE_LATENCY_MSEC": "250"})

    def now(self):
        return time.monotonic() - self.started

    def switch(self, item):
        self.click_menu_bar(0)
        self.choose_from_popup(item)

    def journey(self, answers, correct, events):
        """Plays one journey from the start screen, answering at the given times; notes in
        events when each effect should begin."""
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        shown = self.now()
        for chapter, at in enumerate(answers, 1):
            time.sleep(max(0.0, shown + at - self.now()))
            right = screens.CORRECT_ANSWERS[chapter - 1]
            self.click(screens.GAME_ANSWERS[(right if correct else (2 if right == 1 else 1)) - 1])
            last = chapter == len(answers)
            events.append((self.now(), ("fanfare" if correct else "horror") if last else
                           ("applause" if correct else "cartoon")))
            if not last:
                self.wait_for(self.looks.game(chapter + 1))
        for tick in range(15, int(answers[-1]) + 1, 15):
            events.append((shown + tick, "household"))
        self.wait_for(self.looks.end(won=correct))
        time.sleep(4.5)  # the end sound plays out

    def test_mix(self):
        self.wait_for(self.looks.menu())
        music_from = self.now()
        turn = turn_frames()
        time.sleep(turn / RATE + 4)
        music_to = self.now()
        self.switch(0)  # music off
        time.sleep(1)

        events = []
        self.click(screens.MENU_JOURNEY)
        self.journey(WON_ANSWERS, True, events)
        self.click(screens.END_AGAIN)
        self.journey(LOST_ANSWERS, False, events)
        alone_to = self.now()

        self.switch(0)  # music on, from its beginning
        together = []
        self.click(screens.END_AGAIN)
        together_from = self.now()
        self.journey(WON_ANSWERS, True, together)
        together_to = self.now()
        self.recording.stop()
        results.update(path=self.path, turn=turn, events=sorted(events), together=sorted(together),
                       music=(music_from, music_to), alone=(music_to + 0.5, alone_to),
                       mixed=(together_from, together_to))


def offset(events, sounds):
    """How much earlier the recording hears a sound than the clicks' clock says: the shift
    that lines up the most sounds with their events (parec's first samples come a little
    after it connects, and the program's output has its own latency)."""
    best = (0, 0.0, 0.0)
    for at, _ in events:
        for first, _ in sounds:
            shift = first - at
            errors = [min(abs(s[0] - (e + shift)) for s in sounds) for e, _ in events]
            hits = [err for err in errors if err < 0.25]
            score = (len(hits), -sum(hits))
            if score > best[:2]:
                best = (*score, shift)
    return best[2]


def turn_frames():
    """The frames of one turn of the music, as a gapless decoder gives them back."""
    with tempfile.TemporaryDirectory() as folder:
        decoded = os.path.join(folder, "music.wav")
        subprocess.run(["lame", "--quiet", "--decode", MUSIC, decoded], check=True)
        with wave.open(decoded) as w:
            return w.getnframes()


def loop_gap(path, turn):
    """Frames of digital silence within half a second of the music's first loop point, and
    the silences elsewhere in its first turn, which are the server's: the music starts with
    the recording's first sound."""
    samples, channels = pulse.read_wav(path)
    frames = len(samples) // channels
    first = next(f for f in range(frames) if any(samples[f * channels + c] for c in range(channels)))
    end = min(frames, first + turn + RATE // 2)
    runs = [(start + first, length) for start, length in
            pulse.silent_runs(samples[first * channels:end * channels], channels, at_least=2)]
    loop = first + turn
    at_loop = sum(length for start, length in runs if abs(start - loop) < RATE // 2)
    return loop / RATE, at_loop, len(runs) - sum(1 for start, _ in runs if abs(start - loop) < RATE // 2)


def analyse():
    path = results["path"]
    music_from, music_to = results["music"]
    alone_from, alone_to = results["alone"]
    sounds = islands(path, alone_from - 5, alone_to)
    shift = offset(results["events"], sounds)
    music_from, music_to = max(0.0, music_from + shift), music_to + shift - 1
    music = loudness(path, music_from, music_to)
    rows, unmatched = [], []
    for at, name in results["events"]:
        # A tick's time is counted from when the game screen was seen, which is late by as
        # long as it took to see it; the journey and its clock began that much earlier.
        early = 1.0 if name == "household" else 0.3
        near = [s for s in sounds if -early < s[0] - (at + shift) < 0.3]
        if not near:
            unmatched.append(f"{name} at {at:.1f} s")
            continue
        first, last = near[0]
        rows.append((name, first, loudness(path, first - 0.05, last + 0.05)))
    mixed = loudness(path, results["mixed"][0] + shift, results["mixed"][1] + shift)

    print(f"The recording runs {-shift:.2f} s behind the clicks' clock; times are the recording's.\n")
    print("| sound | heard at | integrated LUFS | momentary max LUFS | short-term max LUFS | true peak dBFS |")
    print("|---|---|---|---|---|---|")
    print(f"| music alone, one turn | {music_from:.0f}-{music_to:.0f} s | "
          f"{music['integrated']:.1f} | {music['momentary_max']:.1f} | {music['short_term_max']:.1f} "
          f"(lowest {music['short_term_min']:.1f}) | {music['true_peak_db']:.1f} |")
    for name, first, m in rows:
        print(f"| {name} | {first:.1f} s | {m['integrated']:.1f} | {m['momentary_max']:.1f} | "
              f"{m['short_term_max']:.1f} | {m['true_peak_db']:.1f} |")
    print(f"| music with a won journey | {results['mixed'][0] + shift:.0f}-{results['mixed'][1] + shift:.0f} s | "
          f"{mixed['integrated']:.1f} | {mixed['momentary_max']:.1f} | {mixed['short_term_max']:.1f} | "
          f"{mixed['true_peak_db']:.1f} |")

    def level(name):
        values = [m["integrated"] for n, _, m in rows if n == name]
        return sum(values) / len(values) if values else None

    failures = [f"no sound heard for {u}" for u in unmatched]
    answer_end = {n: level(n) for n in ("applause", "cartoon", "fanfare", "horror")}
    tick = [m["momentary_max"] for n, _, m in rows if n == "household"]
    print()
    if None in answer_end.values() or not tick:
        failures.append("not every effect was heard")
    else:
        spread = max(answer_end.values()) - min(answer_end.values())
        print(f"- answer and end sounds: {', '.join(f'{n} {v:.1f}' for n, v in answer_end.items())} "
              f"LUFS, {spread:.1f} LU from the softest to the loudest (at most 1.5)")
        print(f"- horror {answer_end['horror']:.1f} LUFS, fanfare {answer_end['fanfare']:.1f} LUFS")
        print(f"- tick {min(tick):.1f} LUFS (momentary, quietest), music's loudest 3 s {music['short_term_max']:.1f} "
              f"LUFS: {min(tick) - music['short_term_max']:.1f} LU above")
        print(f"- true peak of the music with a won journey: {mixed['true_peak_db']:.1f} dBFS")
        loop, gap, elsewhere = loop_gap(path, results["turn"])
        print(f"- the music's loop point at {loop:.2f} s: {gap} frames of digital silence within 0.5 s of it "
              f"({elsewhere} silences of the server's elsewhere in the turn)")
        if gap:
            failures.append("the music's loop has a gap")
        if spread > 1.5:
            failures.append("the answer and end sounds are more than 1.5 LU apart")
        if answer_end["horror"] > answer_end["fanfare"]:
            failures.append("the horror is louder than the fanfare")
        if min(tick) < music["short_term_max"] + 3:
            failures.append("the tick is not 3 LU above the music")
        if mixed["true_peak_db"] >= -0.1:
            failures.append("the mix clips")
    for f in failures:
        print("FAIL:", f)
    return not failures


def main():
    if sys.argv[1:2] == ["--analyse"]:  # again, from a recording kept by an earlier run
        with open(os.path.join(sys.argv[2], "events.json")) as saved:
            results.update(json.load(saved))
        sys.exit(0 if analyse() else 1)
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    os.environ.setdefault("LAGUNOV_PROGRAM", os.path.join(TOP, build, "lagunov"))
    if not pulse.available():
        sys.exit("measure-mix: pulseaudio and pulseaudio-utils are not installed")
    outcome = unittest.TextTestRunner(verbosity=0).run(unittest.defaultTestLoader.loadTestsFromTestCase(Mix))
    if not outcome.wasSuccessful() or "path" not in results:
        sys.exit(1)
    print(f"recording: {results['path']}")
    with open(os.path.join(os.path.dirname(results["path"]), "events.json"), "w") as saved:
        json.dump(results, saved)
    print()
    sys.exit(0 if analyse() else 1)


if __name__ == "__main__":
    main()
