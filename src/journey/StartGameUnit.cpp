/*
 * Builds the instructions screen in its constructor and leads on from it: the start button or
 * Return shows the game screen, the back button or Escape the menu. The buttons and the text lines
 * sit on one panel, so the panel has to be made before them. Each line is also tied to the shell's
 * voice, to be read aloud on a click.
 */
#include "journey/StartGameUnit.h"

#include "audio/Voice.h"
#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "texts/QtText.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

namespace {

// The instructions' five lines, from the top; their texts are start.1 ... start.5.
constexpr std::array<int, 5> InstructionTops = {392, 416, 440, 480, 504};

} // namespace

TStartGameForm::TStartGameForm(Services& services) : shell(services.shell)
{
    setObjectName(QStringLiteral("StartGameForm"));
    SetBounds({0, 0, 1016, 734});
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "start-background.jpg", true);
    // Centred across the form: 433 + 150 / 2 = 508, half of 1016.
    Image1 = AddButton(*Panel1, {433, 537, 150, 150}, "start-button.png", false);
    Image1->OnClick = [this] { Image1Click(); };
    NameButton(*Image1, "button.start.go");
    tk::PressOnKey(*Image1, Qt::Key_Return);
    Image2 = AddButton(*Panel1, {904, 576, 73, 73}, "start-back-button.png", false);
    Image2->OnClick = [this] { Image2Click(); };
    NameButton(*Image2, "button.back");
    tk::PressOnKey(*Image2, Qt::Key_Escape);
    for (std::size_t i = 0; i < InstructionTops.size(); ++i) {
        Labels[i] = new tk::TLabel(Panel1, 40, InstructionTops[i], tk::HeavyFont(16), Qt::white);
        // The text keys count from 1, so index 0, at height 392, shows start.1.
        Labels[i]->SetCaption(QtText("start." + std::to_string(i + 1)));
        ReadScreenOnClick(*Labels[i], shell.Voice());
    }
    // The five lines are read as one text whenever the screen comes into view.
    SetScreenTexts(*this, {"start"}, true);
}

void TStartGameForm::Image1Click()
{
    shell.ShowScreen(ScreenId::Game);
}

void TStartGameForm::Image2Click()
{
    shell.ShowScreen(ScreenId::Menu);
}
