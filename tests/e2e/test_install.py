"""Installing like any desktop application: the layout, the validators, and the installed
launcher starting the game from any directory."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import screens
from harness import LagunovTestCase

APP_ID = "cz.lagunov.Lagunov"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def build_dir():
    return os.environ["LAGUNOV_BUILD_DIR"]


def install(prefix, destdir=None):
    env = dict(os.environ)
    if destdir:
        env["DESTDIR"] = destdir
    subprocess.run(["cmake", "--install", build_dir(), "--prefix", prefix], check=True, env=env,
                   capture_output=True)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path, group="Desktop Entry"):
    """The keys of one group of a desktop entry file."""
    entry, current = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                continue
            key, sep, value = line.partition("=")
            if sep and current == group:
                entry[key] = value
    return entry


class InstalledLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="lagunov-install-")
        install(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, True)

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_program_launcher_and_asset_tree_are_in_the_standard_places(self):
        for parts in [("games", "lagunov"), ("libexec", "lagunov", "lagunov")]:
            with self.subTest(path=os.path.join(*parts)):
                self.assertTrue(os.access(self.installed(*parts), os.X_OK))
        for relative in ["image/encyklopedie/10.jpg", "image/hra/10C.png", "image/hra/end-ok.jpg",
                         "image/hodiny/hodiny-12.png", "image/hero-left.png", "sound/household.wav",
                         "sound/Korvo_-_Flowers_for_the_Loved.mp3"]:
            with self.subTest(path=relative):
                self.assertTrue(os.path.isfile(self.installed("share", "games", "lagunov", relative)))

    def test_manual_page_copyright_and_changelog_are_installed(self):
        for parts in [("share", "man", "man6", "lagunov.6.gz"), ("share", "doc", "lagunov", "copyright"),
                      ("share", "doc", "lagunov", "changelog.Debian.gz")]:
            with self.subTest(path=os.path.join(*parts)):
                self.assertTrue(os.path.isfile(self.installed(*parts)))

    def test_desktop_entry_is_valid_and_names_the_game_in_czech_and_english(self):
        path = self.installed("share", "applications", APP_ID + ".desktop")
        result = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Education and Game are both main categories, which earns a hint and no more.
        complaints = [line for line in result.stdout.splitlines() if ": hint: " not in line]
        self.assertEqual(complaints, [])
        entry = desktop_entry(path)
        self.assertEqual(entry["Exec"], "lagunov")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Categories"], "Education;Game;KidsGame;")
        # Qt answers the launcher's startup notice when the window shows.
        self.assertEqual(entry["StartupNotify"], "true")
        for key in ("Name", "Name[cs]", "Comment", "Comment[cs]"):
            self.assertTrue(entry.get(key), key)
        self.assertEqual(entry["Actions"], "fullscreen;read-aloud;")
        action = desktop_entry(path, "Desktop Action fullscreen")
        self.assertEqual(action, {"Name": "Full screen", "Name[cs]": "Celá obrazovka", "Exec": "lagunov --fullscreen"})
        action = desktop_entry(path, "Desktop Action read-aloud")
        self.assertEqual(action, {"Name": "Read aloud", "Name[cs]": "Předčítání", "Exec": "lagunov --read-aloud"})

    def test_metainfo_is_valid_and_offline_with_rating_screenshot_and_release(self):
        path = self.installed("share", "metainfo", APP_ID + ".metainfo.xml")
        result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", path],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        root = ET.parse(path).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("supports/internet"), "offline-only")
        self.assertTrue(root.find("content_rating").get("type").startswith("oars-"))
        self.assertTrue(root.findtext("screenshots/screenshot/image", "").endswith("screenshot-menu.png"))
        self.assertIsNotNone(root.find("releases/release[@version]"))
        self.assertEqual(root.findtext("launchable"), APP_ID + ".desktop")
        self.assertEqual({c.text for c in root.findall("supports/control")}, {"pointing", "keyboard", "touch"})

    def test_metainfo_requires_no_more_screen_than_the_game_plays_on(self):
        root = ET.parse(self.installed("share", "metainfo", APP_ID + ".metainfo.xml")).getroot()
        lengths = root.findall("requires/display_length") + root.findall("recommends/display_length")
        self.assertTrue(lengths)
        for screen in ((1024, 600), (1366, 768), (1920, 1080), (3840, 2160)):
            for length in lengths:
                # AppStream measures the shortest edge unless the element says otherwise.
                edge = max(screen) if length.get("side") == "longest" else min(screen)
                wanted = int(length.text)
                holds = {"ge": edge >= wanted, "gt": edge > wanted, "le": edge <= wanted,
                         "lt": edge < wanted, "eq": edge == wanted, "ne": edge != wanted}[length.get("compare", "ge")]
                self.assertTrue(holds, f"{screen[0]} x {screen[1]} fails {ET.tostring(length).decode().strip()}")

    def test_icons_are_installed_at_seven_sizes_and_scalable(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = self.installed("share", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
                self.assertEqual(png_size(path), (size, size))
        svg = ET.parse(self.installed("share", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        # Drawn from nothing outside itself.
        self.assertFalse([e for e in svg.iter() if any(k.endswith("href") and not v.startswith("#")
                                                          for k, v in e.attrib.items())])


class StagedInstall(unittest.TestCase):
    def test_destdir_puts_the_layout_under_the_staging_folder(self):
        stage = tempfile.mkdtemp(prefix="lagunov-stage-")
        self.addCleanup(shutil.rmtree, stage, True)
        install("/usr", destdir=stage)
        for relative in ["usr/games/lagunov", "usr/share/games/lagunov/image/hra/1A.png",
                         f"usr/share/applications/{APP_ID}.desktop",
                         f"usr/share/icons/hicolor/256x256/apps/{APP_ID}.png"]:
            with self.subTest(path=relative):
                self.assertTrue(os.path.isfile(os.path.join(stage, relative)))


class InstalledLauncher(LagunovTestCase):
    """The installed command, started from a directory without any pictures in it."""

    def launch(self):
        prefix = tempfile.mkdtemp(prefix="lagunov-installed-")
        self.addCleanup(shutil.rmtree, prefix, True)
        install(prefix)
        elsewhere = tempfile.mkdtemp(prefix="lagunov-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        return [os.path.join(prefix, "games", "lagunov")], elsewhere, os.path.join(prefix, "share", "games", "lagunov")

    def test_launcher_starts_the_game_with_the_installed_pictures_from_any_directory(self):
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPICS[0])
        self.wait_for(self.looks.page(1))
        self.assertEqual(self.program.other_windows("Lagunov"), [], "an error box")
        self.x.key("alt+h", "k")
        self.assertEqual(self.program.wait_exit(10), 0)


if __name__ == "__main__":
    unittest.main()
