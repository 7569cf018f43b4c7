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

    def click_ok(self, dialog):
        left, top, _, _ = self.x.geometry(dialog)
        ok_x, ok_y, ok_w, ok_h = screens.ABOUT_OK
        self.x.click(left + ok_x + ok_w // 2, top + ok_y + ok_h // 2)
        self.wait_no_window("O nás")

    def assert_owned_by_the_main_window(self, dialog):
        self.assertEqual(self.x.property("WM_TRANSIENT_FOR", dialog), f"window id # {self.program.window:#x}")
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.x.property("_NET_WM_STATE", dialog) or "")
        # The Motif hints' functions: the field is set (flag 1), not "all" (1), no minimise (8).
        flags, functions = (int(value, 16) for value in self.x.property("_MOTIF_WM_HINTS", dialog).split(", ")[:2])
        self.assertTrue(flags & 1 and not functions & (1 | 8), f"functions {functions:#x}")

    def activate_main_window(self, dialog):
        """Activates the disabled main window as a taskbar would; the dialog takes it back."""
        self.x.xdotool("windowactivate", self.program.window, check=False)
        poll(lambda: self.x.property("_NET_ACTIVE_WINDOW") == f"window id # {dialog:#x}", 5,
             what="the dialog to be active again")
        # The window manager's keys go to the window with the keyboard focus, which follows a
        # moment later on a busy computer.
        poll(lambda: self.x.xdotool("getwindowfocus", check=False).strip() == str(dialog), 5,
             what="the dialog to have the keyboard focus again")

    def stacked_above_the_main_window(self, dialog):
        order = self.x.property("_NET_CLIENT_LIST_STACKING") or ""
        ids = [int(word.rstrip(","), 16) for word in order.split("#")[-1].split()]
        return dialog in ids and self.program.window in ids and ids.index(dialog) > ids.index(self.program.window)

    def test_dialog_belongs_to_the_main_window_and_stays_above_it(self):
        for showing in ("first", "second"):
            with self.subTest(showing=showing):
                dialog = self.open_dialog()
                self.click(screens.MENU_JOURNEY)
                self.activate_main_window(dialog)
                self.assertTrue(self.stacked_above_the_main_window(dialog),
                                f"stacking order {self.x.property('_NET_CLIENT_LIST_STACKING')}")
                self.assert_owned_by_the_main_window(dialog)
                self.click_ok(dialog)

    def frame(self, window):
        x, y, width, height = self.x.geometry(window)
        left, right, top, bottom = self.x.frame_extents(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def test_title_is_exactly_o_nas_and_the_frame_is_centred_over_the_main_window(self):
        for showing in ("first", "second"):
            dialog = self.open_dialog()
            for name in ("WM_NAME", "_NET_WM_NAME"):
                self.assertEqual(self.x.property(name, dialog), '"O nás"', f"{name} at the {showing} showing")
            if showing == "first":
                self.click_ok(dialog)
        # Both frames counted, as the window manager draws them.
        poll(lambda: self.x.frame_extents(dialog) != (0, 0, 0, 0), 5, what="the dialog's frame")
        main, own = self.frame(self.program.window), self.frame(dialog)
        rule = (main[0] + (main[2] - own[2]) // 2, main[1] + (main[3] - own[3]) // 2)

        def centred():
            own = self.frame(dialog)
            return abs(own[0] - rule[0]) <= 2 and abs(own[1] - rule[1]) <= 2

        try:
            poll(centred, 5, what="the dialog at its place")
        except AssertionError:
            self.fail(f"the dialog's frame is at {self.frame(dialog)[:2]}, the rule puts it at {rule} "
                      f"(main window's frame {main})")

    def test_enter_presses_ok_after_a_click_on_the_disabled_main_window(self):
        dialog = self.open_dialog()
        for place in ("the screen", "the title bar"):
            with self.subTest(click_on=place):
                main = self.frame(self.program.window)
                if place == "the screen":
                    self.click(screens.MENU_ENCYCLOPEDIA)
                else:
                    self.x.click(main[0] + 40, main[1] + 5)
                poll(lambda: self.x.property("_NET_ACTIVE_WINDOW") == f"window id # {dialog:#x}", 5,
                     what="the dialog to be active again")
        self.x.key("Return")
        self.wait_no_window("O nás")
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())

    def test_close_requests_to_the_disabled_main_window_are_ignored(self):
        dialog = self.open_dialog()
        send_close_request(self.x.display, self.program.window)
        self.assert_still_running(1.0)
        self.assertTrue(self.program.other_windows("O nás"), "the dialog closed")

        # Alt+F4 goes to the active window, which the dialog is again once the main window is
        # clicked: it closes the dialog alone, and the main window takes input again.
        self.activate_main_window(dialog)
        self.x.key("alt+F4")
        self.wait_no_window("O nás")
        self.assert_still_running(0.5)
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())

        send_close_request(self.x.display, self.program.window)
        self.assertEqual(self.program.wait_exit(10), 0)


class Quit(LagunovTestCase):
    def test_konec_ends_the_program_with_status_zero(self):
        ways = {
            "mouse": lambda: (self.click_menu_bar(0), self.choose_from_popup(3)),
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
