"""The game under low resource limits, as `ulimit` sets them, with a real sound server: at the
smallest limits it plays as usual, and below what Qt itself needs it ends at once with status 1
and one line saying why, never by a signal or a hang.

The smallest limits are found with this module's own command, which steps a limit down from
the value given until the game no longer plays, and prints each try:
    cd tests/e2e && LAGUNOV_PROGRAM=../../build/lagunov python3 test_limits.py smallest -n 40
    cd tests/e2e && LAGUNOV_PROGRAM=../../build/lagunov python3 test_limits.py smallest -v 600000
(-v in KiB, as ulimit takes it).
"""

import os
import subprocess
import sys
import time
import unittest

import pulse
from harness import SoundServerCase, program_command, source_dir
from xsession import XServer, copy_assets

# The smallest limits the game plays a whole journey and an encyclopedia page under, sound and
# all, as the command above measured them on a computer of 15 cores, busy with eight such runs
# at once (idle, 410 000 KiB do). Qt's pool and the malloc arenas are held to the same size on
# any computer, so other computers need no more.
SMALLEST_OPEN_FILES = 23
SMALLEST_ADDRESS_SPACE_KB = 430_000
# Below what Qt needs to show the window (16 files, 128 MiB).
FAR_TOO_FEW_OPEN_FILES = 8
FAR_TOO_LITTLE_ADDRESS_SPACE_KB = 100_000


def limited(command, open_files=None, address_space_kb=None):
    limits = []
    if open_files:
        limits.append(f"ulimit -n {open_files}")
    if address_space_kb:
        limits.append(f"ulimit -v {address_space_kb}")
    return ["/bin/sh", "-c", " && ".join(limits + ['exec "$0" "$@"']), *command]


@unittest.skipUnless(pulse.available(), "needs pulseaudio and pulseaudio-utils")
class PlaysUnderLimits(SoundServerCase):
    """A won journey by keys and an encyclopedia page, with the music and the sounds on, and
    nothing said on stderr about resources."""

    open_files = SMALLEST_OPEN_FILES
    address_space_kb = SMALLEST_ADDRESS_SPACE_KB

    def launch(self):
        command, workdir, assets = super().launch()
        return limited(command, self.open_files, self.address_space_kb), workdir, assets

    def messages(self):
        self.program.messages.seek(0)
        return self.program.messages.read().decode(errors="replace")

    def test_a_journey_and_a_page_play_as_usual(self):
        self.win_a_journey_by_keys()
        # Back to the menu, then the encyclopedia, its ninth page and back to the topics.
        for key, look in (("Escape", self.looks.menu()), ("2", self.looks.topic_menu()),
                          ("9", self.looks.page(9)), ("Escape", self.looks.topic_menu())):
            self.x.key(key)
            self.wait_for(look)
        self.assertIsNone(self.program.process.poll())
        said = self.messages()
        for trouble in ("cannot go on", "sound is off", "Too many open files", "annot allocate"):
            self.assertNotIn(trouble, said)


class EndsWithOneLineBelowWhatQtNeeds(unittest.TestCase):
    def run_limited(self, **limits):
        x = XServer()
        self.addCleanup(x.stop)
        assets = copy_assets(os.path.join(source_dir(), "assets"))
        env = dict(x.env, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
        try:
            done = subprocess.run(limited(program_command(), **limits), cwd=assets, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            self.fail(f"the program neither played nor ended under {limits}")
        return done.returncode, [line for line in done.stderr.splitlines() if line.startswith("lagunov:")]

    def test_too_few_open_files_and_too_little_memory_each_end_it_with_status_one(self):
        for limits in ({"open_files": FAR_TOO_FEW_OPEN_FILES}, {"address_space_kb": FAR_TOO_LITTLE_ADDRESS_SPACE_KB}):
            with self.subTest(**limits):
                status, lines = self.run_limited(**limits)
                self.assertEqual(status, 1, lines)
                self.assertEqual(len(lines), 1, lines)
                self.assertRegex(lines[0], r"^lagunov: cannot go on: ulimit -[nv] allows \d+ ")


def plays(open_files=None, address_space_kb=None):
    """Whether the game plays under the limits, as PlaysUnderLimits judges it."""
    case = type("Once", (PlaysUnderLimits,), {"open_files": open_files, "address_space_kb": address_space_kb})
    result = unittest.TestResult()
    case("test_a_journey_and_a_page_play_as_usual").run(result)
    for _, trace in result.failures + result.errors:
        print("   ", trace.strip().splitlines()[-1][:200])
    return result.wasSuccessful()


def smallest(kind, start):
    """Steps the limit down from start until the game no longer plays; prints each try."""
    step = 1 if kind == "-n" else 10_000
    value, last_good = start, None
    while value > 0:
        good = plays(open_files=value) if kind == "-n" else plays(address_space_kb=value)
        print(f"ulimit {kind} {value}: {'plays' if good else 'does not play'}", flush=True)
        if not good:
            break
        last_good, value = value, value - step
    print(f"smallest: ulimit {kind} {last_good}")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "smallest":
        smallest(sys.argv[2], int(sys.argv[3]))
    else:
        unittest.main()
