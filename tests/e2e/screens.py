"""What each screen looks like to a person, and where its buttons are.

Positions are a screen's own coordinates (its top-left corner is 0, 0); every screen's background
element starts at (1, 1) inside the screen's bevel and is 1012 x 710.
"""

import os

from screenshot import Picture

PAGE = (1012, 710)
PAGE_AT = (1, 1)

MENU_JOURNEY = (186, 530, 150, 150)
MENU_ENCYCLOPEDIA = (690, 530, 150, 150)
START_START = (433, 537, 150, 150)
START_BACK = (904, 576, 73, 73)
GAME_ANSWERS = [(112, 408, 265, 289), (376, 408, 265, 289), (640, 408, 265, 289)]
GAME_END = (912, 608, 73, 73)
GAME_CLOCK = (896, 48, 105, 137)
END_AGAIN = (176, 544, 150, 150)
END_MENU = (696, 544, 150, 150)
TOPICS = [(536, 128, 201, 73), (776, 128, 193, 73), (536, 224, 201, 73), (776, 224, 193, 73),
          (536, 320, 201, 73), (776, 320, 193, 73), (536, 416, 201, 73), (776, 416, 193, 73),
          (536, 512, 201, 73), (768, 512, 201, 73)]
TOPIC_MENU_BACK = (896, 608, 73, 81)
PAGE_BACK = (904, 616, 73, 73)
ABOUT_OK = (208, 424, 75, 25)
ABOUT_CLIENT = (482, 468)

CORRECT_ANSWERS = [1, 2, 1, 3, 2, 2, 1, 3, 3, 2]

# Texts drawn over a background: the start screen's five instruction lines and the end
# screen's heading and message, each sized to its text.
START_TEXT = (30, 385, 984, 145)
END_TEXT = (40, 30, 972, 120)
# The disc in the middle of a round button, opaque whatever the lettering.
DISC_CENTRE = (45, 45, 60, 60)
# The answer pictures are opaque inside a soft shadow along their edges.
ANSWER_INSIDE = (30, 30, 205, 220)


def _in_page(rect):
    left, top, width, height = rect
    return left - PAGE_AT[0], top - PAGE_AT[1], width, height


class Check:
    """One region of the screen that must show one picture."""

    def __init__(self, picture, at, rect=None, exclude=()):
        self.picture, self.at, self.rect, self.exclude = picture, at, rect, tuple(exclude)


class Screen:
    """A named look: a list of regions, each of which must match its picture."""

    def __init__(self, name, checks):
        self.name, self.checks = name, checks


class Looks:
    """Expected looks built from the source tree's pictures and the copy of the asset tree."""

    def __init__(self, source_dir, assets_dir):
        self.builtin = os.path.join(source_dir, "src", "pictures", "builtin")
        self.assets = assets_dir
        self.cache = {}

    def picture(self, path, size=None):
        key = (path, size)
        if key not in self.cache:
            self.cache[key] = Picture.load(path, size)
        return self.cache[key]

    def _builtin(self, name, size=None):
        return self.picture(os.path.join(self.builtin, name), size)

    def _asset(self, relative, size=None):
        return self.picture(os.path.join(self.assets, relative), size)

    def _button(self, name, rect):
        left, top = rect[0], rect[1]
        return Check(self._builtin(name), (left, top), DISC_CENTRE)

    def _background(self, picture, stretched, exclude=()):
        rect = None if stretched else (0, 0) + PAGE
        return Check(picture, PAGE_AT, rect, [_in_page(r) for r in exclude])

    def menu(self):
        return Screen("main menu", [
            self._background(self._builtin("menu-background.jpg", PAGE), True,
                             [MENU_JOURNEY, MENU_ENCYCLOPEDIA]),
            self._button("menu-journey-button.png", MENU_JOURNEY),
            self._button("menu-encyclopedia-button.png", MENU_ENCYCLOPEDIA),
        ])

    def start(self):
        return Screen("start screen", [
            self._background(self._builtin("start-background.jpg", PAGE), True,
                             [START_TEXT, START_START, START_BACK]),
            self._button("start-button.png", START_START),
        ])

    def game(self, chapter):
        """The game board with chapter's three answer pictures; the board is checked only
        beside them, where neither the figure, the clock nor the caption ever comes."""
        board = self._builtin("game-background.jpg", PAGE)
        checks = [
            Check(board, PAGE_AT, (0, 400, 110, 310)),
            Check(board, PAGE_AT, (905, 200, 107, 400)),
        ]
        for letter, rect in zip("ABC", GAME_ANSWERS):
            checks.append(Check(self._asset(f"image/hra/{chapter}{letter}.png"), rect[:2], ANSWER_INSIDE))
        return Screen(f"game screen, chapter {chapter}", checks)

    def end(self, won):
        name = "end-ok.jpg" if won else "end-ko.jpg"
        return Screen("end screen, " + ("won" if won else "lost"), [
            self._background(self._asset("image/hra/" + name, PAGE), True, [END_TEXT, END_AGAIN, END_MENU]),
            self._button("end-again-button.png", END_AGAIN),
            self._button("end-menu-button.png", END_MENU),
        ])

    def topic_menu(self):
        return Screen("encyclopedia menu", [self._background(self._builtin("ency-menu-background.jpg"), False)])

    def page(self, topic):
        return Screen(f"encyclopedia page {topic}",
                      [self._background(self._asset(f"image/encyklopedie/{topic}.jpg"), False)])
