"""Picture files swapped for things no picture file should be: a pipe (opening it for reading
would wait for a writer for good) and a link to /dev/zero (endless bytes). The step that opens
it shows one error box at once, the program stays alive and small, and the next action works."""

import os
import time
import unittest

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
