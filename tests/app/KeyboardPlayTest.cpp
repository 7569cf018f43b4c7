/*
 * Presses keys on the main window and checks which screen ends up in front, or how the journey's
 * state changed. A key counts as the equivalent of clicking a button on the front screen, so the
 * tests reach a screen by clicks and then leave the last step to the keyboard. After each key the
 * dispatcher runs its pending work, because the result may only be visible once that is done. The
 * tests also cover the keys that must do nothing: on covered screens, with modifiers, held down,
 * or while the window is disabled.
 */
#include "ProgramFixture.h"

#include "app/CreditUnit.h"
#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "pictures/LoadPictureFile.h"

#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>

#include <functional>
#include <string>

namespace {

// Keys go to the main window, as they do when nothing in it has the focus.
class KeyboardPlay : public ProgramFixture {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(MainForm, static_cast<Qt::Key>(key), modifiers);
        dispatcher.RunPending();
    }
};

// One row of the table: reach brings a freshly started program to a screen, key is pressed there,
// and front tells which screen is then expected on top. It is a function so that the form is
// looked up after the row's restart and not while the table is being built.
struct Move {
    const char* name;
    std::function<void(KeyboardPlay&)> reach;
    int key;
    std::function<QWidget*()> front;
};

TEST_F(KeyboardPlay, EnterAndEscapePressTheForwardAndBackButtonsOfTheScreenInFront)
{
    const auto menu = [] { return MenuForm; };
    const auto start = [] { return StartGameForm; };
    const auto game = [] { return GameForm; };
    const auto encyMenu = [] { return EncyMenuForm; };
    const Move moves[] = {
        {"menu, Enter", [](KeyboardPlay&) {}, Qt::Key_Return, start},
        {"menu, keypad Enter", [](KeyboardPlay&) {}, Qt::Key_Enter, start},
        {"menu, Escape", [](KeyboardPlay&) {}, Qt::Key_Escape, menu},
        {"menu, 1", [](KeyboardPlay&) {}, Qt::Key_1, start},
        {"menu, 2", [](KeyboardPlay&) {}, Qt::Key_2, encyMenu},
        {"start, Enter", [](KeyboardPlay& t) { t.Click(MenuForm->Image1); }, Qt::Key_Return, game},
        {"start, Escape", [](KeyboardPlay& t) { t.Click(MenuForm->Image1); }, Qt::Key_Escape, menu},
        {"game, Enter", [](KeyboardPlay& t) { t.EnterGame(); }, Qt::Key_Return, game},
        {"game, Escape", [](KeyboardPlay& t) { t.EnterGame(); }, Qt::Key_Escape, menu},
        {"end, Enter", [](KeyboardPlay& t) { t.EnterGame(); t.Advance(TimeOutSeconds); }, Qt::Key_Return, start},
        {"end, Escape", [](KeyboardPlay& t) { t.EnterGame(); t.Advance(TimeOutSeconds); }, Qt::Key_Escape, menu},
        {"topics, Escape", [](KeyboardPlay& t) { t.Click(MenuForm->Image2); }, Qt::Key_Escape, menu},
        {"page, Escape",
         [](KeyboardPlay& t) {
             t.Click(MenuForm->Image2);
             t.Click(EncyMenuForm->Images[0]);
         },
         Qt::Key_Escape, encyMenu},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        // The old program is destroyed before the next one is built, so two don't exist side by
        // side, and every row begins at the menu whatever the row before it did.
        program.reset();
        StartProgram();
        move.reach(*this);
        Key(move.key);
        EXPECT_EQ(TopScreen(), move.front());
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(KeyboardPlay, DigitsAnswerWithTheLeftMiddleAndRightPicture)
{
    EnterGame();
    for (int chapter = 1; chapter <= 10; ++chapter) {
        ASSERT_EQ(GameForm->State().Chapter, chapter);
        // Qt's digit keys have consecutive codes, so picture 3 gives Key_1 + 3 - 1, which is
        // Key_3.
        Key(Qt::Key_1 + RightAnswer() - 1);
    }
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_EQ(EndGameForm->Outcome, joWon);

    // The first Enter leads from the end screen to the start screen, the second from there into a
    // new journey.
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    ASSERT_EQ(TopScreen(), GameForm);
    // A wrong picture by its key, once from the keypad: the journey goes on at the next chapter.
    Key(Qt::Key_1 + WrongAnswer() - 1, Qt::KeypadModifier);
    EXPECT_EQ(GameForm->State().Chapter, 2);
    EXPECT_EQ(GameForm->State().CorrectCount, 0);
    // There are three pictures, so 4 answers nothing and the chapter stays at 2.
    Key(Qt::Key_4);
    EXPECT_EQ(GameForm->State().Chapter, 2);
}

TEST_F(KeyboardPlay, DigitsOpenTheTopicsOneToNineAndZeroForTheTenth)
{
    Click(MenuForm->Image2);
    for (int topic = 1; topic <= 10; ++topic) {
        // Topics 1 to 9 have their own digit, Key_0 + topic. The tenth has no single digit and
        // takes 0.
        Key(topic < 10 ? Qt::Key_0 + topic : Qt::Key_0);
        EXPECT_EQ(TopScreen(), EncyDetailForm) << topic;
        EXPECT_EQ(EncyDetailForm->BGImage->Picture(),
                  ReadPictureFile("image/encyklopedie/" + std::to_string(topic) + ".jpg"))
            << topic;
        // The topics lie covered beneath the page: their keys do nothing there.
        Key(Qt::Key_2);
        EXPECT_EQ(EncyDetailForm->BGImage->Picture(),
                  ReadPictureFile("image/encyklopedie/" + std::to_string(topic) + ".jpg"))
            << topic;
        Key(Qt::Key_Escape);
        EXPECT_EQ(TopScreen(), EncyMenuForm) << topic;
    }
}

TEST_F(KeyboardPlay, AKeyRunsThroughTheErrorGuardAsTheClickDoes)
{
    assets.Remove("image/encyklopedie/7.jpg");
    Click(MenuForm->Image2);
    Key(Qt::Key_7);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].text.find("image/encyklopedie/7.jpg"), std::string::npos) << errors.shown[0].text;
    // The page could not load its picture, so it must not come to the front; the topics stay
    // usable, as the next key shows.
    EXPECT_EQ(TopScreen(), EncyMenuForm);
    Key(Qt::Key_8);
    EXPECT_EQ(TopScreen(), EncyDetailForm);
}

TEST_F(KeyboardPlay, NoKeyActsWhileTheMainWindowIsDisabledOrWithAModifierOrHeldDown)
{
    Trigger(MainForm->Ons1);
    // The credits disable the main window while they are open. Without this check, the Enter below
    // could be ignored for some other reason and the test would still pass.
    ASSERT_FALSE(MainForm->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_EQ(TopScreen(), MenuForm);
    Click(CreditForm->Button1);

    Key(Qt::Key_Return, Qt::ControlModifier);
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(TopScreen(), MenuForm);
    // The last argument marks the press as an auto-repeat, which keyClick can't produce, so the
    // event is built and sent by hand.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(MainForm, &held);
    dispatcher.RunPending();
    EXPECT_EQ(TopScreen(), MenuForm);

    // The same key, pressed plainly, now works, so the earlier silence came from the modifiers and
    // the repeat and not from a window that had stopped listening.
    Key(Qt::Key_Return);
    EXPECT_EQ(TopScreen(), StartGameForm);
}

} // namespace
