/*
 * Sets up a screen that is one picture with an invisible button over it, and gives that picture
 * the title, description and text of the topic shown. ShowsTopic changes the texts alone;
 * TEncyMenuForm loads the matching picture into BGImage just before calling it.
 */
#include "encyclopedia/EncyDetailUnit.h"

#include "audio/Voice.h"
#include "screens/ReadAloud.h"
#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "texts/QtText.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"

TEncyDetailForm::TEncyDetailForm(Services& services) : shell(services.shell)
{
    setObjectName(QStringLiteral("EncyDetailForm"));
    SetBounds({0, 0, 1016, 734});
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "ency-detail-background.jpg", false);
    Image1 = AddButton(*Panel1, {904, 616, 73, 73}, nullptr, false);
    Image1->OnClick = [this] { Image1Click(); };
    NameButton(*Image1, "button.back");
    ReadScreenOnClick(*BGImage, shell.Voice());
    tk::SetAccessibleText(*BGImage, QString());
    tk::PressOnKey(*Image1, Qt::Key_Escape);
}

void TEncyDetailForm::Image1Click()
{
    shell.ShowScreen(ScreenId::EncyMenu);
}

void TEncyDetailForm::ShowsTopic(int topic)
{
    // Topic 3 takes its texts from page.3.title, picture.page.3 and page.3.text.
    const std::string page = "page." + std::to_string(topic);
    BGImage->setAccessibleName(QString::fromStdString(SpokenText(page + ".title")));
    BGImage->setAccessibleDescription(QtText("picture." + page));
    tk::SetAccessibleText(*BGImage, QtText(page + ".text").replace('\n', ' '));
    SetScreenTexts(*this, {page}, true);
}
