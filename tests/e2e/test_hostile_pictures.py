"""Picture files swapped for things no picture file should be: a pipe (opening it for reading
would wait for a writer for good) and a link to /dev/zero (endless bytes). The step that opens
it shows one error box at once, the program stays alive and small, and the next action works."""

import os
import struct
import time
import unittest
import zlib

import screens
from harness import LagunovTestCase
from test_hostile_sounds import BOX_WITHIN_S, LARGEST_RSS_MB, resident_mb
from xsession import poll

ANSWER_2A = os.path.join("image", "hra", "2A.png")
PAGE_1 = os.path.join("image", "encyklopedie", "1.jpg")


class HostilePicture:
    """Mixed into a test case: `file` is replaced by prepare_assets, `reason` is what the box
    must say, `reach` clicks up to the click that opens the file, `after` checks the next
    action."""

    def prepare_assets(self, folder):
        self.path = os.path.join(folder, self.file)
        os.remove(self.path)
        self.replace(self.path)

    def test_the_step_shows_the_reason_at_once_and_the_next_action_works(self):
        opening_click = self.reach()
        clicked = time.monotonic()
        self.click(opening_click)
        box = self.wait_window("Lagunov", timeout=BOX_WITHIN_S + 2)
        self.assertLess(time.monotonic() - clicked, BOX_WITHIN_S, "the error box came late")
        self.assertIn(f'Cannot open file "{self.path}". {self.reason}', self.select_text(box))
        self.assertIsNone(self.program.process.poll(), "the program ended")
        self.assertLess(resident_mb(self.program.process.pid), LARGEST_RSS_MB)

        self.x.xdotool("windowfocus", "--sync", box, check=False)
        self.x.key("Return")
        self.wait_no_window("Lagunov")
        self.after()
        poll(lambda: not self.program.other_windows("Lagunov"), 1, what="no further error box")


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def add_text_bomb(path, chunks=990, inflated=7_900_000):
    """The picture as it was, with zTXt chunks before its image data that each inflate to almost
    8 MB: within libpng's own limits, and 7.5 GB in all."""
    with open(path, "rb") as f:
        png = f.read()
    text = png_chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b" " * inflated, 9))
    idat = png.index(b"IDAT") - 4
    with open(path, "wb") as f:
        f.write(png[:idat] + text * chunks + png[idat:])


class AnswerPictureHasTextThatInflatesWithoutBound(LagunovTestCase):
    """Shown as it is, at once and small: its text chunks are skipped unread."""

    def prepare_assets(self, folder):
        # The expected look comes from the picture as it was: the test's own reader would
        # inflate every chunk.
        self.pristine = screens.Picture.load(os.path.join(folder, ANSWER_2A))
        add_text_bomb(os.path.join(folder, ANSWER_2A))

    def test_the_picture_shows_at_once_and_the_program_stays_small(self):
        self.looks.cache[(os.path.join(self.assets, ANSWER_2A), None)] = self.pristine
        self.enter_game()
        clicked = time.monotonic()
        self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[0] - 1])
        self.wait_for(self.looks.game(2), timeout=BOX_WITHIN_S + 2)
        self.assertLess(time.monotonic() - clicked, BOX_WITHIN_S, "the chapter came late")
        self.assertLess(resident_mb(self.program.process.pid), 200)
        self.assertFalse(self.program.other_windows("Lagunov"), "an error box")


class AnswerPictureIsAPipe(HostilePicture, LagunovTestCase):
    file = ANSWER_2A
    reason = "It is a pipe, not a regular file."

    def replace(self, path):
        os.mkfifo(path)

    def reach(self):
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        return screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[0] - 1]

    def after(self):
        # Chapter 2 stopped at its first picture; the next answer shows chapter 3 whole.
        self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[1] - 1])
        self.wait_for(self.looks.game(3))


class PageIsALinkToDevZero(HostilePicture, LagunovTestCase):
    file = PAGE_1
    reason = "It is a device, not a regular file."

    def replace(self, path):
        os.symlink("/dev/zero", path)

    def reach(self):
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        return screens.TOPICS[0]

    def after(self):
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPICS[1])
        self.wait_for(self.looks.page(2))


if __name__ == "__main__":
    unittest.main()
