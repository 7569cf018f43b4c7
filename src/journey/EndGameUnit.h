#pragma once

#include "journey/JourneyRules.h"
#include "pictures/RememberedPictures.h"
#include "toolkit/Form.h"

#include <QString>

#include <cstdint>
#include <memory>

struct Services;
class Shell;
class TMediaPlayer;
namespace tk {
class TImage;
class TLabel;
class TPanel;
} // namespace tk

// How a journey ended: its picture, its message and its sound, and the ways on.
class TEndGameForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TEndGameForm(Services& services);
    ~TEndGameForm() override;

    void FormShow();
    void Image1Click();
    void Image2Click();

    TJourneyOutcome Outcome = joLost;
    std::int32_t ElapsedSeconds = 0;

    tk::TPanel* Panel1;
    tk::TImage* BGImage;                        // the won or the gentle picture
    tk::TImage* Image1;                         // HRÁT ZNOVU
    tk::TImage* Image2;                         // MENU
    tk::TLabel* Label1;                         // "Tvé putování"
    tk::TLabel* Label2;                         // the outcome's message
    std::unique_ptr<TMediaPlayer> MediaPlayer1; // the end sounds

private:
    void PlayEndSound(const char* file);

    // The two end pictures, not decoded again while their files stay as they were.
    RememberedPictures endPictures;
    Shell& shell;
};

// m:ss, the minutes without leading zeros.
QString TimeText(std::int32_t elapsedSeconds);
