/*
 * Puts a journey on the screen and passes the player's input to it. Showing the form starts the
 * journey, and the buttons and keys report answers or leaving to it. The other methods each carry
 * out one step in pictures, text or sound, without deciding what comes next. At the end
 * HandOutcome must run before ShowEndScreen, because the end screen reads its Outcome as it is
 * shown.
 */
#include "journey/GameUnit.h"

#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "audio/MediaPlayer.h"
#include "audio/PlayEffect.h"
#include "audio/Voice.h"
#include "journey/EndGameUnit.h"
#include "pictures/LoadPictureFile.h"
#include "pictures/LoadPictureFiles.h"
#include "texts/QtText.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

// The journey is handed this form before its pictures and labels exist. It is started only from
// FormShow, by which time the body below has made them.
TGameForm::TGameForm(Services& services, PictureDecoders& decoders)
    : MediaPlayer1(std::make_unique<TMediaPlayer>(services.audio, services.dispatcher)),
      MediaPlayer2(std::make_unique<TMediaPlayer>(services.audio, services.dispatcher)),
      journey(*this, services.clock),
      shell(services.shell),
      decoders(decoders)
{
    setObjectName(QStringLiteral("GameForm"));
    SetBounds({0, 0, 1024, 734});
    OnShow = [this] { FormShow(); };
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "game-background.jpg", true);
    ClockImage = AddPicture(*Panel1, {896, 48, 105, 137}, "game-clock.png", false);
    // The answers stand 264 pixels apart and are 265 wide, so neighbours share one column: A ends
    // at 112 + 265 = 377, and B starts at 376.
    ImageA = AddButton(*Panel1, {112, 408, 265, 289}, "game-answer-a.png", false);
    ImageA->OnClick = [this] { ImageAClick(); };
    NameButton(*ImageA, "place.1");
    tk::PressOnKey(*ImageA, Qt::Key_1);
    ImageB = AddButton(*Panel1, {376, 408, 265, 289}, "game-answer-b.png", false);
    ImageB->OnClick = [this] { ImageBClick(); };
    NameButton(*ImageB, "place.2");
    tk::PressOnKey(*ImageB, Qt::Key_2);
    ImageC = AddButton(*Panel1, {640, 408, 265, 289}, "game-answer-c.png", false);
    ImageC->OnClick = [this] { ImageCClick(); };
    NameButton(*ImageC, "place.3");
    tk::PressOnKey(*ImageC, Qt::Key_3);
    Image1 = AddButton(*Panel1, {912, 608, 73, 73}, "game-end-button.png", false);
    Image1->OnClick = [this] { Image1Click(); };
    NameButton(*Image1, "button.game.end");
    tk::PressOnKey(*Image1, Qt::Key_Escape);
    Label1 = new tk::TLabel(Panel1, 128, 384, tk::HeavyFont(27), Qt::white);
    // A placeholder until SetCaption gives the chapter's text.
    Label1->SetCaption(QStringLiteral("Label1"));
    ReadScreenOnClick(*Label1, shell.Voice());
    HeroImage = AddPicture(*Panel1, {456, 112, 97, 209}, "game-hero.png", false);
}

// The unique_ptrs need the complete TMediaPlayer to destroy their players, and it is known here.
TGameForm::~TGameForm() = default;

void TGameForm::FormShow()
{
    journey.StartJourney();
}

void TGameForm::ImageAClick()
{
    CheckAnswer(1);
}

void TGameForm::ImageBClick()
{
    CheckAnswer(2);
}

void TGameForm::ImageCClick()
{
    CheckAnswer(3);
}

// Goes through the journey and not straight to ShowMenuScreen, so that the journey learns it is
// being left.
void TGameForm::Image1Click()
{
    journey.Leave();
}

void TGameForm::CheckAnswer(int answer)
{
    journey.CheckAnswer(answer);
}

// The clip is chosen by journey.Chapter and not by the text passed in, so Chapter must already be
// that of the new caption: at 4 the voice reads chapter.4.
void TGameForm::SetCaption(const std::string& text)
{
    Label1->SetCaption(QString::fromStdString(text));
    // Read once the answer sound that comes before the caption has ended.
    const std::vector<std::string> caption{"chapter." + std::to_string(journey.Chapter)};
    SetScreenTexts(*this, caption);
    shell.Voice().Read(caption, MediaPlayer2.get());
}

void TGameForm::ShowChapterPictures(int chapter)
{
    // A, then B, then C, as if one after another; decoded side by side, as the child waits.
    const std::string stem = "image/hra/" + std::to_string(chapter);
    // Chapter 2 loads 2A.png, 2B.png and 2C.png into the three buttons.
    const PictureLoad loads[] = {{*ImageA, stem + "A.png"}, {*ImageB, stem + "B.png"}, {*ImageC, stem + "C.png"}};
    LoadPictureFiles(decoders, loads);
    // Named by place and by what each shows, for screen readers and the voice.
    const std::pair<tk::TImage*, char> answers[] = {{ImageA, 'A'}, {ImageB, 'B'}, {ImageC, 'C'}};
    // For chapter 2 and i = 1 the keys are place.2 and picture.2B. The screen reader gets both
    // texts joined by a colon, the voice the two keys in the same order.
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        const std::string place = "place." + std::to_string(i + 1);
        const std::string picture = "picture." + std::to_string(chapter) + answers[i].second;
        answers[i].first->setAccessibleName(QtText(place) + ": " + QtText(picture));
        SetSpokenName(*answers[i].first, {place, picture});
    }
}

void TGameForm::MoveFigure(int x, int y)
{
    HeroImage->MoveTo(x, y);
}

void TGameForm::TurnFigure(int facing)
{
    // A facing other than 1 or 2 leaves the figure's picture as it is.
    if (facing == 1)
        LoadPictureFile(*HeroImage, "image/hero-right.png");
    else if (facing == 2)
        LoadPictureFile(*HeroImage, "image/hero-left.png");
}

void TGameForm::ShowClockFace(int face)
{
    LoadPictureFile(*ClockImage, "image/hodiny/hodiny-" + std::to_string(face) + ".png");
}

bool TGameForm::SoundsOn()
{
    return shell.SoundsOn();
}

// Applause and cartoon share MediaPlayer2, the player whose end SetCaption has the voice wait for.
// An answer sound started on another player would not hold the caption back.
void TGameForm::PlayApplause()
{
    PlayEffect(*MediaPlayer2, "sound/applause.wav", SoundsOn());
}

void TGameForm::PlayCartoon()
{
    PlayEffect(*MediaPlayer2, "sound/cartoon.wav", SoundsOn());
}

// The tick has MediaPlayer1 to itself, so it neither replaces an answer sound nor delays the
// reading of a caption.
void TGameForm::PlayTick()
{
    PlayEffect(*MediaPlayer1, "sound/household.wav", SoundsOn());
}

void TGameForm::HandOutcome(TJourneyOutcome outcome, int elapsedSeconds)
{
    EndScreen->Outcome = outcome;
    // The end screen reads the time only for a win, so for the other outcomes the old value can
    // stay.
    if (outcome == joWon)
        EndScreen->ElapsedSeconds = elapsedSeconds;
}

void TGameForm::HideGameScreen()
{
    Hide();
}

void TGameForm::ShowEndScreen()
{
    shell.ShowScreen(ScreenId::EndGame);
}

void TGameForm::ShowMenuScreen()
{
    shell.ShowScreen(ScreenId::Menu);
}
