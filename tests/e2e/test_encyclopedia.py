"""The encyclopedia with the mouse: every topic and back, and a topic whose page file is gone."""

import os
import unittest

import screens
from harness import LagunovTestCase


class EncyclopediaTopics(LagunovTestCase):
    def test_every_topic_opens_its_page_and_back_returns_to_the_topics(self):
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        for topic in range(1, 11):
            with self.subTest(topic=topic):
                self.click(screens.TOPICS[topic - 1])
                self.wait_for(self.looks.page(topic))
                if topic > 1:
                    self.assert_not_showing(self.looks.page(topic - 1))
                self.click(screens.PAGE_BACK)
                self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPIC_MENU_BACK)
        self.wait_for(self.looks.menu())

    def test_click_between_the_topic_buttons_does_nothing(self):
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.click((300, 300, 1, 1))
        self.click((750, 150, 1, 1))
        self.assert_stays(self.looks.topic_menu(), 1.0)


class MissingTopicPage(LagunovTestCase):
    MISSING = 7

    def prepare_assets(self, folder):
        self.missing_path = os.path.join(folder, "image", "encyklopedie", f"{self.MISSING}.jpg")
        os.remove(self.missing_path)

    def test_missing_page_shows_error_box_with_its_path_and_program_goes_on(self):
        self.click(screens.MENU_ENCYCLOPEDIA)
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPICS[self.MISSING - 1])

        box = self.wait_window("Lagunov")
        self.assertIn(f'"{self.missing_path}"', self.select_text(box))
        self.x.xdotool("windowfocus", "--sync", box, check=False)

        self.x.key("Return")
        self.wait_no_window("Lagunov")
        self.wait_for(self.looks.topic_menu())
        self.click(screens.TOPICS[2])
        self.wait_for(self.looks.page(3))


if __name__ == "__main__":
    unittest.main()
