"""The music heard through a real sound server across its loop points: the real program plays
into a private PulseAudio null sink, whose monitor is recorded. The piece is swapped in the
asset copy for a one-second one whose loudness rises from start to end, so every loop point
shows in the recording as a step down; there the next round must follow the last sample of the
one before, with no digital silence between."""

import array
import os
import shutil
import subprocess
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
LISTEN_S = 3.8


def write_rising_piece(folder, mp3):
    frames = int(RATE * SECONDS)
    samples = array.array("h")
    import math
    for n in range(frames):
        level = 0.2 + 0.4 * n / frames
        value = int(32767 * level * math.sin(2 * math.pi * n / PERIOD))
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


@unittest.skipUnless(pulse.available() and shutil.which("lame"), "needs pulseaudio, pulseaudio-utils and lame")
class MusicLoopThroughASoundServer(LagunovTestCase):
    def prepare_assets(self, folder):
        work = tempfile.mkdtemp(prefix="lagunov-piece-")
        self.addCleanup(shutil.rmtree, work, True)
        write_rising_piece(work, os.path.join(folder, MUSIC))
        self.server = pulse.PulseServer()
        self.addCleanup(self.server.stop)
        self.recording_path = os.path.join(work, "heard.wav")
        self.recording = self.server.record(self.recording_path)
        self.addCleanup(self.recording.stop)

    def program_env(self):
        return self.server.env({})

    def test_each_round_follows_the_last_sample_of_the_one_before(self):
        time.sleep(LISTEN_S)
        self.recording.stop()
        samples, channels = pulse.read_wav(self.recording_path)
        points = loop_points(peaks(samples, channels))
        self.assertGreaterEqual(len(points), 2, f"loop points heard: {points}")
        # Silence elsewhere is the server's own (a client that fell behind on a busy machine).
        silences = pulse.silent_runs(samples, channels, at_least=2)
        at_seams = [(start, length) for start, length in silences
                    if any(p - 2 * PERIOD <= start + length and start <= p + 2 * PERIOD for p in points)]
        self.assertEqual(at_seams, [], f"digital silence (first frame, frames) at the loop points {points}")


if __name__ == "__main__":
    unittest.main()
