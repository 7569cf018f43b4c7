"""The base of every end-to-end test: a fresh X server, a fresh copy of the asset tree and the
built program running in it, and assertions about what the screen shows."""

import os
import shutil
import tempfile
import time
import unittest

import pulse
import screens
from panel import Panel
from screens import Check, Screen
from screenshot import mean_difference
from xsession import SCREEN_SIZE, Program, Timeout, XServer, copy_assets, dark_runs, poll

# A screen that must not be showing has to be at least this far from its look.
DISTINCT = 25.0
SCREEN_TIMEOUT = 20


def source_dir():
    return os.environ.get("LAGUNOV_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))


def program_command():
    program = os.environ.get("LAGUNOV_PROGRAM") or os.path.join(source_dir(), "build", "lagunov")
    return [program]


class LagunovTestCase(unittest.TestCase):
    """Starts the built program on the main menu, in a fresh copy of the asset tree; a test
    may change the copy first (prepare_assets), or run another command (launch). A case
    that sets window_manager runs under openbox."""

    window_manager = False
    # The X screen's size, the height of a panel along its bottom (under the window manager),
    # and whether the window may show the scene at another scale.
    screen_size = SCREEN_SIZE
    panel_height = 0
    scaled = False

    def prepare_assets(self, folder):
        pass

    def launch(self):
        """The command, its working directory and the asset tree it will read."""
        assets = copy_assets(os.path.join(source_dir(), "assets"))
        self.addCleanup(shutil.rmtree, assets, True)
        self.prepare_assets(assets)
        return program_command(), assets, assets

    def setUp(self):
        self.x = XServer(window_manager=self.window_manager, size=self.screen_size)
        self.addCleanup(self.x.stop)
        if self.panel_height:
            panel = Panel(self.x, self.panel_height)
            self.addCleanup(panel.close)
        command, workdir, self.assets = self.launch()
        self.looks = screens.Looks(source_dir(), self.assets)
        self.program = self.start_program(command, workdir)

    def program_env(self):
        """Variables for the program beyond the defaults (a sound server's, for one)."""
        return None

    def start_program(self, command, workdir):
        program = Program(self.x, command, workdir, self.program_env(), scaled=self.scaled)
        self.addCleanup(program.stop)
        return program

    # Looking at the screen -----------------------------------------------------------------

    def differences(self, screen, frame=None):
        frame = frame or self.x.screenshot()
        seen, point = self.program.seen(frame)
        return [mean_difference(seen, point(*check.at), check.picture, check.rect,
                                check.exclude) for check in screen.checks], frame

    def _keep(self, frame, label):
        folder = os.environ.get("LAGUNOV_E2E_ARTIFACTS") or tempfile.gettempdir()
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{self.id().rsplit('.', 1)[-1]}-{label}.png".replace(" ", "-"))
        frame.save_png(path)
        return path

    def wait_for(self, screen, timeout=SCREEN_TIMEOUT):
        """Waits until every region of screen matches; fails with the distances seen last."""
        last = {}

        def matches():
            errors = self.program.other_windows("Lagunov")
            if errors:
                raise AssertionError(f"an error box is open while waiting for the {screen.name}")
            last["diffs"], last["frame"] = self.differences(screen)
            return max(last["diffs"]) < self.program.match

        try:
            poll(matches, timeout, interval=0.1, what=screen.name)
        except Timeout:
            path = self._keep(last["frame"], screen.name) if "frame" in last else "no screenshot"
            diffs = ", ".join(f"{d:.1f}" for d in last.get("diffs", []))
            self.fail(f"the {screen.name} did not appear within {timeout} s: differences {diffs} "
                      f"(must be below {self.program.match}); screenshot {path}")

    def assert_not_showing(self, screen, frame=None):
        diffs, frame = self.differences(screen, frame)
        if max(diffs) < DISTINCT:
            self.fail(f"the screen looks like the {screen.name} (differences "
                      f"{', '.join(f'{d:.1f}' for d in diffs)}); screenshot {self._keep(frame, 'unexpected')}")

    def uncovered(self, screen, window):
        """The same look, left out where another window lies over the main window."""
        wx, wy, ww, wh = self.x.geometry(window)
        checks = []
        for check in screen.checks:
            px, py = self.program.screen_point(*check.at)
            covered = Check(check.picture, check.at, check.rect, check.exclude + ((wx - px, wy - py, ww, wh),))
            try:
                mean_difference(self.x.screenshot(), (px, py), covered.picture, covered.rect, covered.exclude)
            except ValueError:  # wholly covered
                continue
            checks.append(covered)
        return Screen(screen.name + " around the " + self.x.xdotool("getwindowname", window).strip(), checks)

    def assert_stays(self, screen, seconds):
        """The screen keeps showing the same look for a while (used where a click must do nothing)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            diffs, frame = self.differences(screen)
            if max(diffs) >= self.program.match:
                self.fail(f"the {screen.name} changed; screenshot {self._keep(frame, 'changed')}")
            time.sleep(0.1)

    # Doing what a person does --------------------------------------------------------------

    def click(self, rect):
        self.program.click_screen(rect)

    def enter_game(self):
        """From the main menu to the first chapter of a journey, by clicks."""
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))

    def answer_right(self, chapters):
        """Clicks the right picture of each of the first chapters of a journey in play."""
        for chapter in range(1, chapters + 1):
            self.wait_for(self.looks.game(chapter))
            self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[chapter - 1] - 1])

    def click_menu_bar(self, index):
        # "Hra" and "O nás"
        self.x.click(*self.program.menu_bar_items(2)[index])

    def choose_from_popup(self, index):
        """Clicks the index-th item (by its caption) of the pop-up menu that is open."""
        left, top, width, height = poll(self.program.open_popup, 5, what="the pop-up menu")
        poll(lambda: dark_runs(self.x.screenshot(), (left, top, width, height), across=False, gap=3),
             5, what="the pop-up menu's captions")
        rows = dark_runs(self.x.screenshot(), (left + 4, top, width - 8, height), across=False, gap=3)
        self.x.click(left + width // 2, rows[index])

    def select_text(self, window):
        """Selects a message's text as a person would, with a triple click on its first line
        (the left 60 pixels hold the icon, the bottom 40 the button), and reads the selection."""
        left, top, width, height = self.x.geometry(window)
        frame = self.x.screenshot()
        text_area = (left + 60, top + 4, width - 64, height - 44)
        rows = dark_runs(frame, text_area, across=False, gap=2)
        self.assertTrue(rows, "no text in the window")
        columns = dark_runs(frame, (left + 60, rows[0] - 3, width - 64, 7), across=True, gap=30)
        self.x.click(columns[0], rows[0], repeat=3)
        return poll(self.x.selection, 5, what="the selected text")

    def win_a_journey_by_keys(self):
        """From the main menu to the end screen of a won journey, by keys alone."""
        self.wait_for(self.looks.menu())
        self.x.key("Return")
        self.wait_for(self.looks.start())
        self.x.key("Return")
        for chapter in range(1, 11):
            self.wait_for(self.looks.game(chapter))
            self.x.key(str(screens.CORRECT_ANSWERS[chapter - 1]))
        self.wait_for(self.looks.end(won=True))

    def wait_window(self, name, timeout=10):
        return poll(lambda: self.program.other_windows(name), timeout, what=f"a window titled {name}")[0]

    def wait_no_window(self, name, timeout=10):
        poll(lambda: not self.program.other_windows(name), timeout, what=f"the window titled {name} to close")


class SoundServerCase(LagunovTestCase):
    """The program playing into a private sound server of its own (pulse.py)."""

    def setUp(self):
        self.pulse = pulse.PulseServer()
        self.addCleanup(self.pulse.stop)
        super().setUp()

    def program_env(self):
        return self.pulse.env({})
