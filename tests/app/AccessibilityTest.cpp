/*
 * Drives the program through Qt's accessibility interfaces, as a screen reader would, and checks
 * what they report and what a press does. A press goes in through the action interface and its
 * effect is read from the screens, the menu items and the recorded audio. Several tests first show
 * that a press is refused and then that one in a permitted place works, so a press that never did
 * anything could not pass them.
 */
#include "ProgramFixture.h"

#include "app/CreditUnit.h"
#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>

#include <functional>

#include <string>
#include <vector>

namespace {

class Accessibility : public ProgramFixture {
protected:
    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    static std::string Name(QObject* object) { return Of(object)->text(QAccessible::Name).toStdString(); }

    // A screen reader's press: answered at once, done as the next event.
    void Press(tk::TImage* button)
    {
        // doAction returns before the press has taken effect. Posted events and then the
        // dispatcher's pending work are run here, so that a test expecting no change does not pass
        // merely because it looked too early.
        Of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents();
        dispatcher.RunPending();
    }
};

// A new clickable picture needs a row in this table, as nothing here searches the forms for
// buttons.
TEST_F(Accessibility, EveryClickablePictureIsAButtonNamedForWhatItDoes)
{
    struct Named {
        tk::TImage* button;
        const char* name;
    };
    const std::vector<Named> buttons = {
        {MenuForm->Image1, "Tvé putování"},
        {MenuForm->Image2, "Encyklopedie"},
        {StartGameForm->Image1, "Start"},
        {StartGameForm->Image2, "Zpět"},
        {GameForm->ImageA, "Levý obrázek"},
        {GameForm->ImageB, "Prostřední obrázek"},
        {GameForm->ImageC, "Pravý obrázek"},
        {GameForm->Image1, "Konec hry"},
        {EndGameForm->Image1, "Hrát znovu"},
        {EndGameForm->Image2, "Menu"},
        {EncyMenuForm->Images[0], "Maják"},
        {EncyMenuForm->Images[1], "Kopulovitá střecha"},
        {EncyMenuForm->Images[2], "Skalní město"},
        {EncyMenuForm->Images[3], "Hvězdárna"},
        {EncyMenuForm->Images[4], "Mapa"},
        {EncyMenuForm->Images[5], "Dalekohled"},
        {EncyMenuForm->Images[6], "Sluneční soustava"},
        {EncyMenuForm->Images[7], "Skafandr"},
        {EncyMenuForm->Images[8], "Lidská kostra"},
        {EncyMenuForm->Images[9], "Modrá planeta"},
        {EncyMenuForm->Images[10], "Zpět"},
        {EncyDetailForm->Image1, "Zpět"},
    };
    for (const Named& b : buttons) {
        // "Zpět" stands for three different buttons, so a failure under that name does not tell by
        // itself which screen it belongs to.
        SCOPED_TRACE(b.name);
        EXPECT_EQ(Of(b.button)->role(), QAccessible::Button);
        EXPECT_EQ(Name(b.button), b.name);
        EXPECT_EQ(Of(b.button)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The pictures offer a press to screen readers without claiming that they can take the
        // keyboard focus.
        EXPECT_FALSE(Of(b.button)->state().focusable);
    }
    // Pictures that are not buttons must keep the plain graphic role, or a reader would offer a
    // press on them.
    EXPECT_EQ(Of(GameForm->ClockImage)->role(), QAccessible::Graphic);
    EXPECT_EQ(Of(MenuForm->BgImage)->role(), QAccessible::Graphic);
}

TEST_F(Accessibility, EveryTextIsALabelWithItsText)
{
    EnterGame();
    EXPECT_EQ(Of(GameForm->Label1)->role(), QAccessible::StaticText);
    EXPECT_EQ(Of(GameForm->Label1)->text(QAccessible::Name), GameForm->Label1->Caption());
    // Without this check the comparison above would also pass on two empty strings.
    EXPECT_FALSE(GameForm->Label1->Caption().isEmpty());
    for (tk::TLabel* label : CreditForm->Labels)
        EXPECT_EQ(Of(label)->text(QAccessible::Name), label->Caption());
    for (tk::TLabel* label : {EndGameForm->Label1, EndGameForm->Label2})
        EXPECT_EQ(Of(label)->role(), QAccessible::StaticText);
}

TEST_F(Accessibility, PressingAButtonDoesWhatItsClickDoesAndCoveredScreensHaveNothingToRead)
{
    // Calls doAction directly and not through Press, to look at the moment between the answer and
    // its effect: the menu must still be in front until the events are delivered.
    Of(MenuForm->Image1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TopScreen(), MenuForm) << "pressed before the answer";
    QCoreApplication::sendPostedEvents();
    dispatcher.RunPending();
    EXPECT_EQ(TopScreen(), StartGameForm);
    // A covered screen is both marked invisible and left without children, so a reader walking the
    // tree finds none of its buttons.
    EXPECT_TRUE(Of(MenuForm)->state().invisible);
    EXPECT_EQ(Of(MenuForm)->childCount(), 0);
    EXPECT_FALSE(Of(StartGameForm)->state().invisible);
    EXPECT_GT(Of(StartGameForm)->childCount(), 0);

    // The open dialog disables the main window, so a press on the button that would otherwise lead
    // back must leave this screen in front.
    Trigger(MainForm->Ons1);
    Press(StartGameForm->Image2);
    EXPECT_EQ(TopScreen(), StartGameForm) << "pressed while the main window is disabled";
}

// Kept from an earlier visit, a button of a screen that is hidden or covered takes no press.
TEST_F(Accessibility, OnlyTheButtonsOfTheScreenInFrontTakeAPress)
{
    EnterGame();
    tk::TImage* const answers[] = {GameForm->ImageA, GameForm->ImageB, GameForm->ImageC};
    Click(GameForm->Image1);
    Click(MenuForm->Image2);
    ASSERT_EQ(TopScreen(), EncyMenuForm);
    // Presses ten right answers on the screen that was left. CorrectAnswers counts from 1 and the
    // array from 0, so an answer of 2 picks ImageB. Had a press been taken, the chapter or the end
    // screen checked below could give it away.
    for (int i = 0; i < 10; ++i)
        Press(answers[CorrectAnswers[i] - 1]);
    Press(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), EncyMenuForm);
    EXPECT_FALSE(EndGameForm->Visible());
    EXPECT_EQ(GameForm->State().Chapter, 1);
    // The same kind of press works on the screen in front, so the ones above were refused for
    // where their buttons lay.
    Press(EncyMenuForm->Images[10]);
    EXPECT_EQ(TopScreen(), MenuForm);
}

// What a click cannot reach, a press cannot either: not the screens nor the menu while the
// about dialog or a message box is open.
TEST_F(Accessibility, NoPressOrMenuCommandWhileTheDialogOrABoxIsOpen)
{
    MainForm->show();
    struct Open {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
    };
    QWidget box;
    // Qt ignores a change of modality on a visible window, so it is set before the first showing.
    box.setWindowModality(Qt::ApplicationModal);
    const Open cases[] = {
        {"the about dialog", [&] { Trigger(MainForm->Ons1); }, [&] { Click(CreditForm->Button1); }},
        {"a message box", [&] { box.show(); }, [&] { box.hide(); }},
    };
    // Both cases share one set of forms, so each round has to leave them as it found them: menu in
    // front and both switches on.
    for (const Open& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Press(MenuForm->Image1);
        Trigger(MainForm->mZvuky);
        Trigger(MainForm->mHudba);
        EXPECT_EQ(TopScreen(), MenuForm);
        EXPECT_TRUE(MainForm->mZvuky->Checked());
        EXPECT_TRUE(MainForm->mHudba->Checked());
        EXPECT_TRUE(audio.IsPlaying("sound/Korvo_-_Flowers_for_the_Loved.mp3"));
        c.close();
        // Shows that the command works again once the way is clear; the second trigger below
        // switches it back on for the next round.
        Trigger(MainForm->mZvuky);
        EXPECT_FALSE(MainForm->mZvuky->Checked());
        Trigger(MainForm->mZvuky);
    }
    Press(MenuForm->Image1);
    EXPECT_EQ(TopScreen(), StartGameForm);
}

} // namespace
