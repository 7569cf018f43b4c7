"""The command line of the built program: help, version and refusals without any display, one
clear line and status 1 when no display can be opened, and the window's desktop identity."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import pulse
from harness import LagunovTestCase, SoundServerCase, program_command, source_dir
from test_install import APP_ID, desktop_entry
from xsession import poll

OPTIONS = ("--help", "--version", "--fullscreen", "--mute")


def project_version():
    with open(os.path.join(source_dir(), "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(lagunov VERSION (\S+)", f.read()).group(1)


def headless_env(**extra):
    """The environment of a text console: no display of any kind."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
    env["SDL_AUDIODRIVER"] = "dummy"
    env.update(extra)
    return env


def free_display():
    """An X display number nobody serves."""
    for number in range(990, 1000):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise AssertionError("no free display number")


def run(arguments, env, cwd=None):
    return subprocess.run(program_command() + arguments, env=env, cwd=cwd, capture_output=True, text=True,
                          timeout=30)


class WithoutADisplay(unittest.TestCase):
    def test_help_and_version_are_printed_and_exit_zero(self):
        for arguments in (["--help"], ["-h"]):
            with self.subTest(arguments=arguments):
                result = run(arguments, headless_env())
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                for option in OPTIONS:
                    self.assertIn(option, result.stdout)
        result = run(["--version"], headless_env())
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, f"lagunov {project_version()}\n", ""))

    def test_a_wrong_command_line_is_one_line_naming_it_and_status_two(self):
        for arguments, named in ((["--bogus"], "--bogus"), (["--mute", "--bogus"], "--bogus"),
                                 (["picture.png"], "picture.png")):
            with self.subTest(arguments=arguments):
                result = run(arguments, headless_env())
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn(f"'{named}'", lines[0])
                self.assertIn("lagunov --help", lines[0])

    def test_no_usable_display_is_one_line_and_status_one_never_an_abort(self):
        runtime = tempfile.mkdtemp(prefix="lagunov-runtime-")
        self.addCleanup(shutil.rmtree, runtime, True)
        os.chmod(runtime, 0o700)
        cases = {
            "nothing set": headless_env(),
            "DISPLAY at nothing": headless_env(DISPLAY=free_display()),
            "Wayland socket only": headless_env(WAYLAND_DISPLAY="wayland-lagunov", XDG_RUNTIME_DIR=runtime),
            "Wayland session": headless_env(XDG_SESSION_TYPE="wayland", XDG_RUNTIME_DIR=runtime),
            "xcb asked for": headless_env(QT_QPA_PLATFORM="xcb"),
        }
        for name, env in cases.items():
            with self.subTest(case=name):
                result = run(["--mute"], env)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("lagunov: cannot open the display"), lines[0])

    def test_offscreen_platform_still_runs_the_game(self):
        env = headless_env(QT_QPA_PLATFORM="offscreen")
        process = subprocess.Popen(program_command(), env=env, cwd=os.path.join(source_dir(), "assets"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(2)
            self.assertIsNone(process.poll(), "the program ended")
        finally:
            process.terminate()
            _, messages = process.communicate(timeout=10)
        self.assertNotIn("cannot open the display", messages)


class DesktopIdentity(LagunovTestCase):
    def launch(self):
        command, workdir, assets = super().launch()
        return command + ["--mute"], workdir, assets

    def test_window_class_and_desktop_entry_name_the_same_application(self):
        out = self.x.run("xprop", "-id", str(self.program.window), "WM_CLASS")
        self.assertEqual(re.findall(r'"([^"]*)"', out), ["lagunov", APP_ID])
        entry = desktop_entry(os.path.join(source_dir(), "packaging", APP_ID + ".desktop"))
        self.assertEqual(entry["StartupWMClass"], APP_ID)


class MutedStartHeard(SoundServerCase):
    """--mute through the real mixer, into a private sound server."""

    def launch(self):
        command, workdir, assets = super().launch()
        return command + ["--mute"], workdir, assets

    def loudest(self, seconds):
        """The largest sample the sink played in the next seconds."""
        folder = tempfile.mkdtemp(prefix="lagunov-heard-")
        self.addCleanup(shutil.rmtree, folder, True)
        recording = self.pulse.record(os.path.join(folder, "heard.wav"))
        time.sleep(seconds)
        samples, _ = pulse.read_wav(recording.stop())
        return max(map(abs, samples), default=0)

    def test_music_stays_silent_until_hudba_switches_it_on(self):
        self.wait_for(self.looks.menu())
        self.assertEqual(self.loudest(1.5), 0)
        self.x.key("alt+h", "h")
        poll(lambda: self.loudest(0.5) > 1000, 10, what="the music to be heard")


if __name__ == "__main__":
    unittest.main()
