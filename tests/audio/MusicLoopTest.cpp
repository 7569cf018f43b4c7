// The way the music player is driven: opened once, played with a notice, restarted on every
// successful notice, stopped and restarted by the music switch.
#include "audio/MediaPlayer.h"

#include "audio/FakeAudioBackend.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingErrorReport.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Members are built in this order and destroyed in reverse, so the player, made from the backend
// and the dispatcher, goes before them.
struct MusicLoop : ::testing::Test {
    FakeAudioBackend backend;
    ManualDispatcher dispatcher;
    RecordingErrorReport report;
    TMediaPlayer music{backend, dispatcher};
    bool switchedOn = true;
    std::string piece = "sound/music.mp3";

    MusicLoop()
    {
        backend.AddFile("sound/music.mp3", 80000);
        // Only a successful end restarts the piece; the aborted notice that a stop gives falls
        // through, or switching off would start it again.
        music.OnNotify = [this] {
            if (music.NotifyValue == nvSuccessful)
                music.Play();
        };
    }

    void Start()
    {
        music.FileName = piece;
        music.Open();
        music.Notify = true;
        music.Play();
    }

    void Switch()
    {
        tk::Application().Guard([this] {
            if (switchedOn) {
                music.Stop();
            } else {
                music.Rewind();
                music.Play();
            }
            // Flipped last, so a Stop or Play that raises skips it and the mark stays as it was.
            switchedOn = !switchedOn;
        });
        // Delivers what Stop or Play queued only after the mark has changed.
        dispatcher.RunPending();
    }

    // ReachEnd only queues the end's report; running the dispatcher delivers the notice, whose
    // handler calls Play.
    void PieceEnds()
    {
        backend.Last().ReachEnd();
        dispatcher.RunPending();
    }

    long Plays() const
    {
        // Finding "play " at position 0 is a prefix test, so open, rewind and close entries are
        // not counted.
        return std::count_if(backend.log.begin(), backend.log.end(),
                             [](const std::string& entry) { return entry.rfind("play ", 0) == 0; });
    }
};

TEST_F(MusicLoop, EachEndStartsThePieceAgainFromItsBeginning)
{
    Start();
    dispatcher.RunPending();
    for (int i = 0; i < 3; ++i)
        PieceEnds();
    // One play from Start and one for each of the three ends.
    EXPECT_EQ(Plays(), 4);
    EXPECT_TRUE(backend.Last().playing);
    EXPECT_EQ(backend.log.back(), "play sound/music.mp3 from 0");
    EXPECT_EQ(backend.log[backend.log.size() - 2], "rewind sound/music.mp3");
}

TEST_F(MusicLoop, SwitchedOffItStaysOffUntilSwitchedOnThenStartsFromTheBeginning)
{
    Start();
    PieceEnds();
    PieceEnds();
    // Midway through, so that the later "from 0" can only come from the rewind in Switch.
    backend.Last().positionMs = 30000;
    Switch();
    // The aborted notice and a report that raced the stop must not restart it.
    backend.Last().FireLateReport(2);
    dispatcher.RunPending();
    EXPECT_FALSE(backend.Last().playing);
    // Start and two ends made three plays; switching on adds the fourth and the next end the
    // fifth.
    EXPECT_EQ(Plays(), 3);

    Switch();
    EXPECT_EQ(backend.log.back(), "play sound/music.mp3 from 0");
    PieceEnds();
    EXPECT_TRUE(backend.Last().playing);
    EXPECT_EQ(Plays(), 5);
}

TEST_F(MusicLoop, WithThePieceMissingEverySwitchReportsNoDeviceAndKeepsTheMark)
{
    piece = "sound/missing.mp3";
    // The missing file raises inside Start, so its Play is not reached, and Guard turns the
    // exception into the reported text.
    tk::Application().Guard([this] { Start(); });
    EXPECT_EQ(report.Texts(),
              std::vector<std::string>{"Cannot open sound file \"sound/missing.mp3\": No such file or directory."});
    Switch();
    Switch();
    EXPECT_TRUE(switchedOn);
    // One text from the failed open and one from each Switch, both of which take the Stop branch
    // because the mark never flips.
    EXPECT_EQ(report.Texts().size(), 3u);
    EXPECT_EQ(report.Texts().back(), "No MCI device open.");
}

TEST_F(MusicLoop, SwitchedOffBetweenAnEndAndItsNoticeItStaysOff)
{
    Start();
    dispatcher.RunPending();
    backend.Last().ReachEnd(); // the end's report is queued; the click comes first
    Switch();
    EXPECT_FALSE(switchedOn);
    EXPECT_FALSE(backend.Last().playing);
    // The end queued before the click is dispatched inside Switch, after Stop, and must not add a
    // play to the one from Start.
    EXPECT_EQ(Plays(), 1);
}

} // namespace

