#!/usr/bin/env python3
"""Runs the real program under Xvfb and strace, opens a few screens, quits through the menu,
and fails if anything was opened for writing, created, renamed or removed in the asset tree,
the working directory or the home directory. Only the font cache and the runtime directory,
which fontconfig and Qt keep for themselves, may be written.

The run has a session bus of its own, as on a desktop: with none, Qt's D-Bus library starts
one through dbus-launch where that is installed, and strace would wait for that daemon.

Usage: nothing_written.py PROGRAM ASSET_TREE
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CLIENT_HEIGHT = 714
# Screen points lie one pixel inside the host panel's bevel.
BEVEL = 1

# Points on the screens, in the order they are clicked: the journey, an answer, back to the
# menu by the end-game button, the encyclopedia, a topic.
CLICKS = [
    (186 + 75, 530 + 75),  # main menu: journey button
    (433 + 75, 537 + 75),  # start screen: start
    (112 + 132, 408 + 144),  # game: picture A
    (912 + 36, 608 + 36),  # game: end-game button
    (690 + 75, 530 + 75),  # main menu: encyclopedia
    (536 + 100, 128 + 36),  # topic 1
]

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
CALL = re.compile(r'^(?:\[pid\s+\d+\]\s+|\d+\s+)?(\w+)\((.*)')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def writes(log_path, cwd):
    """(call, absolute path) of every call in the log that writes, creates or removes a file."""
    found = []
    with open(log_path, errors="replace") as log:
        for line in log:
            match = CALL.match(line)
            if not match:
                continue
            call, rest = match.groups()
            names = QUOTED.findall(rest)
            if not names:
                continue
            if call in ("open", "openat"):
                flags = rest.split('",', 1)[-1]
                if not WRITE_FLAGS.search(flags):
                    continue
                targets = names[:1]
            elif call in ("creat", "mkdir", "mkdirat", "unlink", "unlinkat", "rmdir"):
                targets = names[:1]
            elif call in ("rename", "renameat", "renameat2", "link", "symlink"):
                targets = names[:2]
            else:
                continue
            for name in targets:
                found.append((call, os.path.normpath(os.path.join(cwd, name))))
    return found


def reads(log_path, cwd):
    """Absolute paths of the files the log shows opened successfully."""
    found = set()
    with open(log_path, errors="replace") as log:
        for line in log:
            match = CALL.match(line)
            if match and match.group(1) in ("open", "openat") and not re.search(r"= -1 ", line):
                names = QUOTED.findall(match.group(2))
                if names:
                    found.add(os.path.normpath(os.path.join(cwd, names[0])))
    return found


def inside(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def main():
    program, source_tree = os.path.abspath(sys.argv[1]), sys.argv[2]
    for tool in ("Xvfb", "xdotool", "strace", "dbus-run-session"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/install-deps.sh test)")

    scratch = tempfile.mkdtemp(prefix="lagunov-nothing-written-")
    try:
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "runtime")
        tree = os.path.join(scratch, "tree")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        shutil.copytree(source_tree, tree)
        log_path = os.path.join(scratch, "strace.log")

        server, display = start_xvfb()
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "QT_", "WAYLAND"))}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy")
        try:
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            traced = subprocess.Popen(
                ["dbus-run-session", "--", "strace", "-f", "-qq", "-o", log_path, "-e",
                 "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
                 "link,symlink", program],
                cwd=tree, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)

            def xdotool(*args):
                return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True,
                                      text=True).stdout

            window = None
            deadline = time.monotonic() + 30
            while not window and time.monotonic() < deadline and traced.poll() is None:
                found = xdotool("search", "--onlyvisible", "--name", "^Lagunov$").split()
                window = found[0] if found else None
                time.sleep(0.1)
            if not window:
                os.killpg(traced.pid, signal.SIGKILL)
                sys.exit("the main window did not appear: " + traced.communicate()[1].decode()[-2000:])

            time.sleep(0.5)
            geometry = dict(line.split("=", 1) for line in xdotool(
                "getwindowgeometry", "--shell", window).split())
            menu_bar = int(geometry["HEIGHT"]) - CLIENT_HEIGHT
            for x, y in CLICKS:
                xdotool("mousemove", "--window", window, x + BEVEL, y + BEVEL + menu_bar)
                xdotool("click", "1")
                time.sleep(0.4)
            # "Hra" > "Konec" by keyboard, as a user would quit.
            xdotool("windowfocus", "--sync", window)
            xdotool("key", "alt+h")
            time.sleep(0.3)
            xdotool("key", "k")
            try:
                traced.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(traced.pid, signal.SIGTERM)
                traced.wait(timeout=10)
                print("note: the program did not quit through the menu; it was terminated")
        finally:
            server.terminate()
            server.wait()

        allowed = [os.path.join(home, ".cache", "fontconfig"), runtime]
        watched = [tree, home]
        faults = [(call, path) for call, path in writes(log_path, tree)
                  if any(inside(path, w) for w in watched) and not any(inside(path, a) for a in allowed)]
        opened = sum(1 for _ in open(log_path))
        # The clicks must really have reached the screens, or the check proves little.
        needed = ["image/hra/1A.png", "image/hero-right.png", "image/encyklopedie/1.jpg",
                  "sound/Korvo_-_Flowers_for_the_Loved.mp3"]
        missing = [n for n in needed if os.path.join(tree, n) not in reads(log_path, tree)]
        if missing:
            print("the run never opened " + ", ".join(missing))
            return 1
        if faults:
            for call, path in faults:
                print(f"written: {call} {path}")
            return 1
        print(f"nothing written ({opened} traced calls)")
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
