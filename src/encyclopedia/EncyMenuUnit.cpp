/*
 * Lays eleven hot spots over a painted menu and turns a click or key on one of the first ten into
 * a page on PageScreen. One shared handler finds the topic by comparing the clicked hot spot with
 * the array, loads the picture, sets the texts and then shows the page. PageScreen must be set
 * before a topic is chosen, as the handler dereferences it.
 */
#include "encyclopedia/EncyMenuUnit.h"

#include "encyclopedia/EncyDetailUnit.h"
#include "pictures/LoadPictureFile.h"
#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "texts/QtText.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Panel.h"

#include <string>

namespace {

// Topic 10 starts 8 pixels further left than the rest of its column, over the same button.
constexpr std::array<QRect, 11> HotSpots = {{
    {536, 128, 201, 73},
    {776, 128, 193, 73},
    {536, 224, 201, 73},
    {776, 224, 193, 73},
    {536, 320, 201, 73},
    {776, 320, 193, 73},
    {536, 416, 201, 73},
    {776, 416, 193, 73},
    {536, 512, 201, 73},
    {768, 512, 201, 73},
    {896, 608, 73, 81},
}};

} // namespace

TEncyMenuForm::TEncyMenuForm(Services& services) : shell(services.shell)
{
    setObjectName(QStringLiteral("EncyMenuForm"));
    SetBounds({0, 0, 1016, 734});
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "ency-menu-background.jpg", false);
    for (std::size_t i = 0; i < Images.size(); ++i)
        Images[i] = AddButton(*Panel1, HotSpots[i], nullptr, false);
    for (std::size_t i = 0; i < 10; ++i) {
        Images[i]->OnClick = [this, i] { Image1Click(Images[i]); };
        // Indexes count from 0 and topics from 1: index 9 is topic.10.
        NameButton(*Images[i], "topic." + std::to_string(i + 1));
        ReadOnRest(*Images[i], shell.Voice(), services.clock, {"topic." + std::to_string(i + 1)});
        // Keys 1 to 9, and 0 for the tenth.
        tk::PressOnKey(*Images[i], i < 9 ? Qt::Key_1 + static_cast<int>(i) : Qt::Key_0);
    }
    Images[10]->OnClick = [this] { Image11Click(); };
    NameButton(*Images[10], "button.back");
    tk::PressOnKey(*Images[10], Qt::Key_Escape);
}

void TEncyMenuForm::Image1Click(const tk::TImage* Sender)
{
    for (std::size_t i = 0; i < 10; ++i) {
        if (Sender == Images[i]) {
            // Index 2 loads 3.jpg and is followed by ShowsTopic(3), so the picture and its texts
            // stay together.
            LoadPictureFile(*PageScreen->BGImage, "image/encyklopedie/" + std::to_string(i + 1) + ".jpg");
            PageScreen->ShowsTopic(static_cast<int>(i) + 1);
            break;
        }
    }
    shell.ShowScreen(ScreenId::EncyDetail);
}

void TEncyMenuForm::Image11Click()
{
    shell.ShowScreen(ScreenId::Menu);
}
