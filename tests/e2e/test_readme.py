"""The README against what it describes: its package table against tools/install-deps.sh, and
its options against the program's --help and the manual page."""

import os
import re
import subprocess
import unittest

from harness import program_command, source_dir


def readme():
    with open(os.path.join(source_dir(), "README.md"), encoding="utf-8") as f:
        return f.read()


def section(text, heading):
    """The text under a markdown heading, up to the next heading of any level."""
    found = re.search(rf"^#+ {re.escape(heading)}\n(.*?)(?=^#)", text, re.M | re.S)
    if not found:
        raise AssertionError(f"the README has no section {heading!r}")
    return found.group(1)


def table_rows(text):
    return [[cell.strip() for cell in line.strip().strip("|").split("|")]
            for line in text.splitlines() if line.startswith("|") and not re.match(r"^\|[-| ]+\|$", line)][1:]


class PackageTable(unittest.TestCase):
    def test_every_set_lists_exactly_the_packages_the_install_script_installs(self):
        rows = table_rows(section(readme(), "Packages"))
        sets = {row[1]: row[2].split() for row in rows}
        self.assertEqual(sorted(sets), ["assets", "bench", "build", "fuzz", "test"])
        for name, listed in sets.items():
            with self.subTest(set=name):
                installed = subprocess.run(["bash", os.path.join(source_dir(), "tools", "install-deps.sh"), "--list",
                                            name], check=True, capture_output=True, text=True).stdout.split()
                self.assertEqual(set(listed), set(installed),
                                 f"only in the README: {sorted(set(listed) - set(installed))}; "
                                 f"only in the script: {sorted(set(installed) - set(listed))}")


class Options(unittest.TestCase):
    def test_the_readme_the_help_and_the_manual_page_name_the_same_options(self):
        help_text = subprocess.run(program_command() + ["--help"], check=True, capture_output=True,
                                   text=True).stdout
        in_help = set(re.findall(r"^\s+(?:-\w, )?(--[a-z-]+)", help_text, re.M))
        in_readme = set(re.findall(r"`(--[a-z-]+)`", "".join(row[0] for row in
                                                               table_rows(section(readme(), "Command line")))))
        with open(os.path.join(source_dir(), "packaging", "lagunov.6.in"), encoding="utf-8") as f:
            manual = f.read()
        options = manual.split(".SH OPTIONS", 1)[1].split(".SH ", 1)[0]
        in_manual = {"--" + name.replace("\\-", "-") for name in re.findall(r"\\-\\-((?:[a-z]|\\-)+)", options)}
        self.assertEqual(in_help, {"--help", "--version", "--fullscreen", "--mute", "--read-aloud"})
        self.assertEqual(in_readme, in_help)
        self.assertEqual(in_manual, in_help)


if __name__ == "__main__":
    unittest.main()
