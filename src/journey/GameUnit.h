#pragma once

#include "journey/Journey.h"
#include "journey/JourneyScreen.h"
#include "toolkit/Form.h"

#include <memory>

struct Services;
class PictureDecoders;
class Shell;
class TEndGameForm;
class TMediaPlayer;
namespace tk {
class TImage;
class TLabel;
class TPanel;
} // namespace tk

// The board on which a journey is played. It carries out the journey's requests on its
// elements, players and timers.
class TGameForm : public tk::TForm, private JourneyScreen {
    Q_OBJECT
public:
    TGameForm(Services& services, PictureDecoders& decoders);
    ~TGameForm() override;

    void FormShow();
    void ImageAClick();
    void ImageBClick();
    void ImageCClick();
    void Image1Click();
    void CheckAnswer(int answer);

    Journey& State() { return journey; }

    tk::TPanel* Panel1;
    tk::TImage* BGImage;                        // the board with its winding path
    tk::TImage* ClockImage;                     // the hourglass, a face per countdown step
    tk::TImage* ImageA;                         // the left answer picture, answer 1
    tk::TImage* ImageB;                         // the middle answer picture, answer 2
    tk::TImage* ImageC;                         // the right answer picture, answer 3
    tk::TImage* Image1;                         // KONEC HRY
    tk::TLabel* Label1;                         // the chapter's caption
    tk::TImage* HeroImage;                      // the boy on the path
    std::unique_ptr<TMediaPlayer> MediaPlayer1; // the clock's tick
    std::unique_ptr<TMediaPlayer> MediaPlayer2; // the answer sounds
    // Where the outcome of a journey goes; made after this screen, so the program sets it.
    TEndGameForm* EndScreen = nullptr;

private:
    void SetCaption(const std::string& text) override;
    void ShowChapterPictures(int chapter) override;
    void MoveFigure(int x, int y) override;
    void TurnFigure(int facing) override;
    void ShowClockFace(int face) override;
    bool SoundsOn() override;
    void PlayApplause() override;
    void PlayCartoon() override;
    void PlayTick() override;
    void HandOutcome(TJourneyOutcome outcome, int elapsedSeconds) override;
    void HideGameScreen() override;
    void ShowEndScreen() override;
    void ShowMenuScreen() override;

    Journey journey;
    Shell& shell;
    PictureDecoders& decoders;
};
