"""The music heard through a real sound server across its loop points: the real program plays
into a private PulseAudio null sink, whose monitor is recorded. The piece is swapped in the
asset copy for a one-second one whose loudness rises from start to end, so every loop point
shows in the recording as a step down; there the next round must follow the last sample of the
one before: no digital silence between them, and the sine running on in phase, so that no
sample is lost or added either.

A sound server can fall behind on a busy machine and fill in silence of its own (an underrun),
which the program cannot prevent. The program's stream is given a large buffer in the server,
which makes that rare, and silence away from a loop point is the server's and is only reported.
A piece with a seam of its own is played too, and must be heard as seamed."""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import wave

import pulse
from harness import LagunovTestCase

MUSIC = os.path.join("sound", "Korvo_-_Flowers_for_the_Loved.mp3")
RATE = 44100
# 441 Hz fits a whole number of periods into the second, so the waveform itself joins up.
PERIOD = 100
SECONDS = 1.0
LISTEN_S = 6.0
# How much of the program's sound the server holds, and how much it gathers for the recorder:
# a stall of the program's audio thread or of parec shorter than this leaves no hole.
PROGRAM_LATENCY_MS = 250
RECORD_LATENCY_MS = 100
# Frames fitted on either side of a loop point to read the sine's phase, and left out next to
# it, where the loudness steps.
FIT = 400
MARGIN = 2 * PERIOD
# A frame lost or added at a loop point turns the phase by 3.6 degrees.
PHASE_TOLERANCE = 2 * math.pi * 1.5 / PERIOD


def write_rising_piece(folder, mp3, seam=0):
    """The one-second piece; with `seam`, that many silent frames follow it, a gap that the
    piece itself carries to every loop point."""
    frames = int(RATE * SECONDS)
    samples = array.array("h")
    for n in range(frames + seam):
        level = 0.2 + 0.4 * n / frames
        value = 0 if n >= frames else int(32767 * level * math.sin(2 * math.pi * n / PERIOD))
        samples.extend((value, value))
    source = os.path.join(folder, "piece.wav")
    with wave.open(source, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
    subprocess.run(["lame", "--quiet", "-b", "192", source, mp3], check=True)


def peaks(samples, channels):
    """The loudest left-channel sample of each PERIOD frames."""
    return [max(abs(samples[f * channels]) for f in range(start, min(start + PERIOD, len(samples) // channels)))
            for start in range(0, len(samples) // channels, PERIOD)]


def loop_points(window_peaks):
    """Frames where the piece starts again: the next audible window after a loud one is soft."""
    top = max(window_peaks)
    points, i = [], 1
    while i < len(window_peaks):
        if window_peaks[i - 1] > 0.8 * top:
            j = i
            while j < len(window_peaks) and j < i + 30 and window_peaks[j] < 0.05 * top:
                j += 1
            if j < len(window_peaks) and 0.05 * top <= window_peaks[j] < 0.55 * top:
                points.append(i * PERIOD)
                i = j
        i += 1
    return points


def phase(samples, channels, first, last):
    """The phase of the 441 Hz sine over frames first..last of the left channel, by least
    squares, counted from frame 0."""
    s = c = ss = cc = sc = 0.0
    for f in range(first, last):
        angle = 2 * math.pi * f / PERIOD
        x = samples[f * channels]
        sn, cs = math.sin(angle), math.cos(angle)
        s += x * sn
        c += x * cs
        ss += sn * sn
        cc += cs * cs
        sc += sn * cs
    det = ss * cc - sc * sc
    a = (s * cc - c * sc) / det
    b = (c * ss - s * sc) / det
    return math.atan2(b, a)


def hear(samples, channels):
    """The loop points, the seams at them as (frame, what), and the server's silences
    elsewhere as (first frame, frames)."""
    points = loop_points(peaks(samples, channels))
    silences = pulse.silent_runs(samples, channels, at_least=2)
    frames = len(samples) // channels
    seams, elsewhere = [], []
    for start, length in silences:
        if any(p - MARGIN <= start + length and start <= p + MARGIN for p in points):
            seams.append((start, f"{length} frames of silence"))
        else:
            elsewhere.append((start, length))
    for p in points:
        before, after = (p - MARGIN - FIT, p - MARGIN), (p + MARGIN, p + MARGIN + FIT)
        if before[0] < 0 or after[1] > frames:
            continue
        # A silence of the server's inside the fitted stretch moves the phase on its own.
        if any(start < after[1] and start + length > before[0] for start, length in elsewhere):
            continue
        turn = phase(samples, channels, *after) - phase(samples, channels, *before)
        turn = (turn + math.pi) % (2 * math.pi) - math.pi
        if abs(turn) > PHASE_TOLERANCE:
            seams.append((p, f"the sine jumps by {abs(turn) * PERIOD / (2 * math.pi):.1f} frames"))
    return points, seams, elsewhere


@unittest.skipUnless(pulse.available() and shutil.which("lame"), "needs pulseaudio, pulseaudio-utils and lame")
class ThroughASoundServer(LagunovTestCase):
    """Plays the piece that `seam` describes and records what the server hears."""

    seam = 0

    def prepare_assets(self, folder):
        work = tempfile.mkdtemp(prefix="lagunov-piece-")
        self.addCleanup(shutil.rmtree, work, True)
        write_rising_piece(work, os.path.join(folder, MUSIC), self.seam)
        self.server = pulse.PulseServer()
        self.addCleanup(self.server.stop)
        self.recording_path = os.path.join(work, "heard.wav")
        self.recording = self.server.record(self.recording_path, RECORD_LATENCY_MS)
        self.addCleanup(self.recording.stop)

    def program_env(self):
        return self.server.env({"PULSE_LATENCY_MSEC": str(PROGRAM_LATENCY_MS)})

    def listen(self):
        time.sleep(LISTEN_S)
        self.recording.stop()
        points, seams, elsewhere = hear(*pulse.read_wav(self.recording_path))
        if elsewhere:
            print(f"the server filled in silence (first frame, frames): {elsewhere}", file=sys.stderr)
        self.assertGreaterEqual(len(points), 2, f"loop points heard: {points}")
        return points, seams


class MusicLoopThroughASoundServer(ThroughASoundServer):
    def test_each_round_follows_the_last_sample_of_the_one_before(self):
        points, seams = self.listen()
        self.assertEqual(seams, [], f"seams (frame, what) at the loop points {points}")


class SeamedPieceThroughASoundServer(ThroughASoundServer):
    """The check above, shown to catch a seam: 3 ms of silence after the piece."""

    seam = 130

    def test_is_heard_with_a_seam_at_every_loop_point(self):
        points, seams = self.listen()
        seamed = {p for p in points if any(abs(frame - p) <= 2 * MARGIN for frame, _ in seams)}
        self.assertGreaterEqual(len(seamed), len(points) - 1, f"seams {seams} at the loop points {points}")


if __name__ == "__main__":
    unittest.main()
