"""The journey road, played with the mouse: a won journey, play again, a lost one, back to the
menu; and a won journey played by keys alone."""

import unittest

import screens
from harness import LagunovTestCase


def wrong_answer(chapter):
    return 2 if screens.CORRECT_ANSWERS[chapter - 1] == 1 else 1


class JourneyRoad(LagunovTestCase):
    def answer(self, choice):
        self.click(screens.GAME_ANSWERS[choice - 1])

    def start_journey(self):
        self.wait_for(self.looks.start())
        self.click(screens.START_START)
        self.wait_for(self.looks.game(1))

    def test_won_journey_then_lost_journey_then_menu(self):
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.start_journey()

        for chapter in range(1, 11):
            self.answer(screens.CORRECT_ANSWERS[chapter - 1])
            if chapter < 10:
                self.wait_for(self.looks.game(chapter + 1))
        self.wait_for(self.looks.end(won=True))
        self.assert_not_showing(self.looks.end(won=False))

        self.click(screens.END_AGAIN)
        self.start_journey()
        for chapter in range(1, 7):
            self.answer(wrong_answer(chapter))
            if chapter < 6:
                self.wait_for(self.looks.game(chapter + 1))
        self.wait_for(self.looks.end(won=False))
        self.assert_not_showing(self.looks.end(won=True))

        self.click(screens.END_MENU)
        self.wait_for(self.looks.menu())

    def test_won_journey_by_keys_alone(self):
        self.win_a_journey_by_keys()
        self.x.key("Return")
        self.wait_for(self.looks.start())
        self.x.key("Escape")
        self.wait_for(self.looks.menu())

    def test_start_screen_back_button_returns_to_menu(self):
        self.click(screens.MENU_JOURNEY)
        self.wait_for(self.looks.start())
        self.click(screens.START_BACK)
        self.wait_for(self.looks.menu())

    def test_end_game_button_leaves_and_next_start_begins_at_chapter_one(self):
        self.click(screens.MENU_JOURNEY)
        self.start_journey()
        for chapter in range(1, 4):
            self.answer(screens.CORRECT_ANSWERS[chapter - 1])
            self.wait_for(self.looks.game(chapter + 1))
        self.click(screens.GAME_END)
        self.wait_for(self.looks.menu())
        self.click(screens.MENU_JOURNEY)
        self.start_journey()


if __name__ == "__main__":
    unittest.main()
