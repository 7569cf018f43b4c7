"""The Debian package: what it holds and that it declares every library the program links."""

import glob
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import pulse
import screens
from harness import LagunovTestCase
from xsession import poll

APP_ID = "cz.lagunov.Lagunov"


def build_dir():
    return os.environ["LAGUNOV_BUILD_DIR"]


def needed_libraries(binary):
    out = subprocess.run(["objdump", "-p", binary], check=True, capture_output=True, text=True).stdout
    return re.findall(r"^\s+NEEDED\s+(\S+)", out, re.M)


def resolved_paths(binary):
    out = subprocess.run(["ldd", binary], check=True, capture_output=True, text=True).stdout
    paths = dict(re.findall(r"^\s+(\S+) => (\S+)", out, re.M))
    # The dynamic loader is listed by its path alone.
    paths.update((os.path.basename(path), path) for path in re.findall(r"^\s+(/\S+) \(", out, re.M))
    return paths


def owning_package(path):
    # dpkg knows a library by the path it was unpacked to, which may differ from the
    # resolved one by the /usr merge.
    for candidate in (path, os.path.realpath(path), re.sub(r"^/usr/", "/", path), "/usr" + path):
        result = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":", 1)[0]
    raise AssertionError(f"no Debian package holds {path}")


def dependency_names(depends):
    return {alternative.split("(")[0].strip() for part in depends.split(",") for alternative in part.split("|")}


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="lagunov-package-")
        subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build_dir(), "CPackConfig.cmake"),
                        "-B", cls.out], check=True, capture_output=True)
        debs = glob.glob(os.path.join(cls.out, "lagunov_*.deb"))
        if len(debs) != 1:
            raise AssertionError(f"expected one lagunov_*.deb, found {debs}")
        cls.deb = debs[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out, True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], check=True, capture_output=True,
                              text=True).stdout.strip()

    @staticmethod
    def description():
        """The package's description as the build declares it, in one line."""
        with open(os.path.join(build_dir(), "CPackConfig.cmake"), encoding="utf-8") as f:
            found = re.search(r'set\(CPACK_DEBIAN_PACKAGE_DESCRIPTION "((?:[^"\\]|\\.)*)"\)', f.read())
        return " ".join(found.group(1).replace("\\n", " ").split())

    def test_package_holds_the_program_the_pictures_and_the_desktop_files(self):
        listing = subprocess.run(["dpkg-deb", "-c", self.deb], check=True, capture_output=True, text=True).stdout
        for path in ["./usr/games/lagunov", "./usr/libexec/lagunov/lagunov",
                     "./usr/share/games/lagunov/image/hra/1A.png", "./usr/share/games/lagunov/sound/fanfare.wav",
                     f"./usr/share/applications/{APP_ID}.desktop", f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
                     f"./usr/share/icons/hicolor/48x48/apps/{APP_ID}.png", "./usr/share/man/man6/lagunov.6.gz",
                     "./usr/share/doc/lagunov/copyright", "./usr/share/doc/lagunov/changelog.Debian.gz"]:
            with self.subTest(path=path):
                self.assertRegex(listing, r"\s" + re.escape(path) + r"$|\s" + re.escape(path) + r"\n")

    def test_package_depends_on_the_package_of_every_linked_library_and_the_fonts(self):
        binary = os.path.join(build_dir(), "lagunov")
        declared = dependency_names(self.field("Depends"))
        paths = resolved_paths(binary)
        for library in needed_libraries(binary):
            with self.subTest(library=library):
                self.assertIn(library, paths, "the library is not found on this machine")
                self.assertIn(owning_package(paths[library]), declared)
        for package in ("qt6-qpa-plugins", "fonts-lato"):
            self.assertIn(package, declared)

    def test_sound_libraries_are_recommended_not_required(self):
        # The program loads them at run time and plays silently without them (WithoutSdl).
        recommended = dependency_names(self.field("Recommends"))
        self.assertLessEqual({"libsdl2-mixer-2.0-0", "libsdl2-2.0-0"}, recommended)
        self.assertFalse({name for name in dependency_names(self.field("Depends")) if "sdl" in name})

    def test_lintian_finds_no_error_no_warning_and_no_missing_hardening(self):
        result = subprocess.run(["lintian", "--display-info", "--no-tag-display-limit", self.deb],
                                capture_output=True, text=True)
        complaints = [line for line in result.stdout.splitlines()
                      if line.startswith(("E:", "W:")) or "hardening-no-" in line]
        self.assertEqual(complaints, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_version_is_the_same_in_the_package_changelog_metainfo_and_program(self):
        upstream = self.field("Version").rsplit("-", 1)[0]
        changelog = gzip.decompress(self.member("./usr/share/doc/lagunov/changelog.Debian.gz")).decode()
        self.assertEqual(re.match(r"lagunov \(([^)]+)\)", changelog).group(1), self.field("Version"))
        metainfo = ET.fromstring(self.member(f"./usr/share/metainfo/{APP_ID}.metainfo.xml"))
        self.assertEqual(metainfo.find("releases/release").get("version"), upstream)
        program = subprocess.run([os.path.join(build_dir(), "lagunov"), "--version"], capture_output=True,
                                 text=True, check=True)
        self.assertEqual(program.stdout, f"lagunov {upstream}\n")

    def test_licence_is_the_same_in_copyright_metainfo_and_about_box(self):
        copyright_file = self.member("./usr/share/doc/lagunov/copyright").decode()
        self.assertEqual(re.findall(r"^License: (\S+)$", copyright_file, re.M), ["GPL-3+", "GPL-3+", "GPL-3+"])
        metainfo = ET.fromstring(self.member(f"./usr/share/metainfo/{APP_ID}.metainfo.xml"))
        self.assertEqual(metainfo.findtext("project_license"), "GPL-3.0-or-later")
        program = self.member("./usr/libexec/lagunov/lagunov")
        self.assertIn("GNU GPL verze 3 nebo novější".encode(), program)

    def member(self, path):
        """The bytes of one file of the package."""
        if not hasattr(self, "unpacked"):
            self.unpacked = tempfile.mkdtemp(prefix="lagunov-unpacked-")
            self.addCleanup(shutil.rmtree, self.unpacked, True)
            subprocess.run(["dpkg-deb", "-x", self.deb, self.unpacked], check=True)
        with open(os.path.join(self.unpacked, path), "rb") as f:
            return f.read()


class PackageCommand(unittest.TestCase):
    def test_make_package_on_a_new_tree_builds_the_game_alone(self):
        fresh = tempfile.mkdtemp(prefix="lagunov-package-tree-")
        self.addCleanup(shutil.rmtree, fresh, True)
        source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        # What make would run, without running it: a real run from a clean clone takes minutes.
        commands = subprocess.run(["make", "-n", "-C", source, "package", f"BUILD={fresh}/build"], check=True,
                                  capture_output=True, text=True).stdout.splitlines()
        installs = [line for line in commands if "install-deps.sh" in line]
        builds = [line for line in commands if "cmake --build" in line]
        self.assertEqual([line.split("install-deps.sh", 1)[1].split() for line in installs], [["build"]])
        self.assertTrue(builds and all(line.split()[-2:] == ["--target", "lagunov"] for line in builds), builds)
        self.assertTrue(any("-DLAGUNOV_TESTS=OFF" in line for line in commands), commands)


def library_path(soname):
    """Where the dynamic loader finds a library, its links followed."""
    out = subprocess.run(["ldconfig", "-p"], check=True, capture_output=True, text=True).stdout
    found = re.search(rf"^\s+{re.escape(soname)} \(libc6,x86-64\) => (\S+)$", out, re.M)
    if not found:
        raise AssertionError(f"{soname} is not installed here")
    return os.path.realpath(found.group(1))


class WithoutSdl(LagunovTestCase):
    """The game on a machine without SDL2_mixer, or without SDL2 as well: each library is
    covered by an empty file in a mount namespace of the program's own, so dlopen finds nothing
    it can load, as when the package is not installed."""

    hidden = ("libSDL2_mixer-2.0.so.0",)

    def launch(self):
        if subprocess.run(["unshare", "--mount", "--map-root-user", "true"], capture_output=True).returncode:
            self.skipTest("no mount namespace can be made here")
        command, workdir, assets = super().launch()
        self.empty = os.path.join(assets, "empty")
        open(self.empty, "wb").close()
        mounts = "".join(f"mount --bind {self.empty} {library_path(name)} && " for name in self.hidden)
        return (["unshare", "--mount", "--map-root-user", "sh", "-c", mounts + 'exec "$@"', "sh"] + command,
                workdir, assets)

    def test_the_game_plays_silently_and_says_so_once(self):
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.answer_right(3)
        self.wait_for(self.looks.game(4))
        self.x.key("alt+h", "h")
        self.x.key("alt+h", "k")
        self.assertEqual(self.program.wait_exit(10), 0)
        self.program.messages.seek(0)
        said = [line for line in self.program.messages.read().decode(errors="replace").splitlines()
                if line.startswith("lagunov:")]
        self.assertEqual(len(said), 1, said)
        self.assertTrue(said[0].startswith("lagunov: sound is off: the sound library cannot be loaded"), said[0])


class WithoutSdlAtAll(WithoutSdl):
    hidden = ("libSDL2_mixer-2.0.so.0", "libSDL2-2.0.so.0")


class WhatARunKeeps(LagunovTestCase):
    """A run as from the desktop menu, through a real sound server, with a fresh home and no
    XDG_RUNTIME_DIR: what it leaves behind belongs to the sound system and to Qt, as the
    package description says; the game keeps nothing of its own."""

    def setUp(self):
        self.pulse = pulse.PulseServer()
        self.addCleanup(self.pulse.stop)
        self.home = tempfile.mkdtemp(prefix="lagunov-home-")
        self.tmp = tempfile.mkdtemp(prefix="lagunov-tmp-")
        for folder in (self.home, self.tmp):
            self.addCleanup(shutil.rmtree, folder, True)
        super().setUp()

    def launch(self):
        command, workdir, assets = super().launch()
        return ["env", "-u", "XDG_RUNTIME_DIR", f"HOME={self.home}", f"TMPDIR={self.tmp}"] + command, workdir, assets

    def program_env(self):
        return self.pulse.env({})

    def left_behind(self):
        return sorted(os.path.relpath(os.path.join(folder, name), root)
                      for root in (self.home, self.tmp) for folder, _, names in os.walk(root) for name in names)

    def test_only_the_sound_system_and_qt_keep_files(self):
        self.wait_for(self.looks.menu())
        poll(self.pulse.playing_clients, 10, what="the music at the sound server")
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.x.key("alt+h", "k")
        self.assertEqual(self.program.wait_exit(10), 0)

        theirs = (".config/pulse/", ".cache/fontconfig/", "runtime-")
        kept = self.left_behind()
        self.assertEqual([path for path in kept if not path.startswith(theirs)], [], kept)
        description = DebianPackage.description()
        self.assertIn("keeps nothing of its own", description)
        self.assertIn("sound system may keep its own files", description)


if __name__ == "__main__":
    unittest.main()
