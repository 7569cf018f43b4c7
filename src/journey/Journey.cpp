/*
 * Runs a quiz as a small state machine driven by answers and two timers. StartJourney resets the
 * state the other steps rely on; CheckAnswer then moves the figure by one place and either shows
 * the next chapter or ends the journey. The countdown ends it too when it runs out, while the
 * second timer counts the seconds reported for a win. What the player sees and hears goes through
 * the screen interface.
 */
#include "journey/Journey.h"

#include "journey/JourneyScreen.h"

Journey::Journey(JourneyScreen& screen, tk::Clock& clock) : Timer(clock), TimerTime(clock), screen(screen)
{
    Timer.SetEnabled(false);
    Timer.SetInterval(CountdownPeriodMs);
    Timer.SetOnTimer([this] { TimerTimer(); });
    TimerTime.SetEnabled(false);
    TimerTime.SetInterval(1000);
    TimerTime.SetOnTimer([this] { TimerTimeTimer(); });
}

void Journey::StartJourney()
{
    // Enabled first, then the period: whatever period the last journey left behind, the first
    // tick comes a full period after the start.
    Timer.SetEnabled(true);
    Timer.Tag = 0;
    Timer.SetInterval(CountdownPeriodMs);
    TimerTime.SetEnabled(true);
    TimerTime.Tag = 0;
    TimeUp = 0;
    Chapter = 1;
    CorrectCount = 0;
    PathPosition = StartPlace;
    ShowChapter();
    const TPathPoint& start = ForwardPath[StartPlace - 1];
    screen.MoveFigure(start.X, start.Y);
    screen.TurnFigure(1);
    screen.ShowClockFace(1);
}

// Chapter must be 1 to 10 here, since it indexes the answer table; StartJourney sets it to 1.
void Journey::CheckAnswer(int answer)
{
    if (answer == CorrectAnswers[Chapter - 1]) {
        ++PathPosition;
        // Ten right answers lead from place 6 to 16, one past the table, so the tenth leaves the
        // figure standing at place 15.
        if (PathPosition >= 1 && PathPosition <= PlaceCount)
            PutFigure(ForwardPath[PathPosition - 1]);
        if (screen.SoundsOn())
            screen.PlayApplause();
        ++CorrectCount;
    } else {
        --PathPosition;
        if (PathPosition >= 1 && PathPosition <= PlaceCount)
            PutFigure(BackwardPath[PathPosition - 1]);
        if (screen.SoundsOn())
            screen.PlayCartoon();
    }
    // Six wrong answers from the start bring place 6 down to 0 and end the journey early;
    // CorrectCount is then below ten, so it counts as lost.
    if (Chapter >= ChapterCount || PathPosition <= 0) {
        if (CorrectCount == ChapterCount)
            EndJourney(joWon, TimerTime.Tag);
        else
            EndJourney(joLost, 0);
        return;
    }
    ++Chapter;
    ShowChapter();
}

void Journey::EndJourney(TJourneyOutcome outcome, int elapsedSeconds)
{
    Timer.SetEnabled(false);
    screen.HideGameScreen();
    screen.HandOutcome(outcome, elapsedSeconds);
    screen.ShowEndScreen();
}

void Journey::Leave()
{
    Timer.SetEnabled(false);
    screen.HideGameScreen();
    screen.ShowMenuScreen();
}

void Journey::TimerTimer()
{
    if (TimeUp == 1)
        EndJourney(joTimeOut, 0);
    Timer.SetInterval(CountdownPeriodMs);
    if (Timer.Tag < LastFace)
        ++Timer.Tag;
    // The twelfth tick reaches face 12 after 180 s and shortens the wait to 2 s; TimeUp makes the
    // tick after it the time-out.
    if (Timer.Tag == LastFace) {
        Timer.SetInterval(LastStepMs);
        TimeUp = 1;
    }
    screen.ShowClockFace(Timer.Tag);
    if (screen.SoundsOn())
        screen.PlayTick();
}

void Journey::TimerTimeTimer()
{
    ++TimerTime.Tag;
}

void Journey::PutFigure(const TPathPoint& point)
{
    screen.MoveFigure(point.X, point.Y);
    screen.TurnFigure(point.Facing);
}

void Journey::ShowChapter()
{
    screen.SetCaption(ChapterTitles[Chapter - 1]);
    screen.ShowChapterPictures(Chapter);
}
