"""The real program playing into a private sound server, with what it played recorded."""

import os
import shutil
import tempfile

import pulse
from harness import SoundServerCase


class HeardCase(SoundServerCase):
    """The program started with `arguments`, its sound going to a null sink of its own."""

    arguments = []

    def launch(self):
        command, workdir, assets = super().launch()
        return command + self.arguments, workdir, assets

    def record(self):
        """Starts recording the sink; stop it with frames()."""
        folder = tempfile.mkdtemp(prefix="lagunov-heard-")
        self.addCleanup(shutil.rmtree, folder, True)
        return self.pulse.record(os.path.join(folder, "heard.wav"))

    @staticmethod
    def frames(recording):
        """The recording as mono frames: the larger channel of each."""
        samples, channels = pulse.read_wav(recording.stop())
        return [max(abs(samples[i + c]) for c in range(channels)) for i in range(0, len(samples), channels)]
