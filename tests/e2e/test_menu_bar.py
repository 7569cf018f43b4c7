"""The main window: the menu at start-up, the about dialog, and quitting from the menu bar."""

import unittest

import screens
from closerequest import send_close_request
from harness import LagunovTestCase
from xsession import poll


class StartUp(LagunovTestCase):
    def test_program_opens_on_the_main_menu(self):
        self.wait_for(self.looks.menu())
        self.assert_not_showing(self.looks.start())
        self.assertEqual(self.program.other_windows("Lagunov"), [], "an error box at start-up")


class AboutDialog(LagunovTestCase):
    def open_dialog(self):
        self.wait_for(self.looks.menu())
        self.click_menu_bar(1)
        return self.wait_window("O nás")

    def test_dialog_blocks_the_main_window_until_ok(self):
        dialog = self.open_dialog()
        _, _, width, height = self.x.geometry(dialog)
        self.assertEqual((width, height), screens.ABOUT_CLIENT)

        self.click(screens.MENU_JOURNEY)
        self.click_menu_bar(0)
        self.assert_stays(self.uncovered(self.looks.menu(), dialog), 1.0)
        self.assertIsNone(self.program.open_popup(), "the menu bar opened a menu")
        self.assertTrue(self.program.other_windows("O nás"), "the dialog closed by itself")

        left, top, _, _ = self.x.geometry(dialog)
        ok_x, ok_y, ok_w, ok_h = screens.ABOUT_OK
        self.x.click(left + ok_x + ok_w // 2, top + ok_y + ok_h // 2)
        self.wait_no_window("O nás")

        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())

    def test_enter_presses_ok(self):
        dialog = self.open_dialog()
        self.x.xdotool("windowfocus", "--sync", dialog, check=False)
        self.x.key("Return")
        self.wait_no_window("O nás")


class AboutDialogUnderAWindowManager(LagunovTestCase):
    window_manager = True

    def open_dialog(self):
        self.wait_for(self.looks.menu())
        self.click_menu_bar(1)
        return self.wait_window("O nás")

    def assert_still_running(self, seconds):
        try:
            status = self.program.wait_exit(seconds)
        except AssertionError:
            return
        self.fail(f"the program ended with status {status}")

    def test_close_requests_to_the_disabled_main_window_are_ignored(self):
        dialog = self.open_dialog()
        requests = {
            "WM_DELETE_WINDOW": lambda: send_close_request(self.x.display, self.program.window),
            "Alt+F4": lambda: (self.x.xdotool("windowactivate", "--sync", self.program.window, check=False),
                               self.x.key("alt+F4")),
        }
        for way, request in requests.items():
            with self.subTest(way=way):
                request()
                self.assert_still_running(1.0)
                self.assertTrue(self.program.other_windows("O nás"), "the dialog closed")

        left, top, _, _ = self.x.geometry(dialog)
        ok_x, ok_y, ok_w, ok_h = screens.ABOUT_OK
        self.x.click(left + ok_x + ok_w // 2, top + ok_y + ok_h // 2)
        self.wait_no_window("O nás")
        send_close_request(self.x.display, self.program.window)
        self.assertEqual(self.program.wait_exit(10), 0)


class Quit(LagunovTestCase):
    def test_konec_ends_the_program_with_status_zero(self):
        ways = {
            "mouse": lambda: (self.click_menu_bar(0), self.choose_from_popup(2)),
            "access keys": lambda: self.x.key("alt+h", "k"),
        }
        for way, do in ways.items():
            with self.subTest(way=way):
                if self.program.process.poll() is not None:
                    self.program = self.start_program(self.program.process.args, self.program.workdir)
                self.wait_for(self.looks.menu())
                do()
                self.assertEqual(self.program.wait_exit(10), 0)


if __name__ == "__main__":
    unittest.main()
