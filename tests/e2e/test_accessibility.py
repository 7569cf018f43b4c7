"""The real program as a screen reader sees it: its tree read through AT-SPI, on a session bus
of the test's own (run under dbus-run-session), with Qt's accessibility switched on."""

import os
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

import screens
from harness import LagunovTestCase
from xsession import poll

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from common import texts  # noqa: E402


def answers(chapter):
    """The answer buttons' names: each place with what its picture shows."""
    return [f"{texts.text(f'place.{i + 1}')}: {texts.text(f'picture.{chapter}{letter}')}"
            for i, letter in enumerate("ABC")]


ANSWERS = answers(1)
TOPICS = ["Maják", "Kopulovitá střecha", "Skalní město", "Hvězdárna", "Mapa", "Dalekohled",
          "Sluneční soustava", "Skafandr", "Lidská kostra", "Modrá planeta"]
TEXT_ROLES = (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL)


class ScreenReaderCase(LagunovTestCase):
    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.process.pid:
                return app
        return None

    def showing(self):
        """(role, name, object) of everything showing in the main window, depth first."""
        found = []

        def walk(node):
            for child in node:
                if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                found.append((child.getRole(), child.name, child))
                walk(child)

        app = poll(self.application, 20, what="the program on the accessibility bus")
        frames = [f for f in app if f is not None and f.name == "Lagunov" and f.getRole() == pyatspi.ROLE_FRAME]
        if frames:
            walk(frames[0])
        return found

    def buttons(self):
        return [name for role, name, _ in self.showing() if role == pyatspi.ROLE_PUSH_BUTTON]

    def wait_buttons(self, names):
        return poll(lambda: self.buttons() == names and self.buttons(), 20, what=f"the buttons {names}")

    def press(self, name):
        matches = [node for role, n, node in self.showing() if role == pyatspi.ROLE_PUSH_BUTTON and n == name]
        self.assertEqual(len(matches), 1, f"buttons named {name}")
        action = matches[0].queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)

    def texts(self):
        return [name for role, name, _ in self.showing() if role in TEXT_ROLES]

    def menu_item(self, name):
        """A command of the menu bar or of its drop-down menu, shown or not."""
        app = poll(self.application, 20, what="the program on the accessibility bus")
        frame = next(f for f in app if f is not None and f.name == "Lagunov" and f.getRole() == pyatspi.ROLE_FRAME)

        def search(node, depth):
            for child in node:
                if child is None:
                    continue
                if child.name == name and child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM):
                    return child
                found = depth and search(child, depth - 1)
                if found:
                    return found
            return None

        return poll(lambda: search(frame, 6), 10, what=f"the menu item {name}")

    @staticmethod
    def timed_press(node):
        """Presses through the accessibility bus; the seconds until the program answered."""
        started = time.monotonic()
        node.queryAction().doAction(0)
        return time.monotonic() - started

    def buttons_named(self, name):
        return [node for role, n, node in self.showing() if role == pyatspi.ROLE_PUSH_BUTTON and n == name]

    def enter_game(self):
        """From the main menu to the first chapter of a journey, by presses."""
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.press("Tvé putování")
        self.wait_buttons(["Start", "Zpět"])
        self.press("Start")
        self.wait_buttons(ANSWERS + ["Konec hry"])

    def assert_buttons_stay(self, names, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertEqual(self.buttons(), names)
            time.sleep(0.1)


class ScreenReader(ScreenReaderCase):
    def test_every_button_and_text_of_the_screens_in_front_is_named(self):
        self.wait_buttons(["Tvé putování", "Encyklopedie"])

        self.press("Tvé putování")
        self.wait_buttons(["Start", "Zpět"])
        self.assertTrue(any(text.startswith("3 obrázky") for text in self.texts()), self.texts())

        self.press("Start")
        self.wait_buttons(ANSWERS + ["Konec hry"])
        self.assertIn("4. kapitola, Baloun probouzí ducha", self.texts())
        unnamed = [(role, name) for role, name, _ in self.showing()
                   if role in TEXT_ROLES + (pyatspi.ROLE_PUSH_BUTTON,) and not name]
        self.assertEqual(unnamed, [])

        self.press("Konec hry")
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.press("Encyklopedie")
        self.wait_buttons(TOPICS + ["Zpět"])
        self.press("Mapa")
        self.wait_buttons(["Zpět"])

    def test_a_new_chapter_title_is_announced_without_being_asked(self):
        self.enter_game()
        first = next(text for text in self.texts() if "kapitola" in text)

        announced = []

        def heard(event):
            if event.source is not None and event.source.getRole() in TEXT_ROLES:
                announced.append(event.source.name)

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        try:
            self.press(ANSWERS[0])

            def title_heard():
                GLib.MainContext.default().iteration(False)
                return [name for name in announced if "kapitola" in name and name != first]

            poll(title_heard, 20, what="the next chapter's title announced")
        finally:
            pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")

    def test_buttons_kept_from_a_hidden_screen_take_no_press(self):
        self.enter_game()
        kept = {name: self.buttons_named(name)[0] for name in ANSWERS}
        self.press("Konec hry")
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.press("Encyklopedie")
        self.wait_buttons(TOPICS + ["Zpět"])
        for right in screens.CORRECT_ANSWERS:
            self.assertLess(self.timed_press(kept[ANSWERS[right - 1]]), 2.0)
        self.assert_buttons_stay(TOPICS + ["Zpět"], 1.5)
        self.assertFalse([text for text in self.texts() if "gratuluji" in text])

    def test_with_the_about_dialog_open_no_press_and_no_menu_command_is_taken(self):
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        music, sounds = self.menu_item("Hudba"), self.menu_item("Zvuky")
        self.assertTrue(music.getState().contains(pyatspi.STATE_CHECKED))
        self.timed_press(self.menu_item("O nás"))
        self.wait_window("O nás")
        for item in (music, sounds):
            self.assertLess(self.timed_press(item), 2.0)
        self.assertLess(self.timed_press(self.buttons_named("Tvé putování")[0]), 2.0)
        time.sleep(1.0)
        self.assertTrue(music.getState().contains(pyatspi.STATE_CHECKED), "Hudba switched off")
        self.assertTrue(sounds.getState().contains(pyatspi.STATE_CHECKED), "Zvuky switched off")
        self.assertEqual(self.buttons(), ["Tvé putování", "Encyklopedie"])

        self.x.key("Return")
        self.wait_no_window("O nás")
        self.timed_press(sounds)
        poll(lambda: not sounds.getState().contains(pyatspi.STATE_CHECKED), 10, what="Zvuky switched off")


class PicturesNamed(ScreenReaderCase):
    def node(self, role, name):
        return poll(lambda: next((node for r, n, node in self.showing() if r == role and n == name), None), 20,
                    what=f"{name!r}")

    def test_answers_pages_and_the_end_picture_are_named_by_what_they_show(self):
        self.enter_game()
        for chapter, right in enumerate(screens.CORRECT_ANSWERS, 1):
            self.wait_buttons(answers(chapter) + ["Konec hry"])
            self.press(answers(chapter)[right - 1])
        won = self.node(pyatspi.ROLE_IMAGE, texts.text("picture.end-ok"))
        self.assertTrue(won.getState().contains(pyatspi.STATE_SHOWING))

        self.press(texts.text("button.end.menu"))
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.press("Encyklopedie")
        self.wait_buttons(TOPICS + ["Zpět"])
        self.press("Dalekohled")
        self.wait_buttons(["Zpět"])
        page = self.node(pyatspi.ROLE_IMAGE, texts.spoken("page.6.title"))
        self.assertEqual(page.description, texts.text("picture.page.6"))
        self.assertEqual(page.queryText().getText(0, -1), texts.text("page.6.text").replace("\n", " "))

    def test_the_credits_are_a_dialog(self):
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.timed_press(self.menu_item("O nás"))
        app = poll(self.application, 20, what="the program on the accessibility bus")
        dialog = poll(lambda: next((w for w in app if w is not None and w.name == "O nás"), None), 20,
                      what="the credits on the accessibility bus")
        self.assertEqual(dialog.getRole(), pyatspi.ROLE_DIALOG)


class ScreenReaderAndAnErrorBox(ScreenReaderCase):
    """The second chapter's first picture is missing, so the answer to the first opens a box."""

    def prepare_assets(self, folder):
        os.remove(os.path.join(folder, "image", "hra", "2A.png"))

    def chapter(self):
        titles = [text for text in self.texts() if "kapitola" in text]
        return titles[0] if titles else None

    def test_the_press_that_opens_a_box_is_answered_at_once_and_none_is_taken_while_it_is_open(self):
        self.enter_game()
        answers = {name: self.buttons_named(name)[0] for name in ANSWERS}
        first = poll(self.chapter, 10, what="the first chapter's title")
        right = ANSWERS[screens.CORRECT_ANSWERS[0] - 1]
        self.assertLess(self.timed_press(answers[right]), 2.0)
        box = self.wait_window("Lagunov")
        # The next chapter's title shows; its first picture could not be read.
        chapter = poll(lambda: self.chapter() != first and self.chapter(), 10, what="the second chapter's title")
        for name in ANSWERS + ["Konec hry"]:
            node = answers.get(name) or self.buttons_named(name)[0]
            self.assertLess(self.timed_press(node), 2.0)
        time.sleep(1.0)
        self.assertEqual(self.chapter(), chapter)
        self.assertTrue(self.program.other_windows("Lagunov"), "the box closed")

        self.x.xdotool("windowfocus", "--sync", box, check=False)
        self.x.key("Return")
        self.wait_no_window("Lagunov")
        self.timed_press(answers[ANSWERS[0]])
        poll(lambda: self.chapter() not in (first, chapter, None), 10, what="the third chapter's title")

if __name__ == "__main__":
    unittest.main()
