/*
 * Breaks one voice clip on disk, starts the program, walks to the step that plays the clip and
 * checks that exactly one error naming it appears. The music must then be back at full volume, and
 * the child's next action must still lead to the expected screen without a second error. Each case
 * brings its own callables, run in the order reach, next, then. A last test does the same walk
 * with reading aloud off and expects no error.
 */
#include "PlayFixture.h"

#include "app/MenuUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"

#include <QApplication>
#include <QEnterEvent>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

enum class Harm { Missing, Empty, Pipe };

// Reading aloud on, on a sound device that checks every file as the real one does.
class DamagedVoice : public PlayFixture {
public:
    // Inside the class this method's name hides the enum, which is why the type is written ::Harm
    // here.
    void Harm(const std::string& clip, ::Harm harm)
    {
        // Each kind of harm begins with the removal, and Missing ends there. The pipe needs it
        // too, since mkfifo fails when the path already exists.
        assets.Remove(clip);
        if (harm == ::Harm::Empty) {
            std::ofstream(assets.FullPath(clip)).close();
        } else if (harm == ::Harm::Pipe) {
            // Opening a pipe for reading waits for a writer by default, so a plain open of this
            // one would hang instead of failing.
            ASSERT_EQ(::mkfifo(assets.FullPath(clip).c_str(), 0600), 0);
        }
    }
    // Sends the enter event only and leaves the clock alone; a caller that needs the pointer to
    // stay a while must call Advance afterwards.
    void Rest(QWidget* element)
    {
        QEnterEvent enter(QPointF(5, 5), element->mapTo(element->window(), QPointF(5, 5)),
                          element->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(element, &enter);
    }
    void Key(int key)
    {
        // Before anything has the focus, the key goes to the main window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainForm;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        dispatcher.RunPending();
    }
};

struct Case {
    const char* name;
    std::string clip;
    Harm harm;
    // Up to the step that plays the clip; then what the child does next, and where it leads.
    std::function<void(DamagedVoice&)> reach;
    std::function<void(DamagedVoice&)> next;
    // A callable, because the cases are built before any test body runs; the form pointer is read
    // only when the test asks for it.
    std::function<QWidget*()> then;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedClips : public DamagedVoice, public ::testing::WithParamInterface<Case> {};

TEST_P(DamagedClips, GiveTheirBoxAtTheStepThatPlaysThemAndTheGameGoesOn)
{
    const Case& c = GetParam();
    const std::string clip = "sound/voice/" + c.clip + ".ogg";
    Harm(clip, c.harm);
    StartProgram({.readAloud = true});
    c.reach(*this);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].text.find(clip), std::string::npos) << errors.shown[0].text;
    EXPECT_FALSE(audio.MusicDucked()) << "the music stayed lowered";
    c.next(*this);
    EXPECT_EQ(TopScreen(), c.then());
    EXPECT_EQ(errors.shown.size(), 1u);
}

const auto ToStart = [](DamagedVoice& t) { t.Click(MenuForm->Image1); };
const auto ToGame = [](DamagedVoice& t) { t.Click(StartGameForm->Image1); };
const auto Game = [] { return static_cast<QWidget*>(GameForm); };

INSTANTIATE_TEST_SUITE_P(
    Steps, DamagedClips,
    ::testing::Values(
        Case{"InstructionsMissing", "start", Harm::Missing, ToStart, ToGame, Game},
        Case{"InstructionsEmpty", "start", Harm::Empty, ToStart, ToGame, Game},
        Case{"InstructionsAPipe", "start", Harm::Pipe, ToStart, ToGame, Game},
        Case{"CaptionAfterTheApplauseEmpty", "chapter-2", Harm::Empty,
             [](DamagedVoice& t) {
                 t.EnterGame();
                 t.AnswerRight();
                 // The clip is due only after the applause for the first chapter's answer, so the
                 // clock must move before the error is looked for.
                 t.Advance(2.0);
             },
             [](DamagedVoice& t) { t.AnswerRight(); }, Game},
        Case{"LostMessageAfterTheHorrorMissing", "end-timeout", Harm::Missing,
             [](DamagedVoice& t) {
                 t.EnterGame();
                 t.Advance(DamagedVoice::TimeOutSeconds + 4.0);
             },
             [](DamagedVoice& t) { t.Click(EndGameForm->Image1); },
             [] { return static_cast<QWidget*>(StartGameForm); }},
        Case{"PageAPipe", "page-3", Harm::Pipe,
             [](DamagedVoice& t) {
                 t.Click(MenuForm->Image2);
                 // Images count from zero, so index 2 belongs to page-3, as index 4 does to
                 // topic-5 below.
                 t.Click(EncyMenuForm->Images[2]);
             },
             [](DamagedVoice& t) { t.Click(EncyDetailForm->Image1); },
             [] { return static_cast<QWidget*>(EncyMenuForm); }},
        Case{"TopicEmpty", "topic-5", Harm::Empty,
             [](DamagedVoice& t) {
                 t.Click(MenuForm->Image2);
                 t.Rest(EncyMenuForm->Images[4]);
                 t.Advance(0.6);
             },
             [](DamagedVoice& t) { t.Click(EncyMenuForm->Images[4]); },
             [] { return static_cast<QWidget*>(EncyDetailForm); }},
        Case{"ButtonNameMissing", "button-menu-journey", Harm::Missing, [](DamagedVoice& t) { t.Key(Qt::Key_Tab); },
             [](DamagedVoice& t) { t.Key(Qt::Key_Space); }, [] { return static_cast<QWidget*>(StartGameForm); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedVoice, AClipIsNeverOpenedWithTheSwitchOff)
{
    // A pipe is the harshest choice here, as even an attempt to open it could stall the test.
    Harm("sound/voice/start.ogg", ::Harm::Pipe);
    StartProgram();
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(TopScreen(), GameForm);
}

} // namespace
