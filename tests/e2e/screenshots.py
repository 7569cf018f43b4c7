"""Takes the screenshots of the documentation from the real program: walks through the screens
as a person would, waits for each to show what it should, and saves the window.

    LAGUNOV_PROGRAM=build/lagunov python3 tests/e2e/screenshots.py OUTPUT_FOLDER
"""

import os
import sys
import unittest

import screens
from harness import LagunovTestCase

OUTPUT = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "docs"


class Screenshots(LagunovTestCase):
    def save(self, name):
        """Saves the main window with its menu bar, and whatever lies over it."""
        p = self.program
        frame = self.x.screenshot()
        frame.crop(p.window_x, p.window_y, screens.PAGE[0] + 4, p.menu_bar_height + 714).save_png(
            os.path.join(OUTPUT, f"screenshot-{name}.png"), palette=True)

    def test_take_screenshots(self):
        os.makedirs(OUTPUT, exist_ok=True)
        self.wait_for(self.looks.menu())
        self.save("menu")

        self.click_menu_bar(1)
        self.wait_window("O nás")
        self.save("about")
        self.x.key("Return")
        self.wait_no_window("O nás")

        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.save("start")
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        for chapter in range(1, 4):
            self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[chapter - 1] - 1])
            self.wait_for(self.looks.game(chapter + 1))
        self.x.move(*self.program.screen_point(600, 300))
        self.save("game")
        for chapter in range(4, 11):
            self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[chapter - 1] - 1])
            if chapter < 10:
                self.wait_for(self.looks.game(chapter + 1))
        self.wait_for(self.looks.end(won=True))
        self.save("end-won")

        self.click(screens.END_MENU)
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.save("encyclopedia")
        self.click(screens.TOPICS[6])
        self.wait_for(self.looks.page(7))
        self.save("encyclopedia-page")


class SmallLaptopScreenshot(LagunovTestCase):
    """The whole screen of a 1366 x 768 laptop with a panel: the window drawn smaller to fit."""
    window_manager = True
    screen_size = (1366, 768)
    panel_height = 40
    scaled = True

    def test_take_screenshot(self):
        os.makedirs(OUTPUT, exist_ok=True)
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        self.x.move(*self.program.screen_point(600, 300))
        self.x.screenshot().save_png(os.path.join(OUTPUT, "screenshot-1366x768.png"), palette=True)


class FullScreenScreenshot(LagunovTestCase):
    """Fullscreen on a 2560 x 1440 screen at 200 %: the 2x pictures, one pixel to one."""
    window_manager = True
    screen_size = (2560, 1440)
    scaled = True

    def launch(self):
        command, workdir, assets = super().launch()
        return command + ["--fullscreen"], workdir, assets

    def program_env(self):
        return {"QT_SCALE_FACTOR": "2"}

    def test_take_screenshot(self):
        os.makedirs(OUTPUT, exist_ok=True)
        self.wait_for(self.looks.menu())
        self.x.move(*self.program.screen_point(600, 300))
        self.x.screenshot().save_png(os.path.join(OUTPUT, "screenshot-fullscreen-200.png"))


if __name__ == "__main__":
    unittest.main()
