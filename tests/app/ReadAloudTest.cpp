/*
 * Follows what the program reads aloud by looking at the voice clips the recording device was told
 * to play. A test starts the program with the switch on or off, brings up a screen, and compares
 * the clips played so far with the expected names. Readings of several clips advance only when the
 * current one ends, which the tests simulate, and a reading after an effect waits for that effect,
 * which needs the clock to advance. The log accumulates, so tests clear it wherever earlier clips
 * should not count.
 */
#include "ProgramFixture.h"

#include "app/MenuUnit.h"
#include "audio/Voice.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"

#include <QApplication>
#include <QEnterEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string VoiceFolder = "sound/voice/";

// The program with the read-aloud switch as the test starts it, on a sound device that records
// every operation: what the voice says is the clips it plays, in order.
class ReadAloud : public ProgramHarness<RecordingAudioBackend> {
public:
    // No SetUp starts the program in this class, so a test must call this before it touches a
    // form. The log is cleared afterwards, leaving out what the start itself recorded.
    void Start(bool readAloud, bool mute = false)
    {
        StartProgram({.mute = mute, .readAloud = readAloud});
        audio.log.clear();
    }

    // The clips played since the log was last cleared, by key-like name ("chapter-1").
    std::vector<std::string> Said() const
    {
        std::vector<std::string> said;
        for (const std::string& line : audio.log) {
            const std::string suffix = ".ogg: play";
            // The size is compared first because the subtraction below would wrap around on a
            // short line and make compare throw. As an example, "sound/voice/chapter-1.ogg: play"
            // has 31 characters; less 12 for the folder and 10 for the suffix, the 9 of
            // "chapter-1" remain.
            if (line.rfind(VoiceFolder, 0) == 0 && line.size() > suffix.size() &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                said.push_back(line.substr(VoiceFolder.size(), line.size() - VoiceFolder.size() - suffix.size()));
        }
        return said;
    }
    // Counts any operation on a voice file, so it also notices a clip that was opened without
    // being played.
    bool AnyVoice() const
    {
        return std::any_of(audio.log.begin(), audio.log.end(),
                           [](const std::string& line) { return line.rfind(VoiceFolder, 0) == 0; });
    }
    // The clip now sounding reaches its end, and the next one follows it.
    void EndClip(const std::string& name)
    {
        audio.EndPlays(VoiceFolder + name + ".ogg");
        dispatcher.RunPending();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the button that has the focus, if there is one, since Space has to reach it;
        // otherwise the main window takes them.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainForm;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        dispatcher.RunPending();
    }
    void Rest(QWidget* element)
    {
        // The event carries the same point relative to the element, to its window and to the
        // screen. It only announces the pointer's arrival; the time it rests there has to be added
        // with Advance.
        QEnterEvent enter(QPointF(5, 5), element->mapTo(element->window(), QPointF(5, 5)),
                          element->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(element, &enter);
    }
    // All the waiting is done in the first chapter and the ten answers follow without advancing
    // the clock, so the journey's time is the given number of seconds.
    void WinAfter(int seconds)
    {
        EnterGame();
        Advance(seconds);
        for (int i = 0; i < 10; ++i)
            AnswerRight();
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_EQ(TopScreen(), EndGameForm);
    }
};

TEST_F(ReadAloud, WithTheSwitchOffNothingIsReadAndTheKeysAndClicksOnTextsDoNothing)
{
    Start(false);
    EnterGame();
    Click(GameForm->Label1);
    Key(Qt::Key_R);
    Key(Qt::Key_Tab);
    // With the switch off, Tab must not move the focus at all, or later keys would go to a button
    // instead of the main window.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    AnswerRight();
    Advance(5);
    Click(GameForm->Image1);
    Click(MenuForm->Image2);
    Rest(EncyMenuForm->Images[2]);
    Advance(1);
    Click(EncyMenuForm->Images[2]);
    Click(EncyDetailForm->BGImage);
    EXPECT_FALSE(AnyVoice()) << audio.log.size();
    EXPECT_FALSE(MainForm->mPredcitani->Checked());
}

TEST_F(ReadAloud, TheInstructionsAreReadEachTimeTheStartScreenComesIntoView)
{
    Start(true);
    Click(MenuForm->Image1);
    EXPECT_EQ(Said(), std::vector<std::string>{"start"});
    // Going back to the menu ends the reading, which shows as a close after the play.
    Click(StartGameForm->Image2);
    // Leaving the screen cut its voice off.
    EXPECT_EQ(audio.Of(VoiceFolder + "start.ogg").back(), "close");
    audio.log.clear();
    Click(MenuForm->Image1);
    EXPECT_EQ(Said(), std::vector<std::string>{"start"});
}

TEST_F(ReadAloud, AChaptersCaptionIsReadOnceTheAnswerSoundHasEnded)
{
    Start(true);
    EnterGame();
    EXPECT_EQ(Said(), (std::vector<std::string>{"start", "chapter-1"}));
    audio.log.clear();
    AnswerRight();
    ASSERT_TRUE(audio.IsPlaying("sound/applause.wav"));
    // The new chapter is already on screen, but its caption is held back so that the voice doesn't
    // speak over the applause.
    EXPECT_EQ(Said(), std::vector<std::string>{});
    Advance(1.0);
    EXPECT_EQ(Said(), std::vector<std::string>{"chapter-2"});
    // The countdown went on meanwhile, as ever.
    EXPECT_EQ(GameForm->State().Chapter, 2);
}

TEST_F(ReadAloud, WithTheSoundsOffTheCaptionIsReadAtOnce)
{
    Start(true);
    Trigger(MainForm->mZvuky);
    EnterGame();
    audio.log.clear();
    // With no answer sound to wait for, the clip has to be in the log without any Advance.
    AnswerWrong();
    EXPECT_EQ(Said(), std::vector<std::string>{"chapter-2"});
}

// A winning time and the clips expected for it, in the order they are spoken.
struct WonTime {
    int seconds;
    std::vector<std::string> said;
};

class WonTimes : public ReadAloud, public ::testing::WithParamInterface<WonTime> {};

TEST_P(WonTimes, AreSpokenAfterTheFanfareWithTheirCzechForms)
{
    Start(true);
    WinAfter(GetParam().seconds);
    audio.log.clear();
    Advance(1.0); // the fanfare ends
    std::vector<std::string> said;
    for (std::size_t i = 0; i < GetParam().said.size(); ++i) {
        const std::vector<std::string> now = Said();
        // Exactly one more clip per step proves that the next one starts only when the one before
        // it has ended. It also guards back() against an empty list.
        ASSERT_EQ(now.size(), i + 1) << "after " << said.size() << " clips";
        said.push_back(now.back());
        EndClip(now.back());
    }
    EXPECT_EQ(said, GetParam().said);
    EXPECT_EQ(Said().size(), said.size()) << "nothing more is said";
}

// Times under a minute leave out the minutes clip. Otherwise the time is split by 60: 75 seconds
// gives 1 minute and 15 seconds, 181 gives 3 minutes and 1 second. The last argument names the
// cases, such as At65Seconds, so that a failure shows its time.
INSTANTIATE_TEST_SUITE_P(
    Times, WonTimes,
    ::testing::Values(WonTime{9, {"end-won", "time-seconds-9"}},
                      WonTime{65, {"end-won", "time-minutes-and-1", "time-seconds-5"}},
                      WonTime{75, {"end-won", "time-minutes-and-1", "time-seconds-15"}},
                      WonTime{121, {"end-won", "time-minutes-and-2", "time-seconds-1"}},
                      WonTime{181, {"end-won", "time-minutes-and-3", "time-seconds-1"}}),
    [](const auto& info) { return "At" + std::to_string(info.param.seconds) + "Seconds"; });

TEST_F(ReadAloud, ALostJourneysMessageIsReadAfterTheHorror)
{
    Start(true);
    EnterGame();
    Advance(TimeOutSeconds);
    ASSERT_EQ(TopScreen(), EndGameForm);
    // What was read on the way is dropped; the message itself is still waiting for the horror to
    // end.
    audio.log.clear();
    Advance(1.0);
    EXPECT_EQ(Said(), std::vector<std::string>{"end-timeout"});
}

TEST_F(ReadAloud, TheMusicIsLoweredWhileTheVoiceSpeaksAndComesBackAfter)
{
    Start(true);
    Click(MenuForm->Image1);
    EXPECT_TRUE(audio.musicDucked);
    EndClip("start");
    EXPECT_FALSE(audio.musicDucked);
    // One reading lowers the music once, and the music comes back when the clip ends, not when the
    // screen changes.
    EXPECT_EQ(std::count(audio.log.begin(), audio.log.end(), "duck the music"), 1);
}

TEST_F(ReadAloud, APageIsReadAsItOpensAndATopicWhenThePointerRestsOnIt)
{
    Start(true);
    Click(MenuForm->Image2);
    Rest(EncyMenuForm->Images[2]);
    // The reading starts somewhere between 0.4 and 0.6 seconds of rest, so a pointer that merely
    // passes over a topic stays silent.
    Advance(0.4);
    EXPECT_EQ(Said(), std::vector<std::string>{});
    Advance(0.2);
    // The images count from 0 and the topics from 1, so index 2 is topic 3.
    EXPECT_EQ(Said(), std::vector<std::string>{"topic-3"});
    Click(EncyMenuForm->Images[2]);
    EXPECT_EQ(Said(), (std::vector<std::string>{"topic-3", "page-3"}));
    audio.log.clear();
    // A click on the open page repeats its text from the start.
    Click(EncyDetailForm->BGImage);
    EXPECT_EQ(Said(), std::vector<std::string>{"page-3"});
}

TEST_F(ReadAloud, RAndAClickOnATextReadTheScreensTextAgain)
{
    Start(true);
    EnterGame();
    audio.log.clear();
    Key(Qt::Key_R);
    EXPECT_EQ(Said(), std::vector<std::string>{"chapter-1"});
    Click(GameForm->Label1);
    EXPECT_EQ(Said(), (std::vector<std::string>{"chapter-1", "chapter-1"}));
    // A new reading cuts off the one before it, and lets its samples go: the first by R, R's
    // by the click.
    EXPECT_EQ(std::count(audio.log.begin(), audio.log.end(), VoiceFolder + "chapter-1.ogg: close"), 2);
}

TEST_F(ReadAloud, TabGivesTheButtonsTheFocusOneByOneEachSayingItsNameAndSpacePressesIt)
{
    Start(true);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), MenuForm->Image1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), MenuForm->Image2);
    // The menu has two buttons to step through, so the third Tab wraps around to the first.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), MenuForm->Image1);
    // Qt reports Shift and Tab together as a key of its own. Going back from the first button
    // wraps to the last.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), MenuForm->Image2);
    EXPECT_EQ(Said(), (std::vector<std::string>{"button-menu-journey", "button-menu-encyclopedia",
                                                "button-menu-journey", "button-menu-encyclopedia"}));
    // Space presses the focused button, here the encyclopedia's.
    Key(Qt::Key_Space);
    EXPECT_EQ(TopScreen(), EncyMenuForm);
    // Switched off, no button keeps the focus.
    Trigger(MainForm->mPredcitani);
    EXPECT_EQ(QApplication::focusWidget() == MenuForm->Image2, false);
}

