#pragma once

class TVoice;

// The six screens, as one screen names another it moves to.
enum class ScreenId { Menu, StartGame, Game, EndGame, EncyMenu, EncyDetail };

// What a screen asks of the program around it: the main window holds the host panel, the
// sounds switch and, through the game screen, the answer sounds.
class Shell {
public:
    virtual ~Shell() = default;

    // Attaches the screen to the host panel, makes it visible and raises it; a screen that was
    // hidden runs its show handler on the way.
    virtual void ShowScreen(ScreenId screen) = 0;
    // The mark of the sounds switch in the menu bar.
    virtual bool SoundsOn() const = 0;
    // Stops an answer sound that is still playing.
    virtual void CutAnswerSound() = 0;
    // The voice that reads the screens' texts aloud while its switch is on.
    virtual TVoice& Voice() = 0;
};
