/*
 * Triggers the menu bar's items and checks their marks, the music's operations and the main
 * window. A piece reaching its end is simulated on the recording device, and the dispatcher then
 * has to run before the program's reaction can be seen. The music switch acts on the playing piece
 * at once, while the sounds switch is only consulted when an effect is due.
 */
#include "ProgramFixture.h"

#include "app/MenuUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/MenuItem.h"

namespace {

const std::string Music = "sound/Korvo_-_Flowers_for_the_Loved.mp3";

using MenuBar = ProgramFixture;

TEST_F(MenuBar, MusicLoopsFromItsBeginningEachTimeItEnds)
{
    dispatcher.RunPending();
    for (int i = 0; i < 3; ++i) {
        audio.EndPlays(Music);
        dispatcher.RunPending();
        EXPECT_TRUE(audio.IsPlaying(Music)) << "after end " << i;
    }
    // The file is opened once; each of the three ends adds a rewind and a play.
    EXPECT_EQ(audio.Of(Music),
              (std::vector<std::string>{"open", "play", "rewind", "play", "rewind", "play", "rewind", "play"}));
}

TEST_F(MenuBar, MusicSwitchStopsAndStaysOffThenRestartsFromTheBeginning)
{
    audio.log.clear();
    Trigger(MainForm->mHudba);
    EXPECT_FALSE(MainForm->mHudba->Checked());
    EXPECT_FALSE(audio.IsPlaying(Music));
    // An end reported while the switch is off must not set the loop going again.
    audio.EndPlays(Music);
    Advance(600);
    EXPECT_FALSE(audio.IsPlaying(Music));

    Trigger(MainForm->mHudba);
    EXPECT_TRUE(MainForm->mHudba->Checked());
    EXPECT_TRUE(audio.IsPlaying(Music));
    EXPECT_EQ(audio.Of(Music), (std::vector<std::string>{"stop", "rewind", "play"}));

    audio.EndPlays(Music);
    dispatcher.RunPending();
    EXPECT_TRUE(audio.IsPlaying(Music));
}

TEST_F(MenuBar, SoundsSwitchOnlyFlipsItsMarkAndGuardsTheNextEffect)
{
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    Trigger(MainForm->mZvuky);
    EXPECT_FALSE(MainForm->mZvuky->Checked());
    Click(GameForm->ImageA);
    EXPECT_TRUE(audio.Of("sound/applause.wav").empty());
    EXPECT_TRUE(audio.IsPlaying(Music));

    Trigger(MainForm->mZvuky);
    EXPECT_TRUE(MainForm->mZvuky->Checked());
    Click(GameForm->ImageB);
    // No close comes before the open, which confirms that the answer given with the sounds off had
    // not touched the file.
    EXPECT_EQ(audio.Of("sound/applause.wav"), (std::vector<std::string>{"open", "play"}));
}

TEST_F(MenuBar, QuitClosesTheMainWindowEvenMidJourney)
{
    // The window is shown first, so that the final check sees a real change from visible to
    // hidden.
    MainForm->show();
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    Trigger(MainForm->Konec1);
    EXPECT_FALSE(MainForm->isVisible());
}

} // namespace
