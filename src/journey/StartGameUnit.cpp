#include "journey/StartGameUnit.h"

#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/ScreenLayout.h"
#include "journey/GameUnit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

TStartGameForm* StartGameForm = nullptr;

namespace {

struct Line {
    int top;
    const char* text;
};

// Line 3 keeps its two double spaces; line 2 has an en dash, line 4 a hyphen.
constexpr std::array<Line, 5> Instructions = {{
    {392, "Po rozkliknutí se objeví čísla kapitol, čísla kapitol nesmíš přeskakovat! Při kliknutí na kapitolu se ti objeví"},
    {416, "3 obrázky – klikni na ten, který je podle tebe správný. Vybereš-li správný obrázek, posuneš se na své cestě"},
    {440, "dopředu. Označíš-li nesprávný obrázek,  budeš posunut nazpět.  "},
    {480, "Když si nebudeš vědět rady, mrkni do knížky - je to lepší než ztrácet body klikáním na špatný obrázek."},
    {504, "Vítězem se staneš, jestliže do svého cíle doputuješ za 3 minuty."},
}};

} // namespace

TStartGameForm::TStartGameForm()
{
    setObjectName(QStringLiteral("StartGameForm"));
    resize(1016, 734);
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "start-background.jpg", true);
    Image1 = AddButton(*Panel1, {433, 537, 150, 150}, "start-button.png", false);
    Image1->OnClick = [this] { Image1Click(); };
    Image1->setAccessibleName(QStringLiteral("Start"));
    tk::PressOnKey(*Image1, Qt::Key_Return);
    Image2 = AddButton(*Panel1, {904, 576, 73, 73}, "start-back-button.png", false);
    Image2->OnClick = [this] { Image2Click(); };
    Image2->setAccessibleName(QString::fromUtf8("Zpět"));
    tk::PressOnKey(*Image2, Qt::Key_Escape);
    for (std::size_t i = 0; i < Instructions.size(); ++i) {
        Labels[i] = new tk::TLabel(Panel1, 40, Instructions[i].top, tk::HeavyFont(16), Qt::white);
        Labels[i]->SetCaption(QString::fromUtf8(Instructions[i].text));
    }
}

void TStartGameForm::Image1Click()
{
    ShowScreen(*GameForm);
}

void TStartGameForm::Image2Click()
{
    ShowScreen(*MenuForm);
}
