"""The real program as a screen reader sees it: its tree read through AT-SPI, on a session bus
of the test's own (run under dbus-run-session), with Qt's accessibility switched on."""

import unittest

import pyatspi
from gi.repository import GLib

from harness import LagunovTestCase
from xsession import poll

ANSWERS = ["Levý obrázek", "Prostřední obrázek", "Pravý obrázek"]
TOPICS = ["Maják", "Kopulovitá střecha", "Skalní město", "Hvězdárna", "Mapa", "Dalekohled",
          "Sluneční soustava", "Skafandr", "Lidská kostra", "Modrá planeta"]
TEXT_ROLES = (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL)


class ScreenReader(LagunovTestCase):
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
        self.wait_buttons(["Tvé putování", "Encyklopedie"])
        self.press("Tvé putování")
        self.wait_buttons(["Start", "Zpět"])
        self.press("Start")
        self.wait_buttons(ANSWERS + ["Konec hry"])
        first = next(text for text in self.texts() if "kapitola" in text)

        announced = []

        def heard(event):
            if event.source is not None and event.source.getRole() in TEXT_ROLES:
                announced.append(event.source.name)

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        try:
            self.press("Levý obrázek")

            def title_heard():
                GLib.MainContext.default().iteration(False)
                return [name for name in announced if "kapitola" in name and name != first]

            poll(title_heard, 20, what="the next chapter's title announced")
        finally:
            pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")


if __name__ == "__main__":
    unittest.main()
