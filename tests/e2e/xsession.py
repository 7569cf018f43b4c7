"""A private X server, the real program in it, and a person's mouse and keyboard.

Everything goes through the X server the way a user's input would: xdotool moves the
pointer and presses keys through XTEST, and screenshots are read back from the root window.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from screenshot import XScreen

SCREEN_SIZE = (1280, 1024)
CLIENT_SIZE = (1016, 714)
# A screen's point (x, y) lies at client (x + 1, y + 1): the host panel's bevel.
HOST_BEVEL = 1
# Mean channel difference under which a region counts as showing its picture. The program
# scales with its own filter and the expected pictures are scaled by ImageMagick, which
# leaves a few levels of difference; a different picture is tens of levels away.
MATCH = 10.0
SCALED_MATCH = 20.0
# Around a scene drawn smaller than the window: the night sky of the palette.
SPARE = (0x0e, 0x2f, 0x2a)
DOUBLE_CLICK_PAUSE = 0.6


class Timeout(AssertionError):
    pass


def poll(condition, timeout, interval=0.05, what="condition"):
    """Polls until condition() returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class XServer:
    """Xvfb on a display number of its own choosing, bare or with openbox as its window
    manager (window_manager=True), which is then ready before this returns."""

    def __init__(self, window_manager=False, size=SCREEN_SIZE):
        self.size = size
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{size[0]}x{size[1]}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.screen = None
        self.last_click = (-100, -100, 0.0)
        self.window_manager = None
        if window_manager:
            self._start_window_manager()

    def _start_window_manager(self):
        # Openbox's defaults, not the user's configuration.
        self.wm_config = tempfile.mkdtemp(prefix="lagunov-wm-")
        env = dict(self.env, XDG_CONFIG_HOME=self.wm_config, XDG_CONFIG_DIRS="/etc/xdg")
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def managing():
            if self.window_manager.poll() is not None:
                raise RuntimeError(f"openbox ended with status {self.window_manager.returncode}")
            return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)

        try:
            poll(managing, 10, what="openbox to manage the screen")
        except BaseException:
            self.stop()
            raise

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, check=check, capture_output=True, text=True).stdout

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *map(str, args), check=check)

    def visible_windows(self, name):
        """Window ids of mapped top-level windows whose title is exactly name."""
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{name}$", check=False)
        return [int(line) for line in out.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen. (xdotool's getwindowgeometry counts
        a window manager's frame twice.)"""
        values = {}
        for line in self.run("xwininfo", "-id", str(window)).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(int(values[key]) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def property(self, name, window=None):
        """A window's property (the root window's without one) as xprop prints its value,
        or None when it is not set."""
        where = ["-id", str(window)] if window else ["-root"]
        out = self.run("xprop", *where, name, check=False).strip()
        for separator in (" = ", ": "):
            head, found, value = out.partition(separator)
            if found and head.startswith(name) and value.strip() != "not found.":
                return value
        return None

    def work_area(self):
        """The usable area the window manager announces (_NET_WORKAREA), as (x, y, width,
        height); the whole screen without one."""
        value = self.property("_NET_WORKAREA")
        return tuple(int(v) for v in value.split(",")[:4]) if value else (0, 0) + tuple(self.size)

    def frame_extents(self, window):
        """The window manager's frame around a window, as (left, right, top, bottom)."""
        value = self.property("_NET_FRAME_EXTENTS", window)
        return tuple(int(v) for v in value.split(",")) if value else (0, 0, 0, 0)

    def is_popup(self, window):
        """Pop-up menus are override-redirect windows; dialogs and message boxes are not."""
        info = self.run("xwininfo", "-id", str(window), check=False)
        return "Override Redirect State: yes" in info

    def screenshot(self):
        if self.screen is None:
            self.screen = XScreen(self.display)
        return self.screen.grab(*self.size)

    def pointer(self):
        values = dict(item.split(":") for item in self.xdotool("getmouselocation").split()[:2])
        return int(values["x"]), int(values["y"])

    def move(self, x, y):
        # Not "mousemove --sync": it waits for a motion that never comes when the pointer is
        # already there, as when the same answer is clicked twice in a row.
        self.xdotool("mousemove", x, y)
        poll(lambda: self.pointer() == (x, y), 5, what="the pointer to arrive")

    def click(self, x, y, repeat=1):
        # Two clicks on one spot closer together than the double-click interval (400 ms in
        # Qt) make a double click, whose second half is no click; a person is slower.
        last_x, last_y, last_time = self.last_click
        wait = last_time + DOUBLE_CLICK_PAUSE - time.monotonic()
        if abs(x - last_x) <= 10 and abs(y - last_y) <= 10 and wait > 0:
            time.sleep(wait)
        self.move(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, 1)
        self.last_click = (x, y, time.monotonic())

    def key(self, *keys):
        self.xdotool("key", "--delay", 60, *keys)

    def selection(self):
        """The text selected last (the primary selection)."""
        return self.run("xclip", "-o", "-selection", "primary", check=False)

    def stop(self):
        if self.screen:
            self.screen.close()
        if self.window_manager:
            self.window_manager.terminate()
            try:
                self.window_manager.wait(5)
            except subprocess.TimeoutExpired:
                self.window_manager.kill()
                self.window_manager.wait()
            shutil.rmtree(self.wm_config, True)
            self.window_manager = None
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def dark_runs(frame, rect, across, gap, darkness=240):
    """Centres of runs of text: columns (across) or rows holding a pixel whose channels add
    up to less than darkness, runs being split by more than gap lines without one."""
    left, top, width, height = rect
    lines = range(left, left + width) if across else range(top, top + height)
    span = range(top, top + height) if across else range(left, left + width)

    def dark(line):
        points = ((line, s) if across else (s, line) for s in span)
        return any(sum(frame.pixel(px, py)) < darkness for px, py in points)

    runs, start, end, blank = [], None, None, 0
    for line in list(lines) + [None] * (gap + 1):
        if line is not None and dark(line):
            start = line if start is None else start
            end, blank = line, 0
        elif start is not None:
            blank += 1
            if blank > gap:
                runs.append((start + end) // 2)
                start = None
    return runs


def copy_assets(source_assets):
    """A fresh copy of the asset tree in a temporary folder, so a test may remove files."""
    folder = tempfile.mkdtemp(prefix="lagunov-e2e-")
    for part in ("image", "sound"):
        shutil.copytree(os.path.join(source_assets, part), os.path.join(folder, part))
    return os.path.realpath(folder)


class Program:
    """The built program running in an X server, with its working directory given."""

    def __init__(self, x, command, workdir, env=None, scaled=False):
        """env: variables that replace the defaults (for example a sound server's, pulse.py).
        scaled: the window may show the scene at another scale than its own (locate_scene)."""
        self.x, self.workdir, self.scaled = x, workdir, scaled
        self.scene = None
        self.match = MATCH
        env = dict(dict(x.env, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy"), **(env or {}))
        # A file, not a pipe: nobody reads the program's messages while it runs.
        self.messages = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, cwd=workdir, env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.messages, start_new_session=True)
        self.window = poll(self._main_window, 30, what="the window titled Lagunov")
        poll(self._settled, 10, what="the window to settle")
        self.window_x, self.window_y, width, height = x.geometry(self.window)
        if scaled:
            self.locate_scene()
            self.menu_bar_height = self.scene[1] - self.window_y
        elif width != CLIENT_SIZE[0] or height <= CLIENT_SIZE[1]:
            raise AssertionError(f"window is {width} x {height}, expected a client area of 1016 x 714 under a menu bar")
        else:
            self.menu_bar_height = height - CLIENT_SIZE[1]
        self.menu_items = None
        # Without a window manager nothing else gives the window the keyboard.
        x.xdotool("windowfocus", "--sync", self.window, check=False)

    def _main_window(self):
        if self.process.poll() is not None:
            self.messages.seek(0)
            raise AssertionError(f"program ended early with status {self.process.returncode}: "
                                 f"{self.messages.read().decode(errors='replace')}")
        # An error box has the same title, and may close between the search and the look.
        geometries = {}
        for w in self.x.visible_windows("Lagunov"):
            try:
                geometries[w] = self.x.geometry(w)
            except subprocess.CalledProcessError:
                continue
        if self.scaled:
            # The largest.
            sizes = {w: g[2] * g[3] for w, g in geometries.items()}
            return max(sizes, key=sizes.get) if sizes else None
        big = [w for w, g in geometries.items() if g[2] == CLIENT_SIZE[0]]
        return big[0] if big else None

    def _settled(self):
        first = self.x.geometry(self.window)
        time.sleep(0.1)
        return first == self.x.geometry(self.window)

    # Positions -----------------------------------------------------------------------------

    def client_origin(self):
        return self.window_x, self.window_y + self.menu_bar_height

    def follow_window(self):
        """Takes the window's place again, where the window manager may have moved it (a
        window back from fullscreen is placed anew)."""
        self.window_x, self.window_y = self.x.geometry(self.window)[:2]

    def locate_scene(self):
        """Finds the scene in the window, where the window shows it at another scale: it fills
        the window below the menu bar but for margins in the spare colour left and right or
        above and below. Sets self.scene = (left, top, width, height) on the X screen and
        self.scale."""
        self.window_x, self.window_y, width, height = self.x.geometry(self.window)

        def found():
            frame = self.x.screenshot()
            middle_y = self.window_y + height - 40
            columns = [x for x in range(self.window_x, self.window_x + width)
                       if frame.pixel(x, middle_y) != SPARE]
            if not columns:
                return None
            left, right = columns[0], columns[-1]
            scale = (right - left + 1) / CLIENT_SIZE[0]
            middle_x = (left + right) // 2
            rows = [y for y in range(self.window_y, self.window_y + height) if frame.pixel(middle_x, y) != SPARE]
            bottom = rows[-1]
            scene_height = round(CLIENT_SIZE[1] * scale)
            return left, bottom - scene_height + 1, right - left + 1, scene_height

        seen = []

        def settled():
            # The same twice running: a window that has just changed size may still show
            # its old content.
            seen.append(found())
            return seen[-1] if len(seen) > 1 and seen[-1] and seen[-1] == seen[-2] else None

        self.scene = poll(settled, 10, interval=0.15, what="the scene in the window")
        self.scale = self.scene[2] / CLIENT_SIZE[0]
        # Drawn at another scale and read back at the scene's own size, a picture is
        # resampled twice, which blurs fine lettering a little.
        self.match = SCALED_MATCH if self.scale != 1 else MATCH
        self.menu_items = None
        return self.scene

    def screen_point(self, x, y):
        """Where a screen's point (x, y) lies on the X screen."""
        if self.scene:
            left, top = self.scene[:2]
            return left + round((HOST_BEVEL + x) * self.scale), top + round((HOST_BEVEL + y) * self.scale)
        cx, cy = self.client_origin()
        return cx + HOST_BEVEL + x, cy + HOST_BEVEL + y

    def seen(self, frame):
        """The scene as the frame shows it, at the scene's own size, and where a screen's point
        lies in it."""
        if not self.scene:
            return frame, self.screen_point
        left, top, width, height = self.scene
        picture = frame.crop(left, top, width, height).resized(*CLIENT_SIZE)
        return picture, lambda x, y: (HOST_BEVEL + x, HOST_BEVEL + y)

    def click_screen(self, rect):
        """Clicks the centre of a rectangle (left, top, width, height) of the screen in view."""
        left, top, width, height = rect
        self.x.click(*self.screen_point(left + width // 2, top + height // 2))

    def menu_bar_items(self, count):
        """Centres of the menu bar's count captions, read from the screen once the bar shows
        them all, and kept: a disabled bar greys its captions out."""
        if self.menu_items is None:
            width = self.x.geometry(self.window)[2]
            rect = (self.window_x, self.window_y + 2, width, self.menu_bar_height - 4)
            centre_y = self.window_y + self.menu_bar_height // 2

            def captions():
                found = dark_runs(self.x.screenshot(), rect, across=True, gap=10)
                return found if len(found) == count else None

            self.menu_items = [(x, centre_y) for x in poll(captions, 5, what=f"{count} menu bar captions")]
        return self.menu_items

    def open_popup(self):
        """The pop-up menu now open, as (x, y, width, height)."""
        popups = [w for w in self.x.visible_windows(".*") if w != self.window and self.x.is_popup(w)]
        return self.x.geometry(popups[0]) if popups else None

    # Waiting and ending --------------------------------------------------------------------

    def other_windows(self, name):
        """Windows of their own with this title, not counting the main window or pop-up menus."""
        return [w for w in self.x.visible_windows(name) if w != self.window and not self.x.is_popup(w)]

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"program still running {timeout} s later") from None

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.messages.close()
