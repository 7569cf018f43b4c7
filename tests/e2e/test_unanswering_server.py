"""The real program against a sound server that takes connections and never answers: a socket
that accepts them and holds them, and a private PulseAudio stopped with SIGSTOP before the
program starts or while it plays. Whatever the server does, an answer moves the game on within
a second, and a quit ends the program within a second."""

import os
import shutil
import socket
import tempfile
import time
import unittest

import pulse
import screens
from harness import LagunovTestCase
from xsession import poll

WITHIN_S = 1.0


class UnansweringServer:
    """Mixed into a test case whose program meets such a server."""

    def test_an_answer_moves_the_game_on_and_a_quit_ends_the_program_at_once(self):
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))
        for chapter in range(1, 4):
            clicked = time.monotonic()
            self.click(screens.GAME_ANSWERS[screens.CORRECT_ANSWERS[chapter - 1] - 1])
            self.wait_for(self.looks.game(chapter + 1), timeout=5)
            self.assertLess(time.monotonic() - clicked, WITHIN_S, f"chapter {chapter + 1} came late")

        asked = time.monotonic()
        self.x.key("alt+h", "k")
        self.assertEqual(self.program.wait_exit(10), 0)
        self.assertLess(time.monotonic() - asked, WITHIN_S, "the program ended late")


class HoldingSocket(UnansweringServer, LagunovTestCase):
    def prepare_assets(self, folder):
        work = tempfile.mkdtemp(prefix="lagunov-holding-")
        self.addCleanup(shutil.rmtree, work, True)
        self.path = os.path.join(work, "native")
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.bind(self.path)
        self.socket.listen(64)  # connections wait in the queue, never accepted
        self.addCleanup(self.socket.close)

    def program_env(self):
        # No SDL_AUDIODRIVER: SDL tries its drivers in its own order, as on a desktop.
        return {"PULSE_SERVER": "unix:" + self.path, "SDL_AUDIODRIVER": ""}


@unittest.skipUnless(pulse.available(), "needs pulseaudio and pulseaudio-utils")
class PulseAudioStoppedAtStart(UnansweringServer, LagunovTestCase):
    def prepare_assets(self, folder):
        self.server = pulse.PulseServer()
        self.addCleanup(self.server.stop)
        # Killed while stopped at the end, so the program meets no server dying mid-answer.
        self.addCleanup(self.server.kill)
        self.server.pause()

    def program_env(self):
        return self.server.env({})


@unittest.skipUnless(pulse.available(), "needs pulseaudio and pulseaudio-utils")
class PulseAudioStoppedWhilePlaying(UnansweringServer, LagunovTestCase):
    def prepare_assets(self, folder):
        self.server = pulse.PulseServer()
        self.addCleanup(self.server.stop)
        self.addCleanup(self.server.kill)

    def program_env(self):
        return self.server.env({})

    def setUp(self):
        super().setUp()
        poll(lambda: self.server.playing_clients() > 0, 10, what="the music playing into the server")
        self.server.pause()


if __name__ == "__main__":
    unittest.main()
