/*
 * Walks between the screens by their buttons and checks which one is on top and which remain
 * visible underneath. The menu, start and topics screens merely get covered, while the game and
 * end screens are hidden when left. That difference matters because entering the game again must
 * begin a new journey.
 */
#include "ProgramFixture.h"

#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"

namespace {

using Moves = ProgramFixture;

TEST_F(Moves, MenuButtonsRaiseTheirScreensAndTheMenuStaysVisibleBeneath)
{
    Click(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), StartGameForm);
    EXPECT_TRUE(MenuForm->Visible());
    Click(StartGameForm->Image2);
    EXPECT_EQ(TopScreen(), MenuForm);
    EXPECT_TRUE(StartGameForm->Visible());
    Click(MenuForm->Image2);
    EXPECT_EQ(TopScreen(), EncyMenuForm);
    // Indexes 0 to 9 are the topics; this eleventh image is the way back to the menu.
    Click(EncyMenuForm->Images[10]);
    EXPECT_EQ(TopScreen(), MenuForm);
    EXPECT_TRUE(EncyMenuForm->Visible());
}

TEST_F(Moves, StartButtonBeginsAJourneyAndLeavingHidesTheGameSoTheNextEntryStartsAfresh)
{
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    EXPECT_EQ(TopScreen(), GameForm);
    EXPECT_EQ(GameForm->State().Chapter, 1);
    Click(GameForm->ImageA);
    Click(GameForm->ImageA);
    EXPECT_EQ(GameForm->State().Chapter, 3);

    Click(GameForm->Image1);
    EXPECT_FALSE(GameForm->Visible());
    EXPECT_EQ(TopScreen(), MenuForm);
    // A timer still running behind the menu could end a journey that the player has already left.
    EXPECT_FALSE(GameForm->State().Timer.Enabled());

    Click(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), StartGameForm);
    Click(StartGameForm->Image1);
    EXPECT_EQ(TopScreen(), GameForm);
    EXPECT_EQ(GameForm->State().Chapter, 1);
    // The hero back at his first position shows that the picture was reset along with the chapter
    // number.
    EXPECT_EQ(GameForm->HeroImage->pos(), QPoint(448, 96));
}

TEST_F(Moves, EndScreenButtonsHideItAndLeadToTheStartScreenOrTheMenu)
{
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    Advance(TimeOutSeconds);
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_FALSE(GameForm->Visible());

    Click(EndGameForm->Image1);
    EXPECT_FALSE(EndGameForm->Visible());
    EXPECT_EQ(TopScreen(), StartGameForm);

    Click(StartGameForm->Image1);
    Advance(TimeOutSeconds);
    EXPECT_EQ(TopScreen(), EndGameForm);
    Click(EndGameForm->Image2);
    EXPECT_FALSE(EndGameForm->Visible());
    EXPECT_EQ(TopScreen(), MenuForm);
    // The streamed text is evaluated only when the check fails, so the first element is not read
    // from an empty list.
    EXPECT_TRUE(errors.shown.empty()) << errors.shown[0].text;
}

} // namespace
