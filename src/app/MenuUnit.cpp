/*
 * Builds the main menu and turns a press of either button into a ShowScreen call for the journey
 * or the encyclopedia form. The constructor only makes the controls and their handlers; the target
 * forms are looked up through their globals at the click, so they may be created after this one.
 */
#include "app/MenuUnit.h"

#include "app/MainUnit.h"
#include "app/Windows.h"
#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/StartGameUnit.h"
#include "texts/QtText.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"

TMenuForm* MenuForm = nullptr;

TMenuForm::TMenuForm()
{
    setObjectName(QStringLiteral("MenuForm"));
    SetBounds({0, 0, 1016, 734});
    Panel1 = AddScreenPanel(*this);
    BgImage = AddBackground(*Panel1, "menu-background.jpg", true);
    Image1 = AddButton(*Panel1, {186, 530, 150, 150}, "menu-journey-button.png", true);
    Image1->OnClick = [this] { Image1Click(); };
    NameButton(*Image1, "button.menu.journey");
    tk::PressOnKey(*Image1, Qt::Key_Return);
    tk::PressOnKey(*Image1, Qt::Key_1);
    Image2 = AddButton(*Panel1, {690, 530, 150, 150}, "menu-encyclopedia-button.png", true);
    Image2->OnClick = [this] { Image2Click(); };
    NameButton(*Image2, "button.menu.encyclopedia");
    // Enter belongs to the journey, so the encyclopedia needs a key of its own.
    tk::PressOnKey(*Image2, Qt::Key_2);
}

void TMenuForm::FormCreate()
{
    // Goes through the global, which must be set by now; during the constructor it is still null.
    ShowScreen(*MenuForm);
}

void TMenuForm::Image1Click()
{
    ShowScreen(*StartGameForm);
}

void TMenuForm::Image2Click()
{
    ShowScreen(*EncyMenuForm);
}
