/*
 * Starts the program muted and follows the two switches from there. The music file is opened at
 * start but not played, so switching it on needs no new open, only a rewind and a play. The
 * effects stay silent until their own switch is turned on, independently of the music.
 */
#include "support/ProgramHarness.h"
#include "support/RecordingAudioBackend.h"

#include "app/MainUnit.h"
#include "journey/GameUnit.h"
#include "toolkit/MenuItem.h"

namespace {

const std::string Music = "sound/Korvo_-_Flowers_for_the_Loved.mp3";

// The program as `lagunov --mute` starts it.
class MutedStart : public ProgramHarness<RecordingAudioBackend> {
protected:
    void SetUp() override { StartProgram(StartOptions{.fullScreen = false, .mute = true}); }

    std::vector<std::string> EffectLog() const
    {
        std::vector<std::string> effects;
        for (const std::string& line : audio.log)
            if (line.rfind(Music, 0) != 0)
                effects.push_back(line);
        return effects;
    }
};

TEST_F(MutedStart, MusicIsOpenedButNotPlayedAndBothMarksAreOff)
{
    EXPECT_EQ(audio.Of(Music), (std::vector<std::string>{"open"}));
    EXPECT_FALSE(audio.IsPlaying(Music));
    EXPECT_FALSE(MainForm->mHudba->Checked());
    EXPECT_FALSE(MainForm->mZvuky->Checked());
    EXPECT_TRUE(errors.shown.empty());
    // Ten minutes on the program's clock, to show that no later event starts the piece by itself.
    Advance(600);
    EXPECT_FALSE(audio.IsPlaying(Music));
}

TEST_F(MutedStart, HudbaStartsThePieceFromItsBeginningAndItLoops)
{
    Trigger(MainForm->mHudba);
    EXPECT_TRUE(MainForm->mHudba->Checked());
    EXPECT_TRUE(audio.IsPlaying(Music));
    for (int i = 0; i < 2; ++i) {
        audio.EndPlays(Music);
        dispatcher.RunPending();
        EXPECT_TRUE(audio.IsPlaying(Music)) << "after end " << i;
    }
    // Three pairs of rewind and play: one from the switch and two from the simulated ends. The
    // switch rewinds even a piece that has not been played yet.
    EXPECT_EQ(audio.Of(Music), (std::vector<std::string>{"open", "rewind", "play", "rewind", "play", "rewind", "play"}));
    EXPECT_FALSE(MainForm->mZvuky->Checked());
}

TEST_F(MutedStart, AJourneyIsSilentUntilZvukyIsSwitchedOn)
{
    EnterGame();
    AnswerRight();
    AnswerWrong();
    // Together with the right and the wrong answer, this time gives the countdown a chance to
    // sound as well.
    Advance(30);
    EXPECT_TRUE(EffectLog().empty());

    Trigger(MainForm->mZvuky);
    AnswerRight();
    EXPECT_EQ(audio.Of("sound/applause.wav"), (std::vector<std::string>{"open", "play"}));
    EXPECT_FALSE(audio.IsPlaying(Music));
}

TEST_F(MutedStart, MissingMusicIsReportedAtStartAndHudbaFailsLeavingItsMarkOff)
{
    // SetUp has already started a program that found its music. It is destroyed first, so that the
    // next one has to open the file after its removal.
    program.reset();
    audio.log.clear();
    assets.Remove(Music);
    StartProgram(StartOptions{.fullScreen = false, .mute = true});
    // Muting skips the play but not the open, so the missing file is noticed at start.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");

    Trigger(MainForm->mHudba);
    ASSERT_EQ(errors.shown.size(), 2u);
    // With nothing opened, playing fails with a second report, and the mark stays off because the
    // music did not start.
    EXPECT_EQ(errors.shown[1].text, "No MCI device open.");
    EXPECT_FALSE(MainForm->mHudba->Checked());
}

} // namespace
