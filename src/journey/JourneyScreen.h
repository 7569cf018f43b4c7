#pragma once

#include "journey/JourneyRules.h"

#include <string>

// What the journey asks of the game screen, the sounds, the end screen and the shell. Any
// request may raise an error (a file that cannot be opened); the journey then stops at that
// step, with what it did before left done.
class JourneyScreen {
public:
    virtual ~JourneyScreen() = default;

    virtual void SetCaption(const std::string& text) = 0;
    virtual void ShowChapterPictures(int chapter) = 0;
    virtual void MoveFigure(int x, int y) = 0;
    virtual void TurnFigure(int facing) = 0;
    virtual void ShowClockFace(int face) = 0;

    virtual bool SoundsOn() = 0;
    virtual void PlayApplause() = 0;
    virtual void PlayCartoon() = 0;
    virtual void PlayTick() = 0;

    virtual void HandOutcome(TJourneyOutcome outcome, int elapsedSeconds) = 0;
    virtual void HideGameScreen() = 0;
    virtual void ShowEndScreen() = 0;
    virtual void ShowMenuScreen() = 0;
};
