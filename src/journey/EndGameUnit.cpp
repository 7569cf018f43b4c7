/*
 * Presents the end of a journey afresh each time the form is shown. Outcome must be set
 * beforehand, and ElapsedSeconds too for a win: FormShow picks the picture, caption and sound from
 * them, then hands the message to the voice. A lost journey and one out of time share their
 * picture and sound and differ in the message. Both buttons hide the form before asking the shell
 * for the next screen.
 */
#include "journey/EndGameUnit.h"

#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "audio/MediaPlayer.h"
#include "audio/PlayEffect.h"
#include "audio/Voice.h"
#include "texts/QtText.h"
#include "texts/Spoken.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

QString TimeText(std::int32_t elapsedSeconds)
{
    // 125 seconds leave 5 after 2 whole minutes and give 2:05; 600 give 10:00.
    const int seconds = elapsedSeconds % 60;
    return QString::number(elapsedSeconds / 60) + ":" + (seconds < 10 ? "0" : "") + QString::number(seconds);
}

TEndGameForm::TEndGameForm(Services& services)
    : MediaPlayer1(std::make_unique<TMediaPlayer>(services.audio, services.dispatcher)), shell(services.shell)
{
    setObjectName(QStringLiteral("EndGameForm"));
    SetBounds({0, 0, 1016, 734});
    OnShow = [this] { FormShow(); };
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "end-background.jpg", true);
    Image1 = AddButton(*Panel1, {176, 544, 150, 150}, "end-again-button.png", false);
    Image1->OnClick = [this] { Image1Click(); };
    NameButton(*Image1, "button.end.again");
    tk::PressOnKey(*Image1, Qt::Key_Return);
    Image2 = AddButton(*Panel1, {696, 544, 150, 150}, "end-menu-button.png", false);
    Image2->OnClick = [this] { Image2Click(); };
    NameButton(*Image2, "button.end.menu");
    tk::PressOnKey(*Image2, Qt::Key_Escape);
    Label1 = new tk::TLabel(Panel1, 48, 40, tk::HeavyFont(37), Qt::black);
    Label1->SetCaption(QtText("end.heading"));
    Label2 = new tk::TLabel(Panel1, 48, 88, tk::HeavyFont(37), Qt::black);
    // A placeholder: FormShow sets the real message for each outcome.
    Label2->SetCaption(QStringLiteral("Label2"));
    ReadScreenOnClick(*Label2, shell.Voice());
}

// Defined here, where TMediaPlayer is a complete type, as destroying the unique_ptr to it
// requires.
TEndGameForm::~TEndGameForm() = default;

void TEndGameForm::FormShow()
{
    switch (Outcome) {
    case joLost:
        endPictures.Load(*BGImage, "image/hra/end-ko.jpg");
        Label2->SetCaption(QtText("end.lost"));
        PlayEndSound("sound/horror.wav");
        break;
    case joWon:
        endPictures.Load(*BGImage, "image/hra/end-ok.jpg");
        Label2->SetCaption(QtText("end.won") + TimeText(ElapsedSeconds));
        PlayEndSound("sound/fanfare.wav");
        break;
    case joTimeOut:
        endPictures.Load(*BGImage, "image/hra/end-ko.jpg");
        Label2->SetCaption(QtText("end.timeout"));
        PlayEndSound("sound/horror.wav");
        break;
    }
    BGImage->setAccessibleName(QtText(Outcome == joWon ? "picture.end-ok" : "picture.end-ko"));
    // The message, once the end sound has ended.
    const std::vector<std::string> message =
        Outcome == joWon ? WonMessageClips(ElapsedSeconds)
                         : std::vector<std::string>{Outcome == joLost ? "end.lost" : "end.timeout"};
    SetScreenTexts(*this, message);
    // This has to come after the switch: the end sound is started there, and the voice works out
    // its wait from the time MediaPlayer1 has left at this moment.
    shell.Voice().Read(message, MediaPlayer1.get());
}

void TEndGameForm::PlayEndSound(const char* file)
{
    if (!shell.SoundsOn())
        return;
    // An answer sound still playing is cut off before the end sound starts.
    shell.CutAnswerSound();
    // The flag can be a plain true, as SoundsOn has been checked above.
    PlayEffect(*MediaPlayer1, file, true);
}

void TEndGameForm::Image1Click()
{
    Hide();
    shell.ShowScreen(ScreenId::StartGame);
}

void TEndGameForm::Image2Click()
{
    Hide();
    shell.ShowScreen(ScreenId::Menu);
}
