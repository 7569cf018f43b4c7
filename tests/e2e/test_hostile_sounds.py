"""Sound files swapped for things no sound file should be: a pipe, a gigabyte of samples
behind a valid header, and two fmt chunks that tell different lengths. The answer that plays it shows one error box at once, the program stays
alive and small, and the next answer goes on as usual."""

import os
import threading
import time
import unittest

import screens
from harness import LagunovTestCase
from xsession import poll

APPLAUSE = os.path.join("sound", "applause.wav")
LARGEST_RSS_MB = 600
BOX_WITHIN_S = 3


def write_giant_wav(path):
    """A valid header of 1 GiB of 16-bit mono samples at 44.1 kHz; the samples are a hole on disk."""
    data = 1 << 30
    header = (b"RIFF" + (36 + data).to_bytes(4, "little") + b"WAVEfmt " + (16).to_bytes(4, "little") +
              (1).to_bytes(2, "little") + (1).to_bytes(2, "little") + (44100).to_bytes(4, "little") +
              (88200).to_bytes(4, "little") + (2).to_bytes(2, "little") + (16).to_bytes(2, "little") +
              b"data" + data.to_bytes(4, "little"))
    with open(path, "wb") as out:
        out.write(header)
        out.truncate(len(header) + data)


def write_two_format_wav(path):
    """8 MB of samples: 139 minutes by the first fmt chunk (1000 Hz mono, which SDL reads) and
    47 s by the second (CD quality)."""
    data = 8 << 20

    def fmt(channels, rate, bits):
        align = channels * bits // 8
        return (b"fmt " + (16).to_bytes(4, "little") + (1).to_bytes(2, "little") + channels.to_bytes(2, "little") +
                rate.to_bytes(4, "little") + (rate * align).to_bytes(4, "little") + align.to_bytes(2, "little") +
                bits.to_bytes(2, "little"))

    body = b"WAVE" + fmt(1, 1000, 8) + fmt(2, 44100, 16) + b"data" + data.to_bytes(4, "little") + bytes(data)
    with open(path, "wb") as out:
        out.write(b"RIFF" + len(body).to_bytes(4, "little") + body)


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


class HostileApplause:
    """Mixed into a test case with prepare_assets replacing the applause and `reason` the
    words the box must give."""

    largest_rss_mb = LARGEST_RSS_MB

    def test_right_answer_shows_the_reason_at_once_and_the_next_answer_goes_on(self):
        self.enter_game()

        clicked = time.monotonic()
        self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[0] - 1])
        box = self.wait_window("Lagunov", timeout=BOX_WITHIN_S + 2)
        self.assertLess(time.monotonic() - clicked, BOX_WITHIN_S, "the error box came late")
        text = self.select_text(box)
        self.assertIn(f'Cannot open sound file "{APPLAUSE}": {self.reason}', text)
        self.assertIsNone(self.program.process.poll(), "the program ended")
        self.assertLess(resident_mb(self.program.process.pid), self.largest_rss_mb)

        self.x.xdotool("windowfocus", "--sync", box, check=False)
        self.x.key("Return")
        self.wait_no_window("Lagunov")
        # The failed answer moved the figure but stayed on chapter 1; a wrong one moves on.
        self.click(screens.GAME_ANSWERS[1 if screens.CORRECT_ANSWERS[0] != 2 else 0])
        self.wait_for(self.looks.game(2))
        poll(lambda: not self.program.other_windows("Lagunov"), 1, what="no further error box")


class ApplauseIsAPipe(HostileApplause, LagunovTestCase):
    reason = "it is a pipe, not a regular file"

    def prepare_assets(self, folder):
        path = os.path.join(folder, APPLAUSE)
        os.remove(path)
        os.mkfifo(path)


class ApplauseIsAGigabyte(HostileApplause, LagunovTestCase):
    reason = "it is too long (202 min 53 s; at most 10 minutes)"

    def prepare_assets(self, folder):
        write_giant_wav(os.path.join(folder, APPLAUSE))


class ApplauseHasTwoFormats(HostileApplause, LagunovTestCase):
    reason = "it is not a WAV sound (it has two fmt chunks)"
    largest_rss_mb = 200

    def prepare_assets(self, folder):
        write_two_format_wav(os.path.join(folder, APPLAUSE))


class MusicIsAPipe(LagunovTestCase):
    """The music is opened at start-up, before the main window shows: its box comes first."""

    def prepare_assets(self, folder):
        path = os.path.join(folder, "sound", "Korvo_-_Flowers_for_the_Loved.mp3")
        os.remove(path)
        os.mkfifo(path)

    def start_program(self, command, workdir):
        self.box_after = None
        started = time.monotonic()

        def answer_the_box():
            deadline = started + BOX_WITHIN_S + 5
            while time.monotonic() < deadline:
                boxes = [w for w in self.x.visible_windows("Lagunov") if self.x.geometry(w)[2] != 1016]
                if boxes:
                    self.box_after = time.monotonic() - started
                    self.x.xdotool("windowfocus", "--sync", boxes[0], check=False)
                    self.x.key("Return")
                    return
                time.sleep(0.05)

        helper = threading.Thread(target=answer_the_box)
        helper.start()
        try:
            return super().start_program(command, workdir)
        finally:
            helper.join()

    def test_start_up_shows_the_reason_then_the_window_and_the_game_goes_on(self):
        self.assertIsNotNone(self.box_after, "no error box at start-up")
        self.assertLess(self.box_after, BOX_WITHIN_S)
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.assertLess(resident_mb(self.program.process.pid), LARGEST_RSS_MB)


if __name__ == "__main__":
    unittest.main()
