#!/usr/bin/env python3
"""The program against its floor, in one run: start-up to the first painted frame, a chapter
change, the end screen's show step, idle CPU with the music playing, and peak memory after
start-up and after 100 journeys; then the picture decoders' table. Prints one table with the
goals and the ratios at the end.

Usage: tools/bench-app.py BUILD_FOLDER   (make bench runs it on build-bench)
"""

import ctypes
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The private sound server of the real-window tests, to hear the voice by.
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import pulse  # noqa: E402
# Both are replaced by a private copy at the start, so a rebuild of the art meanwhile cannot
# disturb a run.
ASSETS = os.path.join(ROOT, "assets")
FLOOR_PICTURE = os.path.join(ROOT, "src", "pictures", "builtin", "menu-background.jpg")
RUNS = 10
IDLE_SECONDS = 30
JOURNEYS = 100
CLIENT_HEIGHT = 714
BEVEL = 1

# Points on the screens (the host panel's coordinates).
JOURNEY_BUTTON = (261, 605)
START_BUTTON = (508, 612)
ANSWERS = {1: (244, 552), 2: (508, 552), 3: (772, 552)}
END_MENU_BUTTON = (771, 619)
CORRECT = [1, 2, 1, 3, 2, 2, 1, 3, 3, 2]


def start_xvfb():
    # Large enough for the window with the scene at twice its size.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2560x1600x24", "-br", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        sys.exit("bench: Xvfb did not start")
    return server, ":" + number


