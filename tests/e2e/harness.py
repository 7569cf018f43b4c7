"""The base of every end-to-end test: a fresh X server, a fresh copy of the asset tree and the
built program running in it, and assertions about what the screen shows."""

import os
import shutil
import tempfile
import time
import unittest

import screens
from screenshot import mean_difference
from xsession import Program, Timeout, XServer, copy_assets, poll

# Mean channel difference under which a region counts as showing its picture. The program
# scales with its own filter and the expected pictures are scaled by ImageMagick, which
# leaves a few levels of difference; a different picture is tens of levels away.
MATCH = 10.0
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
    """Starts the program on the main menu; a test may change the asset copy first by
    overriding prepare_assets."""

    def prepare_assets(self, folder):
        pass

    def setUp(self):
        self.x = XServer()
        self.addCleanup(self.x.stop)
        self.assets = copy_assets(os.path.join(source_dir(), "assets"))
        self.addCleanup(shutil.rmtree, self.assets, True)
        self.prepare_assets(self.assets)
        self.looks = screens.Looks(source_dir(), self.assets)
        self.program = self.start_program(program_command(), self.assets)

    def start_program(self, command, workdir):
        program = Program(self.x, command, workdir)
        self.addCleanup(program.stop)
        return program

    # Looking at the screen -----------------------------------------------------------------

    def differences(self, screen, frame=None):
        frame = frame or self.x.screenshot()
        return [mean_difference(frame, self.program.screen_point(*check.at), check.picture, check.rect,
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
            return max(last["diffs"]) < MATCH

        try:
            poll(matches, timeout, interval=0.1, what=screen.name)
        except Timeout:
            path = self._keep(last["frame"], screen.name) if "frame" in last else "no screenshot"
            diffs = ", ".join(f"{d:.1f}" for d in last.get("diffs", []))
            self.fail(f"the {screen.name} did not appear within {timeout} s: differences {diffs} "
                      f"(must be below {MATCH}); screenshot {path}")

    def assert_not_showing(self, screen, frame=None):
        diffs, frame = self.differences(screen, frame)
        if max(diffs) < DISTINCT:
            self.fail(f"the screen looks like the {screen.name} (differences "
                      f"{', '.join(f'{d:.1f}' for d in diffs)}); screenshot {self._keep(frame, 'unexpected')}")

    def assert_stays(self, screen, seconds):
        """The screen keeps showing the same look for a while (used where a click must do nothing)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            diffs, frame = self.differences(screen)
            if max(diffs) >= MATCH:
                self.fail(f"the {screen.name} changed; screenshot {self._keep(frame, 'changed')}")
            time.sleep(0.1)

    # Doing what a person does --------------------------------------------------------------

    def click(self, rect):
        self.program.click_screen(rect)

    def click_menu_bar(self, index):
        items = self.program.menu_bar_items(self.x.screenshot())
        self.assertEqual(len(items), 2, f"expected the menu bar to read Hra and O nás, found {len(items)} captions")
        self.x.click(*items[index])

    def wait_window(self, name, timeout=10):
        return poll(lambda: self.program.other_windows(name), timeout, what=f"a window titled {name}")[0]

    def wait_no_window(self, name, timeout=10):
        poll(lambda: not self.program.other_windows(name), timeout, what=f"the window titled {name} to close")
