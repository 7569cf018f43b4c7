/*
 * Plays whole journeys through the program's real forms, from entering the game to the end screen,
 * and checks captions, pictures, positions and error messages. One half follows the good road:
 * winning, losing and running out of time. The other removes an asset and checks how far the step
 * got before the error: what was done earlier stays, what would have followed is skipped, and the
 * game remains usable. Files are therefore removed before the step that opens them, and the
 * leftover state shows the order of work inside that step.
 */
#include "app/ProgramFixture.h"

#include "app/MenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"
#include "toolkit/Label.h"

namespace {

class JourneyRoad : public ProgramFixture {
protected:
    void AnswerChapter(bool correct) { correct ? AnswerRight() : AnswerWrong(); }
    // A stretched picture may be held as scaled to its element already.
    bool Shows(const tk::TImage* element, const std::string& file) const
    {
        const QImage& held = element->Picture();
        const QImage read = ReadPictureFile(file);
        // Equal sizes are compared pixel for pixel; otherwise the file is scaled to the held size
        // in the same smooth way. The size itself is not judged, only the content.
        return held == (held.size() == read.size() ? read
                                                    : read.scaled(held.size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
    }
};

TEST_F(JourneyRoad, StartShowsChapterOneWithTheFigureAtItsStartAndFaceOne)
{
    EnterGame();
    EXPECT_EQ(GameForm->Label1->Caption(), QString::fromUtf8("4. kapitola, Baloun probouzí ducha"));
    EXPECT_TRUE(Shows(GameForm->ImageA, "image/hra/1A.png"));
    EXPECT_TRUE(Shows(GameForm->ImageB, "image/hra/1B.png"));
    EXPECT_TRUE(Shows(GameForm->ImageC, "image/hra/1C.png"));
    EXPECT_TRUE(Shows(GameForm->HeroImage, "image/hero-right.png"));
    EXPECT_TRUE(Shows(GameForm->ClockImage, "image/hodiny/hodiny-1.png"));
    EXPECT_EQ(GameForm->HeroImage->geometry(), QRect(448, 96, 97, 209));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(JourneyRoad, WonJourneyHandsTheSecondsOfThatMomentToTheEndScreen)
{
    EnterGame();
    for (int chapter = 1; chapter <= 10; ++chapter) {
        // Ten waits of 6.5 s make the 65 seconds expected below, shown as 1:05.
        Advance(6.5);
        // Looked at before the tenth answer, which would end the journey and leave this chapter.
        if (chapter == 10) {
            EXPECT_EQ(GameForm->Label1->Caption(), QString::fromUtf8("50. kapitola, Návrat"));
            EXPECT_TRUE(Shows(GameForm->ImageC, "image/hra/10C.png"));
        }
        AnswerChapter(true);
    }
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_EQ(EndGameForm->Outcome, joWon);
    EXPECT_EQ(EndGameForm->ElapsedSeconds, 65);
    EXPECT_EQ(EndGameForm->Label2->Caption(), QString::fromUtf8("gratuluji, zvládnul jsi to za 1:05"));
    EXPECT_TRUE(Shows(EndGameForm->BGImage, "image/hra/end-ok.jpg"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(JourneyRoad, LostJourneyAndTimeOutShowTheirMessagesOnTheGentlePicture)
{
    EnterGame();
    // The figure starts at path position 6 and each wrong answer takes it one back, so the sixth
    // brings the loss.
    for (int i = 0; i < 6; ++i)
        AnswerChapter(false);
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_EQ(EndGameForm->Outcome, joLost);
    EXPECT_EQ(EndGameForm->Label2->Caption(), QString::fromUtf8("nevadí, zkus to znovu..."));
    EXPECT_TRUE(Shows(EndGameForm->BGImage, "image/hra/end-ko.jpg"));

    // The end screen leads back to the start screen, and the click there begins a new journey with
    // its full time.
    Click(EndGameForm->Image1);
    Click(StartGameForm->Image1);
    Advance(TimeOutSeconds - 1);
    EXPECT_EQ(TopScreen(), GameForm);
    Advance(1);
    EXPECT_EQ(TopScreen(), EndGameForm);
    EXPECT_EQ(EndGameForm->Outcome, joTimeOut);
    EXPECT_EQ(EndGameForm->Label2->Caption(), QString::fromUtf8("tvůj čas vypršel, nevadí, zkus to znovu..."));
    EXPECT_TRUE(errors.shown.empty());
}

TEST(TimeText, MinutesWithoutLeadingZeroAndTwoDigitSeconds)
{
    const std::pair<int, const char*> cases[] = {{0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {75, "1:15"},
                                                 {181, "3:01"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeText(seconds), QString::fromUtf8(text)) << seconds;
}

struct MissingFile {
    const char* name;
    // Relative to the assets. The prefix "image/" also decides which form of message the test
    // expects.
    const char* file;
    // Answers before the check: 'c' correct, 'w' wrong; the failing file is met by the last one.
    const char* answers;
    // Chapter and path position after the failed step; together they show how far it got.
    int chapter;
    int pathPosition;
};

// GoogleTest finds this by argument type and prints the file name for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const MissingFile& m, std::ostream* os)
{
    *os << m.file;
}

// Adds the parameter to the plain fixture, so that TEST_F and TEST_P tests can share JourneyRoad's
// helpers.
class MissingJourneyFile : public JourneyRoad, public ::testing::WithParamInterface<MissingFile> {};

TEST_P(MissingJourneyFile, StopsAtTheStepThatOpensItWithTheFullPathAndStaysUsable)
{
    const MissingFile& m = GetParam();
    // Removed before the game is entered, because the cases without answers fail during the start
    // itself.
    assets.Remove(m.file);
    EnterGame();
    for (const char* a = m.answers; *a; ++a)
        AnswerChapter(*a == 'c');
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");
    // True when the name begins with "image/". Pictures must give the exact text with the full
    // path; for sounds it is enough that the message contains the file name.
    if (std::string(m.file).rfind("image/", 0) == 0)
        EXPECT_EQ(errors.shown[0].text,
                  "Cannot open file \"" + assets.FullPath(m.file) + "\". No such file or directory.");
    else
        EXPECT_NE(errors.shown[0].text.find(m.file), std::string::npos) << errors.shown[0].text;
    EXPECT_EQ(GameForm->State().Chapter, m.chapter);
    EXPECT_EQ(GameForm->State().PathPosition, m.pathPosition);
    EXPECT_EQ(TopScreen(), GameForm);
}

// The expected states give away the order of a step. After a correct answer the position is 7
// while a missing applause still finds chapter 1, so the figure moves and the sound plays before
// the chapter changes; a missing 2B.png is met only in chapter 2. After a wrong answer the
// position is already 5 when the picture or the sound fails.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingJourneyFile,
    ::testing::Values(MissingFile{"FirstAnswerPicture", "image/hra/1A.png", "", 1, 6},
                      MissingFile{"NextChapterPicture", "image/hra/2B.png", "c", 2, 7},
                      MissingFile{"FigureTurningLeft", "image/hero-left.png", "w", 1, 5},
                      MissingFile{"FirstClockFace", "image/hodiny/hodiny-1.png", "", 1, 6},
                      MissingFile{"ApplauseSound", "sound/applause.wav", "c", 1, 7},
                      MissingFile{"CartoonSound", "sound/cartoon.wav", "w", 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyRoad, MissingFirstPictureLeavesTheOthersBuiltInAndTheFigureUnmoved)
{
    assets.Remove("image/hra/1A.png");
    // Taken before the start, which would otherwise move the figure to its first place.
    const QPoint design = GameForm->HeroImage->pos();
    EnterGame();
    MainForm->Panel->grab();
    // The error at picture A ends the loading, so A and B keep their built-in pictures and the
    // figure is not placed. The caption and the running timer show that these do not depend on the
    // pictures.
    EXPECT_EQ(GameForm->ImageA->Picture(), BuiltinPicture("game-answer-a.png"));
    EXPECT_EQ(GameForm->ImageB->Picture(), BuiltinPicture("game-answer-b.png"));
    EXPECT_EQ(GameForm->HeroImage->pos(), design);
    EXPECT_EQ(GameForm->Label1->Caption(), QString::fromUtf8("4. kapitola, Baloun probouzí ducha"));
    EXPECT_TRUE(GameForm->State().Timer.Enabled());
}

TEST_F(JourneyRoad, MissingNextChapterPictureKeepsTheEarlierOnesNotYetReloaded)
{
    assets.Remove("image/hra/2B.png");
    EnterGame();
    AnswerChapter(true);
    EXPECT_EQ(GameForm->Label1->Caption(), QString::fromUtf8("8. kapitola, Klíč na začátku cesty"));
    // Pictures load in the order A, B, C: A is already from chapter 2, while B failed and C was
    // not reached, so both still show chapter 1.
    EXPECT_TRUE(Shows(GameForm->ImageA, "image/hra/2A.png"));
    EXPECT_TRUE(Shows(GameForm->ImageB, "image/hra/1B.png"));
    EXPECT_TRUE(Shows(GameForm->ImageC, "image/hra/1C.png"));
}

TEST_F(JourneyRoad, MissingFigureFileMovesTheFigureButKeepsItsPictureAndSkipsTheSound)
{
    assets.Remove("image/hero-left.png");
    EnterGame();
    AnswerChapter(false);
    // The move comes before the picture is read, so the figure stands at its new place still
    // facing right, and the cartoon sound after it is not reached.
    EXPECT_EQ(GameForm->HeroImage->pos(), QPoint(352, 40));
    EXPECT_TRUE(Shows(GameForm->HeroImage, "image/hero-right.png"));
    EXPECT_TRUE(audio.Of("sound/cartoon.wav").empty());
}

TEST_F(JourneyRoad, MissingEndPictureStillShowsTheEndScreenWithTheEarlierMessage)
{
    EnterGame();
    for (int i = 0; i < 6; ++i)
        AnswerChapter(false);
    // The message of the lost game; it must survive the win below, whose picture fails before the
    // text is changed.
    const QString earlier = EndGameForm->Label2->Caption();
    Click(EndGameForm->Image1);
    Click(StartGameForm->Image1);
    // Removed during the second game, since this picture is read only on a win.
    assets.Remove("image/hra/end-ok.jpg");
    for (int i = 0; i < 10; ++i)
        AnswerChapter(true);
    EXPECT_EQ(TopScreen(), EndGameForm);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(EndGameForm->Label2->Caption(), earlier);
    // The fanfare comes after the picture and is skipped with it, though the end screen is still
    // brought to the front.
    EXPECT_TRUE(audio.Of("sound/fanfare.wav").empty());
}

} // namespace