def proc_status(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024.0  # MB
    return 0.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15; the split starts at field 3.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def bytes_read(pid):
    with open(f"/proc/{pid}/io") as io:
        for line in io:
            if line.startswith("rchar:"):
                return int(line.split()[1])
    return 0


def wait_for_window(env, name):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    sys.exit(f"bench: no window named {name}")


def measure_startup(build, env):
    watcher = os.path.join(build, "bench", "app", "startup_watcher")
    floor = os.path.join(build, "bench", "app", "floor")
    floor_sound = os.path.join(build, "bench", "app", "floor_with_sound_library")
    program = os.path.join(build, "lagunov")
    out = subprocess.run([watcher, str(RUNS), ASSETS, "--", floor, FLOOR_PICTURE, "--", program, "--", floor_sound,
                          FLOOR_PICTURE], env=env, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("bench: startup_watcher failed:\n" + out.stderr)
    medians = {}
    for line in out.stdout.splitlines():
        _, index, frame, mapped = line.split()
        medians[int(index)] = (float(frame), float(mapped))
    return medians[0], medians[1], medians[2]


def measure_music_onset(build, env, runs=RUNS):
    """Median ms from the first frame to the music playing, in fresh processes as at start-up
    (bench/app/MusicOnset.cpp); the first mixed block follows within 23 ms."""
    onsets = []
    for _ in range(runs):
        out = subprocess.run([os.path.join(build, "bench", "app", "music_onset"),
                              "sound/Korvo_-_Flowers_for_the_Loved.mp3"], cwd=ASSETS, env=env,
                             capture_output=True, text=True, check=True).stdout.split()
        onsets.append(float(out[1]))
    return sorted(onsets)[len(onsets) // 2]


def measure_idle(build, env):
    """Idle CPU over IDLE_SECONDS with the menu shown (and, for the program, the music playing),
    and the peak RSS after start-up, for the floor and the program side by side."""
    floor = subprocess.Popen([os.path.join(build, "bench", "app", "floor"), FLOOR_PICTURE, "--stay"],
                             cwd=ASSETS, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = subprocess.Popen([os.path.join(build, "lagunov")], cwd=ASSETS, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_window(env, "Floor")
        wait_for_window(env, "Lagunov")
        time.sleep(3)
        peak = {p.pid: proc_status(p.pid, "VmHWM") for p in (floor, program)}
        before = {p.pid: cpu_seconds(p.pid) for p in (floor, program)}
        time.sleep(IDLE_SECONDS)
        cpu = {p.pid: 100.0 * (cpu_seconds(p.pid) - before[p.pid]) / IDLE_SECONDS for p in (floor, program)}
        return (cpu[floor.pid], peak[floor.pid]), (cpu[program.pid], peak[program.pid])
    finally:
        for p in (floor, program):
            p.terminate()
            p.wait()


def client_top(env, window):
    """The client area's top in the window, below the menu bar."""
    geometry = dict(line.split("=", 1) for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], env=env, capture_output=True,
        text=True).stdout.split())
    return int(geometry["HEIGHT"]) - CLIENT_HEIGHT + BEVEL


VOICE_RUNS = 10
HEARD = 300  # a sample above this is the voice, not the mixer's rounding


class XTestClicks:
    """Clicks through XTest in this process: xdotool takes some 120 ms to start, and where in
    that its click falls is not known. Here the click is on the server when XSync returns."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def click(self, x, y):
        """Moves to (x, y) on the screen and clicks; the time the release reached the server."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)
        return time.monotonic()

    def close(self):
        self.x11.XCloseDisplay(self.display)


def window_origin(env, window):
    """Where the window's client area begins on the screen."""
    geometry = dict(line.split("=", 1) for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], env=env, capture_output=True,
        text=True).stdout.split())
    return int(geometry["X"]), int(geometry["Y"])


def measure_voice_onset(build, env):
    """Median ms from the click that shows the instructions to their first sound heard in a
    private PulseAudio null sink, with the music and sounds off and reading aloud on: the
    screen's show step, the clip's decoding and the sound server's latency all counted."""
    if not pulse.available():
        return None
    server = pulse.PulseServer()
    program = None
    try:
        program = subprocess.Popen([os.path.join(build, "lagunov"), "--mute", "--read-aloud"], cwd=ASSETS,
                                   env=server.env(env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for_window(env, "Lagunov")
        top = client_top(env, window)
        for _ in range(100):
            if server.playing_clients() > 0:
                break
            time.sleep(0.05)
        folder = tempfile.mkdtemp(prefix="lagunov-voice-")
        left, above = window_origin(env, window)
        clicks = XTestClicks(env["DISPLAY"])
        onsets = []
        for run in range(VOICE_RUNS):
            recording = server.record(os.path.join(folder, f"{run}.wav"))
            started = time.monotonic()
            time.sleep(0.3)
            clicked = clicks.click(left + JOURNEY_BUTTON[0] + BEVEL, above + JOURNEY_BUTTON[1] + top) - started
            time.sleep(0.8)
            subprocess.run(["xdotool", "key", "--window", window, "Escape"], env=env, check=True)
            samples, channels = pulse.read_wav(recording.stop())
            first = next((i // channels for i, v in enumerate(samples) if abs(v) > HEARD), None)
            if first is not None:
                onsets.append(1000 * (first / pulse.RATE - clicked))
            time.sleep(0.3)
        clicks.close()
        shutil.rmtree(folder, ignore_errors=True)
        return sorted(onsets)[len(onsets) // 2] if onsets else float("inf")
    finally:
        if program:
            program.terminate()
            program.wait()
        server.stop()


def measure_journeys(build, env, options=()):
    """Peak and present RSS of the real program after start-up and after journeys 10 and 100,
    played with the mouse: the odd ones won, the even ones lost."""
    program = subprocess.Popen([os.path.join(build, "lagunov"), *options], cwd=ASSETS, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = wait_for_window(env, "Lagunov")
        time.sleep(2)
        top = client_top(env, window)

        def click_args(point):
            return ["mousemove", "--window", window, str(point[0] + BEVEL), str(point[1] + top),
                    "click", "1", "sleep", "0.04"]

        marks = {0: (proc_status(program.pid, "VmHWM"), proc_status(program.pid, "VmRSS"))}
        read_at_start = bytes_read(program.pid)
        for journey in range(1, JOURNEYS + 1):
            args = click_args(JOURNEY_BUTTON) + click_args(START_BUTTON)
            if journey % 2:
                answers = CORRECT
            else:
                answers = [a % 3 + 1 for a in CORRECT[:6]]  # six wrong answers: back to place 0
            for answer in answers:
                args += click_args(ANSWERS[answer])
            args += click_args(END_MENU_BUTTON)
            subprocess.run(["xdotool", *args], env=env, check=True)
            if journey in (10, JOURNEYS):
                time.sleep(1)
                marks[journey] = (proc_status(program.pid, "VmHWM"), proc_status(program.pid, "VmRSS"))
        per_journey = (bytes_read(program.pid) - read_at_start) / JOURNEYS / 1e6
        return marks, per_journey
    finally:
        program.terminate()
        program.wait()


def run_benchmarks(build, env, cores=None, only="."):
    """Medians (µs) of the in-process benchmarks of this folder, by name; the repetitions of
    ours and the bare ones interleaved, so both meet the same load. `cores`: run on these only."""
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    pin = ["taskset", "-c", cores] if cores else []
    subprocess.run([*pin, os.path.join(build, "bench", "app", "app_bench"), "--benchmark_repetitions=10",
                    "--benchmark_enable_random_interleaving=true", f"--benchmark_filter={only}",
                    "--benchmark_report_aggregates_only=true", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"], cwd=ASSETS, env=env, check=True)
    with open(out) as f:
        results = json.load(f)
    os.unlink(out)
    medians = {}
    for b in results["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            medians[b["run_name"]] = b["real_time"] * scale
            medians[b["run_name"] + " cpu"] = b["cpu_time"] * scale
    return medians


def run_picture_benchmarks(build, env):
    """The picture decoders' own benchmark, shown as it prints; its ratio rows are kept."""
    binary = os.path.join(build, "bench", "pictures_bench")
    if not os.path.exists(binary):
        return []
    out = subprocess.run([binary, "--benchmark_repetitions=12", "--benchmark_enable_random_interleaving=true",
                          "--benchmark_report_aggregates_only=true"],
                         env=env, capture_output=True, text=True, check=True).stdout
    print(out)
    rows = []
    for line in out.splitlines():
        match = re.match(r"^(.+?)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)$", line)
        if match and not line.startswith(("-", "Benchmark")):
            rows.append((match.group(1), float(match.group(3)), float(match.group(2)), float(match.group(5))))
    return rows


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-bench"))
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"bench: {tool} is missing (tools/install-deps.sh bench)")
    server, display = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="lagunov-bench-")
    global ASSETS, FLOOR_PICTURE
    ASSETS = shutil.copytree(ASSETS, os.path.join(runtime, "assets"))
    FLOOR_PICTURE = shutil.copy(FLOOR_PICTURE, runtime)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND"))}
    env.update(DISPLAY=display, SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=runtime)
    try:
        print(f"== start-up to the first painted frame, {RUNS} runs each", flush=True)
        floor_start, program_start, floor_sound_start = measure_startup(build, env)
        print("== the music's onset after the first frame", flush=True)
        music_onset = measure_music_onset(build, env)
        print(f"== idle over {IDLE_SECONDS} s", flush=True)
        (floor_cpu, floor_peak), (program_cpu, program_peak) = measure_idle(build, env)
        print(f"== {JOURNEYS} journeys with the mouse", flush=True)
        marks, read_per_journey = measure_journeys(build, env)
        print(f"== {JOURNEYS} journeys with the mouse, reading aloud", flush=True)
        aloud, _ = measure_journeys(build, env, ["--read-aloud"])
        print("== the voice heard after its screen shows, through a sound server", flush=True)
        voice_onset = measure_voice_onset(build, env)
        print("== chapter change and end screen, in-process", flush=True)
        medians = run_benchmarks(build, env)
        two_cores = run_benchmarks(build, env, "0,1", "chapter change|at s = 2") if shutil.which("taskset") else {}
        print("== picture decoders", flush=True)
        pictures = run_picture_benchmarks(build, env)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    rows = []

    def row(what, ours, against, ratio, goal, met):
        rows.append((what, ours, against, ratio, goal, "yes" if met else "MISSED"))

    ratio = program_start[0] / floor_start[0]
    row("start-up to first frame (ms, median)", f"{program_start[0]:.1f}", f"{floor_start[0]:.1f} floor",
        f"{ratio:.2f}x", "<= 1.15x floor", ratio <= 1.15)
    row("  music playing after the first frame (ms, median)", f"{music_onset:.0f} + 23", "-", "-", "<= 150 ms",
        music_onset + 23 <= 150)
    row("  the floor, loading the sound library too", f"{floor_sound_start[0]:.1f}", f"{floor_start[0]:.1f} floor",
        f"{floor_sound_start[0] / floor_start[0]:.2f}x", "(what SDL2_mixer's load costs)", True)
    for name, label in (("chapter change", "chapter change (us, median)"),
                        ("end screen show", "end screen show step (us, median)")):
        ours, bare = medians[name + "/ours"], medians[name + "/bare"]
        r = ours / bare
        # Wall time counts, as the child waits for it; the X server's share of it is the
        # difference to our own CPU time.
        row(label, f"{ours:.0f} (cpu {medians[name + '/ours cpu']:.0f})", f"{bare:.0f} bare", f"{r:.2f}x",
            "< 16000 us, <= 1.2x bare", ours < 16000 and r <= 1.2)
        if name == "chapter change" and two_cores:
            ours2, bare2 = two_cores[name + "/ours"], two_cores[name + "/bare"]
            row("  the same on 2 cores (taskset -c 0,1)", f"{ours2:.0f} (cpu {two_cores[name + '/ours cpu']:.0f})",
                f"{bare2:.0f} bare", f"{ours2 / bare2:.2f}x", "< 8000 us", ours2 < 8000)
        if name == "chapter change":
            quiet = medians["chapter change/ours, sounds off"]
            quiet_cpu = medians["chapter change/ours, sounds off cpu"]
            row("  the same with the sounds off", f"{quiet:.0f} (cpu {quiet_cpu:.0f})", f"{bare:.0f} bare",
                f"{quiet / bare:.2f}x",
                "(what the answer sound's open costs)", True)
    # The scene drawn at twice its size from the 2x renderings, against the bare decodes of the
    # 2x files; on two cores within one frame (its ratio is shown: there the 1x files read beside
    # the 2x ones cost more than the second core gives back).
    for name, label in (("chapter change at s = 2", "chapter change at s = 2 (us, median)"),
                        ("end screen show at s = 2", "end screen show step at s = 2 (us, median)")):
        ours, bare = medians[name + "/ours"], medians[name + "/bare"]
        row(label, f"{ours:.0f} (cpu {medians[name + '/ours cpu']:.0f})", f"{bare:.0f} bare", f"{ours / bare:.2f}x",
            "< 16000 us, <= 1.2x bare", ours < 16000 and ours / bare <= 1.2)
        if two_cores:
            ours2, bare2 = two_cores[name + "/ours"], two_cores[name + "/bare"]
            row("  the same on 2 cores (taskset -c 0,1)", f"{ours2:.0f} (cpu {two_cores[name + '/ours cpu']:.0f})",
                f"{bare2:.0f} bare", f"{ours2 / bare2:.2f}x", "< 16000 us", ours2 < 16000)
    row(f"idle CPU over {IDLE_SECONDS} s (% of a core)", f"{program_cpu:.2f}", f"{floor_cpu:.2f} floor", "-",
        "< 1 %", program_cpu < 1.0)
    row("peak RSS after start-up (MB)", f"{program_peak:.1f}", f"{floor_peak:.1f} floor",
        f"+{program_peak - floor_peak:.1f} MB", "<= floor + 30 MB", program_peak <= floor_peak + 30)
    peak_100 = marks[JOURNEYS][0]
    row(f"peak RSS after {JOURNEYS} journeys (MB)", f"{peak_100:.1f}", f"{floor_peak:.1f} floor",
        f"+{peak_100 - floor_peak:.1f} MB", "<= floor + 25 MB", peak_100 <= floor_peak + 25)
    aloud_100 = aloud[JOURNEYS][0]
    row("  the same reading aloud (MB)", f"{aloud_100:.1f}", f"{peak_100:.1f} without",
        f"{aloud_100 - peak_100:+.1f} MB", "<= without + 5 MB", aloud_100 <= peak_100 + 5)
    if voice_onset is not None:
        row("voice heard after its screen's click (ms, median)", f"{voice_onset:.0f}", "-", "-", "<= 100 ms",
            voice_onset <= 100)
    growth_peak = marks[JOURNEYS][0] - marks[10][0]
    growth_rss = marks[JOURNEYS][1] - marks[10][1]
    row("growth, journey 10 -> 100 (MB)", f"peak {growth_peak:+.1f}, now {growth_rss:+.1f}",
        f"at 10: {marks[10][1]:.1f}", "-", "none (< 1 MB)", growth_peak < 1 and growth_rss < 1)
    for name, ours, bare, r in pictures:
        row(f"decode {name} (us)", f"{ours:.0f}", f"{bare:.0f} bare", f"{r:.3f}x", "<= 1.05x bare", r <= 1.05)

    widths = [max(len(str(r[i])) for r in rows + [("measure", "program", "against", "ratio", "goal", "met")])
              for i in range(6)]
    print()
    print(f"Lagunov against its floor — {os.cpu_count()} cores, {time.strftime('%Y-%m-%d %H:%M')}, "
          f"`make bench`")
    print(f"(map to first frame, medians: floor {floor_start[1]:.1f} ms, program {program_start[1]:.1f} ms to "
          f"map; journeys read {read_per_journey:.1f} MB of files each)")
    header = ("measure", "program", "against", "ratio", "goal", "met")
    for r in [header] + rows:
        print("  ".join(str(v).ljust(w) for v, w in zip(r, widths)))
    missed = [r[0] for r in rows if r[5] != "yes"]
    print("goals missed: " + (", ".join(missed) if missed else "none"))


if __name__ == "__main__":
    main()
