"""The game on the screens children use, under a window manager with a panel that reserves the
bottom 40 pixels: a small laptop, a large screen at 200 % desktop scaling, fullscreen, and F11
pressed quickly."""

import time
import unittest

import screens
from harness import LagunovTestCase
from xsession import CLIENT_SIZE, Program, poll

PANEL = 40


class ScreenCase(LagunovTestCase):
    window_manager = True
    panel_height = PANEL
    scaled = True

    def frame_rect(self, window):
        """The window with the window manager's frame around it, on the X screen."""
        x, y, width, height = self.x.geometry(window)
        left, right, top, bottom = self.x.frame_extents(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def settled_frame(self, window):
        """The frame once it has stood still for half a second."""
        seen = []

        def still():
            seen.append(self.frame_rect(window))
            return len(seen) > 5 and len(set(seen[-6:])) == 1 and seen[-1]

        return poll(still, 10, interval=0.1, what="the window to stand still")

    def assert_inside_work_area(self, window, what):
        ax, ay, aw, ah = self.x.work_area()
        self.assertEqual(ah, self.screen_size[1] - PANEL, "the panel's strip is not left out of the usable area")
        x, y, width, height = self.frame_rect(window)
        self.assertTrue(ax <= x and ay <= y and x + width <= ax + aw and y + height <= ay + ah,
                        f"the {what} at {x},{y} {width} x {height} is not inside the usable area "
                        f"{ax},{ay} {aw} x {ah}")
        return x, y, width, height


class SmallLaptop(ScreenCase):
    """1366 x 768: the window does not fit at the scene's own size, so it is drawn smaller."""
    screen_size = (1366, 768)

    def test_window_fits_the_usable_area_and_a_journey_a_topic_and_the_credits_play(self):
        self.wait_for(self.looks.menu())
        frame = self.assert_inside_work_area(self.program.window, "main window")
        self.assertLess(self.program.scale, 1.0)
        ax, ay, aw, ah = self.x.work_area()
        self.assertLessEqual(abs((frame[0] - ax) - (ax + aw - frame[0] - frame[2])), 1, "not centred across")
        self.assertLessEqual(abs((frame[1] - ay) - (ay + ah - frame[1] - frame[3])), 1, "not centred down")

        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        for chapter in range(1, 11):
            self.wait_for(self.looks.game(chapter))
            self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[chapter - 1] - 1])
        self.wait_for(self.looks.end(won=True))
        self.click(screens.END_MENU)
        self.wait_for(self.looks.menu())

        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPICS[3])
        self.wait_for(self.looks.page(4))
        self.click(screens.PAGE_BACK)
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPIC_MENU_BACK)
        self.wait_for(self.looks.menu())

        self.click_menu_bar(1)
        dialog = self.wait_window("O nás")
        dx, dy, dw, dh = self.x.geometry(dialog)
        self.assertEqual((dw, dh), screens.ABOUT_CLIENT)
        self.assert_inside_work_area(dialog, "about dialog")
        left, top, width, height = screens.ABOUT_OK
        self.x.click(dx + left + width // 2, dy + top + height // 2)
        self.wait_no_window("O nás")
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())


class HighDensity(ScreenCase):
    """1920 x 1080 at 200 %: the scene's own size would be taller than the screen."""
    screen_size = (1920, 1080)

    def program_env(self):
        return {"QT_SCALE_FACTOR": "2"}

    def test_menu_buttons_are_on_screen_and_work(self):
        self.wait_for(self.looks.menu())
        self.assert_inside_work_area(self.program.window, "main window")
        for button in (screens.MENU_JOURNEY, screens.MENU_ENCYCLOPEDIA):
            x, y = self.program.screen_point(button[0] + button[2] - 1, button[1] + button[3] - 1)
            self.assertLess(y, self.screen_size[1] - PANEL)
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_BACK)
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())


class FullScreen(ScreenCase):
    """--fullscreen on 1920 x 1080, F11 to a window and back."""
    screen_size = (1920, 1080)

    def launch(self):
        command, workdir, assets = super().launch()
        return command + ["--fullscreen"], workdir, assets

    def assert_fullscreen(self):
        poll(lambda: self.x.geometry(self.program.window) == (0, 0) + self.screen_size, 10,
             what="the window to fill the screen")
        left, top, width, height = self.program.locate_scene()
        # As large as fits under the menu bar, centred across.
        self.assertEqual(top + height, self.screen_size[1])
        self.assertLessEqual(abs(left - (self.screen_size[0] - left - width)), 1)
        self.assertGreater(self.program.scale, 1.4)

    def test_starts_filling_the_screen_and_f11_gives_the_window_and_back(self):
        self.assert_fullscreen()
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())

        self.x.key("F11")
        poll(lambda: self.x.geometry(self.program.window)[2] == CLIENT_SIZE[0], 10, what="the window again")
        self.settled_frame(self.program.window)
        self.program.locate_scene()
        self.assertEqual(self.program.scale, 1.0)
        windowed = self.assert_inside_work_area(self.program.window, "main window")
        self.wait_for(self.looks.start())

        self.x.key("F11")
        self.assert_fullscreen()
        self.x.key("F11")
        poll(lambda: self.frame_rect(self.program.window) == windowed, 10, what="the window where it was")
        self.program.locate_scene()
        self.click(screens.START_BACK)
        self.wait_for(self.looks.menu())


