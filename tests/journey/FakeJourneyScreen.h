/*
 * Stands in for the journey's screen in tests. Each call that asks the screen to do something
 * becomes one line of text in a shared list, so a test can compare the order of calls or count
 * them, and the line named in failOn throws the error that a missing file would raise.
 */
#pragma once

#include "journey/JourneyScreen.h"
#include "toolkit/Exceptions.h"

#include <string>
#include <vector>

// Records every request of the journey as a short line, and raises an error at a chosen one.
class FakeJourneyScreen : public JourneyScreen {
public:
    void SetCaption(const std::string& text) override { Record("caption " + text); }
    void ShowChapterPictures(int chapter) override { Record("pictures " + std::to_string(chapter)); }
    void MoveFigure(int x, int y) override
    {
        // Recorded first, so a failing move leaves the stored position as it was.
        Record("move " + std::to_string(x) + "," + std::to_string(y));
        figureX = x;
        figureY = y;
    }
    void TurnFigure(int facing) override
    {
        Record("turn " + std::to_string(facing));
        figureFacing = facing;
    }
    void ShowClockFace(int face) override { Record("face " + std::to_string(face)); }
    // A question, not a request, so it leaves no line.
    bool SoundsOn() override { return soundsOn; }
    void PlayApplause() override { Record("applause"); }
    void PlayCartoon() override { Record("cartoon"); }
    void PlayTick() override { Record("tick"); }
    void HandOutcome(TJourneyOutcome outcome, int elapsedSeconds) override
    {
        Record("outcome " + std::to_string(outcome) + " " + std::to_string(elapsedSeconds));
        outcomes.push_back({outcome, elapsedSeconds});
    }
    void HideGameScreen() override { Record("hide game"); }
    void ShowEndScreen() override { Record("show end"); }
    void ShowMenuScreen() override { Record("show menu"); }

    int Count(const std::string& line) const
    {
        // Whole lines are compared, so "face 1" does not count "face 12".
        int n = 0;
        for (const auto& r : requests)
            n += r == line;
        return n;
    }

    struct Outcome {
        TJourneyOutcome outcome;
        int seconds;
    };

    std::vector<std::string> requests;
    std::vector<Outcome> outcomes;
    bool soundsOn = true;
    // Must equal the whole line; empty means that nothing fails. It stays in force until cleared,
    // so each matching request throws.
    std::string failOn;
    int figureX = -1;
    int figureY = -1;
    int figureFacing = 0;

private:
    void Record(const std::string& line)
    {
        // Added before the throw, so a failed request is still counted.
        requests.push_back(line);
        if (!failOn.empty() && line == failOn)
            throw tk::EFOpenError("cannot open for " + line);
    }
};
