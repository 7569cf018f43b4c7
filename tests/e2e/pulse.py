"""A private PulseAudio sound server with one null sink, for tests that hear the program.

The daemon runs in a folder of its own (its own HOME and XDG_RUNTIME_DIR, no autospawn, never
exiting while idle), so it neither meets nor disturbs a desktop's server. A program given
`env()` plays into the null sink; `record()` captures the sink's monitor to a WAV file with
parec. `kill()` ends the daemon abruptly, as a crashed server would, and `start()` brings it
back on the same socket; `pause()` stops it with SIGSTOP, as a wedged server that still accepts
connections but never answers, and `resume()` lets it go on.

Also a line protocol, for tests in other languages: `python3 pulse.py serve` starts a server,
prints `PULSE_SERVER=...`, then reads commands from stdin, one a line, each answered by a line
beginning "ok" or "error": `record PATH`, `endrecord`, `kill`, `start`, `pause`, `resume`. End
of input stops it.
"""

import array
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import wave

SINK = "lagunov_sink"
RATE = 44100
CHANNELS = 2


class PulseError(RuntimeError):
    pass


def available():
    return all(shutil.which(tool) for tool in ("pulseaudio", "parec", "pactl"))


class Recording:
    """parec writing the sink's monitor to a WAV file until stop(); `latency_ms` is how much
    the server may gather before parec must take it."""

    def __init__(self, server, path, latency_ms=10):
        self.path = path
        self.process = subprocess.Popen(
            ["parec", f"--device={SINK}.monitor", "--file-format=wav", f"--rate={RATE}",
             f"--channels={CHANNELS}", "--format=s16le", f"--latency-msec={latency_ms}", path],
            env=server.client_env(), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # parec has connected once the stream exists on the server.
        deadline = time.monotonic() + 5
        while not server.has_recording():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.process.kill()
                raise PulseError("parec did not start: " + self.process.stderr.read().decode(errors="replace"))
            time.sleep(0.02)

    def stop(self):
        """Ends the recording; returns the file's path. parec writes a complete header on SIGINT."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stderr.close()
        return self.path


class PulseServer:
    def __init__(self):
        if not available():
            raise PulseError("pulseaudio and pulseaudio-utils are not installed")
        self.folder = tempfile.mkdtemp(prefix="lagunov-pulse-")
        self.runtime = os.path.join(self.folder, "run")
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.home)
        self.socket = os.path.join(self.runtime, "native")
        self.script = os.path.join(self.folder, "default.pa")
        with open(self.script, "w") as script:
            script.write(f"load-module module-null-sink sink_name={SINK} rate={RATE} channels={CHANNELS}\n"
                         f"set-default-sink {SINK}\n"
                         f"load-module module-native-protocol-unix socket={self.socket} auth-anonymous=1\n")
        with open(os.path.join(self.folder, "client.conf"), "w") as conf:
            conf.write("autospawn = no\n")
        self.daemon = None
        self.log = None
        self.start()

    def server(self):
        return "unix:" + self.socket

    def client_env(self, base=None):
        env = dict(os.environ if base is None else base)
        env.update(PULSE_SERVER=self.server(), PULSE_CLIENTCONFIG=os.path.join(self.folder, "client.conf"))
        return env

    def env(self, base=None):
        """The environment for a program that is to play into the null sink."""
        env = self.client_env(base)
        env["SDL_AUDIODRIVER"] = "pulseaudio"
        return env

    def start(self):
        if self.daemon and self.daemon.poll() is None:
            return
        if os.path.exists(self.socket):
            os.unlink(self.socket)
        # Nothing of the caller's session: no display (no D-Bus autolaunch), no other server.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
               "XDG_RUNTIME_DIR": self.runtime, "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        self.log = open(os.path.join(self.folder, "daemon.log"), "ab")
        self.daemon = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "-F", self.script, "--exit-idle-time=-1",
             "--use-pid-file=no", "--system=no", "--disable-shm=yes", "--realtime=no",
             "--high-priority=no", "--log-target=stderr"],
            env=env, stdout=self.log, stderr=self.log, start_new_session=True)
        deadline = time.monotonic() + 10
        while not self._answers():
            if self.daemon.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise PulseError("pulseaudio did not start; see " + os.path.join(self.folder, "daemon.log"))
            time.sleep(0.05)

    def _answers(self):
        return os.path.exists(self.socket) and subprocess.run(
            ["pactl", "info"], env=self.client_env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.client_env(), capture_output=True, text=True,
                              check=True).stdout

    def has_recording(self):
        return bool(self.pactl("list", "short", "source-outputs").strip())

    def playing_clients(self):
        """How many streams play into the sink now."""
        return len(self.pactl("list", "short", "sink-inputs").split("\n")) - 1

    def record(self, path, latency_ms=10):
        return Recording(self, path, latency_ms)

    def kill(self):
        """Ends the daemon at once, as a crash would: clients see their connection drop."""
        if self.daemon and self.daemon.poll() is None:
            self.daemon.kill()
            self.daemon.wait()
        if self.log:
            self.log.close()
            self.log = None

    def pause(self):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.send_signal(signal.SIGSTOP)

    def resume(self):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.send_signal(signal.SIGCONT)

    def stop(self):
        self.resume()
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(5)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        if self.log:
            self.log.close()
            self.log = None
        shutil.rmtree(self.folder, True)


def read_wav(path):
    """The interleaved 16-bit samples of a WAV file, and its channel count."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise PulseError(f"{path}: not 16-bit")
        frames = w.readframes(w.getnframes())
        channels = w.getnchannels()
    samples = array.array("h")
    samples.frombytes(frames[:len(frames) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples, channels


def silent_runs(samples, channels, at_least=1):
    """(first frame, length) of every run of frames in which every channel is exactly zero,
    between the first and the last frame that is not."""
    frames = len(samples) // channels
    runs, start = [], None
    first_sound = None
    for f in range(frames):
        silent = not any(samples[f * channels + c] for c in range(channels))
        if silent:
            if start is None and first_sound is not None:
                start = f
        else:
            if first_sound is None:
                first_sound = f
            if start is not None:
                if f - start >= at_least:
                    runs.append((start, f - start))
                start = None
    return runs


def serve():
    server = PulseServer()
    recording = None
    print("PULSE_SERVER=" + server.server(), flush=True)
    try:
        for line in sys.stdin:
            command, _, argument = line.strip().partition(" ")
            try:
                if command == "record":
                    recording = server.record(argument)
                elif command == "endrecord":
                    if recording:
                        recording.stop()
                        recording = None
                elif command == "kill":
                    server.kill()
                elif command == "start":
                    server.start()
                elif command == "pause":
                    server.pause()
                elif command == "resume":
                    server.resume()
                else:
                    raise PulseError("unknown command " + command)
                print("ok", flush=True)
            except (PulseError, subprocess.CalledProcessError) as error:
                print("error " + str(error).replace("\n", " "), flush=True)
    finally:
        if recording:
            recording.stop()
        server.stop()


if __name__ == "__main__":
    if sys.argv[1:] != ["serve"]:
        sys.exit("usage: pulse.py serve")
    serve()