class FullScreenFirst(ScreenCase):
    """--fullscreen, then F11: the window comes back where a first start in a window puts it,
    its whole frame in the usable area, and every round trip gives that place again. Several
    runs, since the window manager's answers race the program's."""
    factor = "1"
    runs = 3

    def program_env(self):
        return {"QT_SCALE_FACTOR": self.factor}

    def test_f11_gives_the_place_of_a_first_start_in_every_run(self):
        first = self.settled_frame(self.program.window)
        self.assert_inside_work_area(self.program.window, "window at a first start")
        command, workdir = self.program.process.args, self.program.workdir
        self.program.stop()
        for run in range(self.runs):
            with self.subTest(run=run):
                program = Program(self.x, command + ["--fullscreen"], workdir, self.program_env(), scaled=True)
                self.addCleanup(program.stop)
                window = program.window
                poll(lambda: self.x.geometry(window) == (0, 0) + self.screen_size, 10, what="fullscreen")
                for trip in ("first", "second"):
                    self.x.key("F11")
                    try:
                        poll(lambda: self.near(self.frame_rect(window), first), 10, what="the window's place")
                    except AssertionError:
                        self.fail(f"{trip} F11: the frame is at {self.frame_rect(window)}, a first start puts "
                                  f"it at {first}")
                    self.assertTrue(self.near(self.settled_frame(window), first), self.frame_rect(window))
                    self.assert_inside_work_area(window, f"window after the {trip} F11")
                    self.x.key("F11")
                    poll(lambda: self.x.geometry(window) == (0, 0) + self.screen_size, 10, what="fullscreen")
                program.stop()

    @staticmethod
    def near(frame, wanted):
        return all(abs(a - b) <= 1 for a, b in zip(frame, wanted))


class FullScreenFirstAtOneAndAHalf(FullScreenFirst):
    screen_size = (1920, 1080)
    factor = "1.5"


class FullScreenFirstOnANetbook(FullScreenFirst):
    screen_size = (1024, 600)


class FullScreenFirstAtTwiceOn4k(FullScreenFirst):
    screen_size = (3840, 2160)
    factor = "2"
    runs = 2


class LargeScaleFactor(ScreenCase):
    """A scale factor that leaves the screen fewer pixels than the scene has: the scene is
    drawn smaller until the whole window fits the usable area."""

    def test_the_window_fits_the_usable_area_at_every_factor(self):
        command, workdir = self.program.process.args, self.program.workdir
        self.program.stop()
        for factor in ("2.5", "3", "10"):
            with self.subTest(factor=factor):
                program = Program(self.x, command, workdir, {"QT_SCALE_FACTOR": factor}, scaled=True)
                self.addCleanup(program.stop)
                self.settled_frame(program.window)
                self.assert_inside_work_area(program.window, f"window at QT_SCALE_FACTOR={factor}")
                # Drawn smaller than the factor alone would draw it.
                self.assertLess(program.scale, float(factor))
                program.stop()
class QuickPresses(ScreenCase):
    """F11 pressed fifty times, 15 ms apart: every press counts, so the window ends where it
    began, and one press more fills the screen."""
    screen_size = (1920, 1080)

    def settled_geometry(self):
        seen = []

        def still():
            seen.append(self.x.geometry(self.program.window))
            return len(seen) > 5 and len(set(seen[-6:])) == 1

        poll(still, 15, interval=0.2, what="the window to settle")
        return seen[-1]

    def test_fifty_presses_leave_the_window_and_one_more_fills_the_screen(self):
        self.wait_for(self.looks.menu())
        windowed = self.x.geometry(self.program.window)
        self.x.xdotool("key", "--delay", "15", *["F11"] * 50)
        self.assertEqual(self.settled_geometry()[2:], windowed[2:])
        self.program.follow_window()
        self.wait_for(self.looks.menu())
        self.x.key("F11")
        self.assertEqual(self.settled_geometry(), (0, 0) + self.screen_size)


if __name__ == "__main__":
    unittest.main()