TEST_F(ReadAloud, AnAnswersNameSaysItsPlaceAndWhatItShows)
{
    Start(true);
    EnterGame();
    audio.log.clear();
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), GameForm->ImageA);
    EXPECT_EQ(Said(), std::vector<std::string>{"place-1"});
    // The name consists of two clips, and the second is not started until the first has ended.
    EndClip("place-1");
    EXPECT_EQ(Said(), (std::vector<std::string>{"place-1", "picture-1A"}));
}

TEST_F(ReadAloud, TheSwitchIsTheVoicesAloneAndSwitchedOnReadsTheScreenInFront)
{
    // Started muted, to show that muting the music and the sounds doesn't silence the voice.
    Start(false, true);
    Click(MenuForm->Image1);
    EXPECT_FALSE(AnyVoice());
    Trigger(MainForm->mPredcitani);
    EXPECT_TRUE(MainForm->mPredcitani->Checked());
    // Switching on reads the screen already in view instead of waiting for the next one.
    EXPECT_EQ(Said(), std::vector<std::string>{"start"});
    // The music and the sounds switches leave it as it is.
    Trigger(MainForm->mHudba);
    Trigger(MainForm->mZvuky);
    EXPECT_TRUE(MainForm->Voice->On());
    Trigger(MainForm->mPredcitani);
    EXPECT_FALSE(MainForm->Voice->On());
    // Switching off in the middle of a clip closes it at once.
    EXPECT_EQ(audio.Of(VoiceFolder + "start.ogg").back(), "close");
}

TEST_F(ReadAloud, AMissingClipGivesItsBoxAtItsOwnStepAndOnlyWithTheSwitchOn)
{
    assets.Remove(VoiceFolder + "start.ogg");
    // With the switch off the clip isn't looked for, so its absence causes no report.
    Start(false);
    Click(MenuForm->Image1);
    EXPECT_TRUE(errors.shown.empty());
    Click(StartGameForm->Image2);

    Trigger(MainForm->mPredcitani);
    Click(MenuForm->Image1);
    // The single box belongs to the start screen's reading; switching on at the menu had added
    // none.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].text.find(VoiceFolder + "start.ogg"), std::string::npos) << errors.shown[0].text;
    // The screen's own steps were whole: it is in front and START works.
    EXPECT_EQ(TopScreen(), StartGameForm);
    Click(StartGameForm->Image1);
    EXPECT_EQ(TopScreen(), GameForm);
    // The failed clip doesn't appear, and the voice is still working for the next screen.
    EXPECT_EQ(Said(), std::vector<std::string>{"chapter-1"});
}

} // namespace
