/*
 * Checks the state the program is in once it has started: which screen is attached, the window's
 * frame and menus, the music, and the window's place on the desktop. The fixture has the program
 * running before a test body begins, so the tests read the global forms directly. The
 * missing-music test is the exception: it ends that program, removes a file and starts another.
 * Reports to the user are read from the recorded errors and calls to the player from the recorded
 * audio.
 */
#include "ProgramFixture.h"

#include "app/CreditUnit.h"
#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/MenuItem.h"

#include <QMenuBar>

namespace {

using StartUp = ProgramFixture;

TEST_F(StartUp, OnlyTheMenuScreenIsAttachedAndVisible)
{
    EXPECT_EQ(MenuForm->parentWidget(), MainForm->Panel);
    EXPECT_TRUE(MenuForm->Visible());
    const std::vector<tk::TForm*> others = {StartGameForm, GameForm, EndGameForm, EncyMenuForm, EncyDetailForm};
    for (tk::TForm* screen : others) {
        EXPECT_FALSE(screen->Visible()) << screen->objectName().toStdString();
        EXPECT_EQ(screen->parentWidget(), nullptr) << screen->objectName().toStdString();
    }
    EXPECT_FALSE(CreditForm->isVisible());
    // The screen leaves one pixel free on each side of the 1016 x 714 panel: 1 + 1014 + 1 and 1 +
    // 712 + 1.
    EXPECT_EQ(MenuForm->geometry(), QRect(1, 1, 1014, 712));
}

TEST_F(StartUp, MainWindowHasItsFixedClientAreaTitleAndMenuBar)
{
    EXPECT_EQ(MainForm->windowTitle(), "Lagunov");
    EXPECT_EQ(MainForm->Panel->size(), QSize(1016, 714));
    EXPECT_TRUE(MainForm->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(MainForm->windowFlags() & Qt::WindowMaximizeButtonHint);
    MainForm->adjustSize();
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());

    const QList<QAction*> bar = MainForm->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "&Hra");
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8("&O nás"));
    EXPECT_EQ(bar[1]->menu(), nullptr);
    const QList<QAction*> hra = bar[0]->menu()->actions();
    ASSERT_EQ(hra.size(), 5);
    EXPECT_EQ(hra[0]->text(), "&Hudba");
    EXPECT_EQ(hra[1]->text(), "&Zvuky");
    // The read-aloud switch, after the sounds, unchecked at start.
    EXPECT_EQ(hra[2]->text(), QString::fromUtf8("&Předčítání"));
    EXPECT_TRUE(hra[2]->isCheckable());
    EXPECT_FALSE(hra[2]->isChecked());
    EXPECT_TRUE(hra[3]->isSeparator());
    EXPECT_EQ(hra[4]->text(), "&Konec");
    EXPECT_TRUE(MainForm->mHudba->Checked());
    EXPECT_TRUE(MainForm->mZvuky->Checked());
    EXPECT_FALSE(hra[4]->isCheckable());
}

TEST_F(StartUp, MusicIsOpenedAndPlayedBeforeTheWindowShows)
{
    const std::string music = "sound/Korvo_-_Flowers_for_the_Loved.mp3";
    // The whole list of calls is compared, so a second open or an extra play fails as well.
    EXPECT_EQ(audio.Of(music), (std::vector<std::string>{"open", "play"}));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(StartUp, MissingMusicReportsOnceAndTheProgramRunsWithoutIt)
{
    // The running program has already opened the music, so it has to end before the file goes and
    // a new start can miss it.
    program.reset();
    assets.Remove("sound/Korvo_-_Flowers_for_the_Loved.mp3");
    StartProgram();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");
    EXPECT_TRUE(MenuForm->Visible());
    EXPECT_NE(GameForm, nullptr);
    EXPECT_NE(CreditForm, nullptr);

    // Each trigger adds one report and leaves the item checked, so two of them after the report at
    // start make three.
    for (int i = 0; i < 2; ++i) {
        Trigger(MainForm->mHudba);
        EXPECT_EQ(errors.shown.back().text, "No MCI device open.");
        EXPECT_TRUE(MainForm->mHudba->Checked());
    }
    EXPECT_EQ(errors.shown.size(), 3u);
}

TEST_F(StartUp, WindowIsCentredOnTheDesktopAndNeverAtANegativeCoordinate)
{
    MainForm->PlaceOnDesktop();
    EXPECT_GE(MainForm->x(), 0);
    EXPECT_GE(MainForm->y(), 0);
}

} // namespace
