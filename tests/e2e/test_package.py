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
        self.assertEqual(re.findall(r"^License: (\S+)$", copyright_file, re.M), ["GPL-3+", "GPL-3+"])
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


if __name__ == "__main__":
    unittest.main()
