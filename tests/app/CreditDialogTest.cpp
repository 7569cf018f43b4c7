/*
 * Follows the about dialog from the menu command that opens it to the ways it closes. The main
 * window is disabled while the dialog is open and must be enabled again however it closes, so
 * tests look at both windows and click behind the dialog to see what gets through. The fixture
 * supplies the forms, the clock that Advance moves and the audio record.
 */
#include "ProgramFixture.h"

#include "app/CreditUnit.h"
#include "app/MenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace {

class CreditDialog : public ProgramFixture {
protected:
    void Open()
    {
        Trigger(MainForm->Ons1);
    }
};

TEST_F(CreditDialog, OpeningDisablesTheMainWindowAndOkEnablesItAgain)
{
    MainForm->show();
    Open();
    EXPECT_FALSE(MainForm->isEnabled());
    EXPECT_TRUE(CreditForm->isVisible());
    EXPECT_TRUE(CreditForm->isEnabled());
    EXPECT_EQ(CreditForm->windowTitle(), QString::fromUtf8("O nás"));
    EXPECT_EQ(CreditForm->size(), QSize(482, 468));
    // The title bar is asked for without a close button, but a close request can still come from
    // elsewhere, which a later test covers.
    EXPECT_FALSE(CreditForm->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(CreditForm->windowFlags() & Qt::WindowSystemMenuHint);

    // The same click is repeated after Ok, where it must work, so this one failed because of the
    // dialog.
    Click(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), MenuForm);

    Click(CreditForm->Button1);
    EXPECT_TRUE(MainForm->isEnabled());
    EXPECT_FALSE(CreditForm->isVisible());
    Click(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), StartGameForm);
}

TEST_F(CreditDialog, LinesAreCentredAndOkIsTheOnlyFocusableElement)
{
    Open();
    EXPECT_EQ(CreditForm->Labels.size(), 17u);
    for (const tk::TLabel* label : CreditForm->Labels) {
        // The dialog is 482 wide, so its middle is 241. Halving an odd width rounds down, which
        // the tolerance of 2 absorbs: x 190 and width 101 give 240.
        const int middle = label->x() + label->width() / 2;
        EXPECT_NEAR(middle, 241, 2) << label->Caption().toStdString();
        EXPECT_LE(label->x() + label->width(), 482);
    }
    EXPECT_EQ(CreditForm->Labels[0]->Caption(), "Lagunov");
    EXPECT_EQ(CreditForm->Button1->text(), "Ok");
    EXPECT_EQ(CreditForm->Button1->geometry(), QRect(208, 424, 75, 25));
}

TEST_F(CreditDialog, CentredOverTheMainWindowOnlyAtItsFirstShowing)
{
    MainForm->show();
    MainForm->move(100, 50);
    Open();
    const QRect main = MainForm->frameGeometry();
    const QPoint first = CreditForm->pos();
    // Within the width of a window frame, which is known only once the window shows.
    EXPECT_NEAR(first.x(), main.x() + (main.width() - CreditForm->frameGeometry().width()) / 2, 4);
    EXPECT_NEAR(first.y(), main.y() + (main.height() - CreditForm->frameGeometry().height()) / 2, 4);

    // Both windows move between the two showings, so centring again, over the old or the new place
    // of the main window, would fail the last check.
    CreditForm->move(first + QPoint(40, 30));
    Click(CreditForm->Button1);
    MainForm->move(300, 200);
    Open();
    EXPECT_EQ(CreditForm->pos(), first + QPoint(40, 30));
}

TEST_F(CreditDialog, JourneyRunsOnAndCanEndBehindTheOpenDialog)
{
    MainForm->show();
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    Open();
    // No answer is given, so the time running out ends the journey; the disabled main window must
    // not hold up the clock.
    Advance(TimeOutSeconds);
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_TRUE(CreditForm->isVisible());
    EXPECT_FALSE(MainForm->isEnabled());
    EXPECT_EQ(audio.Of("sound/horror.wav"), (std::vector<std::string>{"open", "play"}));
}

TEST_F(CreditDialog, ClosedByTheWindowSystemLeavesTheMainWindowEnabled)
{
    MainForm->show();
    Open();
    // Goes round the Ok button, so enabling the main window has to depend on the closing itself
    // and not on the click.
    CreditForm->close();
    EXPECT_FALSE(CreditForm->isVisible());
    EXPECT_TRUE(MainForm->isEnabled());
}

TEST_F(CreditDialog, CloseRequestToTheMainWindowIsIgnoredWhileTheDialogIsOpen)
{
    MainForm->show();
    Open();
    // QWidget::close returns false when the close event is ignored, so the result itself shows the
    // refusal.
    EXPECT_FALSE(MainForm->close());
    EXPECT_TRUE(MainForm->isVisible());
    Click(CreditForm->Button1);
    EXPECT_TRUE(MainForm->close());
}

} // namespace
