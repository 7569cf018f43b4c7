#pragma once

#include "journey/JourneyRules.h"
#include "toolkit/Timer.h"

#include <cstdint>

class JourneyScreen;

// One journey at a time: its state, its countdown and its rules. It touches the user interface
// only through JourneyScreen, so it plays without any toolkit.
class Journey {
public:
    Journey(JourneyScreen& screen, tk::Clock& clock);

    void StartJourney();
    void CheckAnswer(int answer);
    void EndJourney(TJourneyOutcome outcome, int elapsedSeconds);
    // The end-game button.
    void Leave();

    // The countdown: Tag is the clock face, 0 to 12.
    tk::TTimer Timer;
    // Tag is the elapsed-seconds count; never stopped once started.
    tk::TTimer TimerTime;

    std::int32_t Chapter = 0;
    std::int32_t PathPosition = 0;
    std::int32_t CorrectCount = 0;
    std::uint8_t TimeUp = 0;

private:
    void TimerTimer();
    void TimerTimeTimer();
    void PutFigure(const TPathPoint& point);
    void ShowChapter();

    JourneyScreen& screen;
};
