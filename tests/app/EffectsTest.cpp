/*
 * Plays whole journeys by clicking pictures and advancing the program's clock, then compares the
 * operations the recording sound device logged with the expected sequence. The fixture's helpers
 * enter a journey, answer the current chapter right or wrong, and strip the music from the log so
 * that only effect files remain. Entering a journey empties the log, so sequences are counted from
 * the first chapter. The error list is the second thing observed: it shows whether a missing sound
 * file was reported and whether the journey still went on.
 */
#include "ProgramFixture.h"

#include "app/MenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"

namespace {

const std::string Music = "sound/Korvo_-_Flowers_for_the_Loved.mp3";

class Effects : public ProgramFixture {
protected:
    void EnterGame()
    {
        Click(MenuForm->Image1);
        Click(StartGameForm->Image1);
        audio.log.clear();
    }
    void Answer(bool correct)
    {
        // Chapters count from 1 and the table from 0, so chapter 1 reads entry 0. The entry is a
        // picture number from 1 to 3.
        const int right = CorrectAnswers[GameForm->State().Chapter - 1];
        // A wrong answer is the next picture in the circle 1, 2, 3: if 1 is right it gives 2, and
        // if 3 is right, 3 % 3 + 1 gives 1. It can't coincide with the right one.
        const int picture = correct ? right : right % 3 + 1;
        Click(picture == 1 ? GameForm->ImageA : picture == 2 ? GameForm->ImageB : GameForm->ImageC);
    }
    void ToggleSounds()
    {
        Trigger(MainForm->mZvuky);
    }
    // The effect players' operations, in order, without the music's.
    std::vector<std::string> EffectLog() const
    {
        std::vector<std::string> lines;
        for (const auto& line : audio.log)
            if (line.rfind(Music, 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // The lines logged when a player that already holds a file sounds it again. The first sounding
    // has no close before it, so expectations list that one separately.
    static std::vector<std::string> Reopen(const std::string& file)
    {
        return {file + ": close", file + ": open", file + ": play"};
    }
};

TEST_F(Effects, WonJourneyApplaudsEachAnswerThenCutsTheLastOffForTheFanfare)
{
    EnterGame();
    for (int i = 0; i < 10; ++i)
        Answer(true);
    std::vector<std::string> expected = {"sound/applause.wav: open", "sound/applause.wav: play"};
    for (int i = 1; i < 10; ++i)
        for (const auto& line : Reopen("sound/applause.wav"))
            expected.push_back(line);
    // The tenth applause is stopped, not closed, before the fanfare opens, so the two don't
    // overlap.
    expected.insert(expected.end(),
                    {"sound/applause.wav: stop", "sound/fanfare.wav: open", "sound/fanfare.wav: play"});
    EXPECT_EQ(EffectLog(), expected);
}

TEST_F(Effects, LostJourneyBoingsAndEndsOnTheHorrorSting)
{
    EnterGame();
    Answer(true);
    for (int i = 0; i < 7; ++i)
        Answer(false);
    const auto log = EffectLog();
    // The iterator arithmetic below needs at least four lines; on a shorter log, end() - 4 would
    // be undefined behaviour, so the test has to stop here.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"sound/cartoon.wav: play", "sound/cartoon.wav: stop", "sound/horror.wav: open",
                                        "sound/horror.wav: play"}));
    // Seven plays for seven wrong answers also show that the journey was not over before the last
    // of them.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound/cartoon.wav: play"), 7);
}

TEST_F(Effects, TimeOutTicksThirteenTimesAndTheLastTickSoundsWithTheHorror)
{
    EnterGame();
    Advance(LastFaceSeconds);
    EXPECT_EQ(std::count(audio.log.begin(), audio.log.end(), "sound/household.wav: play"), LastFace);
    // The ticks up to the last face are already counted. Clearing the log leaves only what happens
    // at the time-out itself.
    audio.log.clear();
    Advance(TimeOutSeconds - LastFaceSeconds);
    // The horror is started before the final tick, and neither cuts the other off, so both are
    // still playing afterwards.
    std::vector<std::string> expected = {"sound/horror.wav: open", "sound/horror.wav: play"};
    for (const auto& line : Reopen("sound/household.wav"))
        expected.push_back(line);
    EXPECT_EQ(EffectLog(), expected);
    EXPECT_TRUE(audio.IsPlaying("sound/horror.wav"));
    EXPECT_TRUE(audio.IsPlaying("sound/household.wav"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Effects, WithSoundsOffAWholeJourneyOpensNoEffectAndTheMusicPlaysOn)
{
    ToggleSounds();
    EnterGame();
    Advance(100);
    for (int i = 0; i < 10; ++i)
        Answer(true);
    // The first journey covers the ticks, the applause and the win; this second one runs out of
    // time, so the losing end is silent too.
    EnterGame();
    Advance(TimeOutSeconds);
    EXPECT_TRUE(EffectLog().empty());
    EXPECT_TRUE(audio.IsPlaying(Music));
}

TEST_F(Effects, SwitchReadAtEachSoundAndNothingSilencedByIt)
{
    EnterGame();
    Answer(true);
    ToggleSounds();
    // The switch affects only sounds yet to start; the applause already under way plays on.
    EXPECT_TRUE(audio.IsPlaying("sound/applause.wav"));
    Answer(true);
    Advance(PeriodSeconds);
    EXPECT_EQ(std::count(audio.log.begin(), audio.log.end(), "sound/applause.wav: open"), 1);
    EXPECT_EQ(std::count(audio.log.begin(), audio.log.end(), "sound/household.wav: open"), 0);
    ToggleSounds();
    // Two answers are already given, so eight more complete the ten chapters and bring the
    // fanfare.
    for (int i = 0; i < 8; ++i)
        Answer(true);
    const auto log = EffectLog();
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"sound/applause.wav: stop", "sound/fanfare.wav: open",
                                        "sound/fanfare.wav: play"}));
}

TEST_F(Effects, EndSoundGoesOnIntoTheNextJourneyUntilTheNextEndSoundReplacesIt)
{
    EnterGame();
    for (int i = 0; i < 6; ++i)
        Answer(false);
    Click(EndGameForm->Image1);
    Click(StartGameForm->Image1);
    EXPECT_TRUE(audio.IsPlaying("sound/horror.wav"));
    for (int i = 0; i < 10; ++i)
        Answer(true);
    EXPECT_FALSE(audio.IsPlaying("sound/horror.wav"));
    EXPECT_TRUE(audio.IsPlaying("sound/fanfare.wav"));
}

TEST_F(Effects, MissingEndSoundLeavesPictureAndMessageInPlace)
{
    assets.Remove("sound/horror.wav");
    EnterGame();
    Advance(TimeOutSeconds);
    EXPECT_EQ(TopScreen(), EndGameForm);
    // One box only: the ticks still find their file, and the failed end sound is not tried again.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(EndGameForm->Label2->Caption(), QString::fromUtf8("tvůj čas vypršel, nevadí, zkus to znovu..."));
    EXPECT_TRUE(audio.IsPlaying("sound/household.wav"));
}

TEST_F(Effects, MissingTickSoundIsReportedAtEachTickAndTheCountdownGoesOn)
{
    assets.Remove("sound/household.wav");
    EnterGame();
    Advance(TimeOutSeconds);
    // LastFace ticks sound by LastFaceSeconds and one more at the time-out, and each tries to open
    // the file anew, hence LastFace + 1 boxes.
    EXPECT_EQ(errors.shown.size(), std::size_t(LastFace + 1));
    EXPECT_EQ(TopScreen(), EndGameForm);
}

} // namespace
