"""Reading aloud heard through the real mixer, in a private sound server. With the music and
the sounds switched off (--mute) the voice is all there is to hear; with the music on, it is
lowered while the voice speaks."""

import math
import os
import subprocess
import time
import unittest

import pulse
import screens
from heard import HeardCase
from xsession import poll

HEARD = 300  # a sample louder than this is sound, not the mixer's dither or rounding


class ReadAloudCase(HeardCase):
    @staticmethod
    def window(frames, start, end):
        return frames[int(start * pulse.RATE):int(end * pulse.RATE)]

    def heard_between(self, frames, start, end):
        return max(self.window(frames, start, end), default=0) > HEARD

    # Long enough that a loaded machine, slow to decode a clip or to start the recorder, is
    # still heard within them.
    INSTRUCTIONS_S = 4
    GAME_S = 8

    def start_screen_then_game(self):
        """The instructions for a while, then the first chapter: what was heard of each."""
        self.wait_for(self.looks.menu())
        # A play while the device is still opening is silent: the game waits for no device.
        poll(lambda: self.pulse.playing_clients() > 0, 10,
             what="the sound device open")
        recording = self.record()
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        time.sleep(self.INSTRUCTIONS_S)
        instructions = self.frames(recording)
        recording = self.record()
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        time.sleep(self.GAME_S)
        return instructions, self.frames(recording)


class MutedReadingAloud(ReadAloudCase):
    arguments = ["--mute", "--read-aloud"]

    def test_the_instructions_and_the_first_chapters_caption_are_heard(self):
        instructions, game = self.start_screen_then_game()
        self.assertTrue(self.heard_between(instructions, 0.3, self.INSTRUCTIONS_S), "the instructions were not heard")
        # The caption takes about 3.3 s; the instructions were cut off as the screen was left.
        self.assertTrue(self.heard_between(game, 0.3, self.GAME_S - 1.5), "the caption was not heard")
        self.assertFalse(self.heard_between(game, self.GAME_S - 0.5, self.GAME_S), "something went on after the caption")


class MutedOnly(ReadAloudCase):
    arguments = ["--mute"]

    def test_the_same_screens_are_silent(self):
        instructions, game = self.start_screen_then_game()
        self.assertEqual(max(instructions, default=0), 0)
        self.assertEqual(max(game, default=0), 0)


def rms_db(frames):
    return 20 * math.log10(math.sqrt(sum(f * f for f in frames) / max(len(frames), 1)) or 1e-9)


class MusicUnderTheVoice(ReadAloudCase):
    """The instructions' clip is silence here, so what is heard while it plays is the music."""

    arguments = ["--read-aloud"]
    SILENCE_S = 4

    def prepare_assets(self, folder):
        clip = os.path.join(folder, "sound", "voice", "start.ogg")
        os.remove(clip)
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", clip, "trim", "0", str(self.SILENCE_S)], check=True)

    def test_the_music_is_at_least_ten_decibels_lower_while_the_voice_speaks(self):
        self.wait_for(self.looks.menu())
        poll(lambda: self.heard_between(self.frames_for(0.5), 0, 0.5), 10, what="the music")
        before = rms_db(self.frames_for(1.5))
        recording = self.record()
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        time.sleep(self.SILENCE_S + 1.5)
        frames = self.frames(recording)
        under = rms_db(self.window(frames, 0.6, 2.6))
        after = rms_db(self.window(frames, self.SILENCE_S + 0.8, self.SILENCE_S + 1.4))
        self.assertGreaterEqual(before - under, 10, f"music {before:.1f} dB, under the voice {under:.1f} dB")
        self.assertLess(before - after, 6, f"music {before:.1f} dB, after the voice {after:.1f} dB")

    def frames_for(self, seconds):
        recording = self.record()
        time.sleep(seconds)
        return self.frames(recording)


if __name__ == "__main__":
    unittest.main()
