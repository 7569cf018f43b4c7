#pragma once

namespace tk {

class TImage;

// Keyboard play without focus: while the button's page is the one in front and its window
// takes input, pressing key (a Qt::Key; Enter counts as Return, keypad digits as digits) does
// exactly what a click on the button does. Held keys repeat nothing. The binding lives as
// long as the button.
void PressOnKey(TImage& button, int key);

// What a click on the button does: its click handler, through the application's error guard.
void Press(TImage& button);

} // namespace tk
