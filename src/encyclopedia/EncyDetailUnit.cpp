#include "encyclopedia/EncyDetailUnit.h"

#include "screens/ScreenLayout.h"
#include "screens/Services.h"
#include "screens/Shell.h"
#include "texts/QtText.h"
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
    Image1->setAccessibleName(QtText("button.back"));
    tk::PressOnKey(*Image1, Qt::Key_Escape);
}

void TEncyDetailForm::Image1Click()
{
    shell.ShowScreen(ScreenId::EncyMenu);
}
