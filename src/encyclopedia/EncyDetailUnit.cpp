#include "encyclopedia/EncyDetailUnit.h"

#include "app/MainUnit.h"
#include "app/ScreenLayout.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "texts/QtText.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"

TEncyDetailForm* EncyDetailForm = nullptr;

TEncyDetailForm::TEncyDetailForm()
{
    setObjectName(QStringLiteral("EncyDetailForm"));
    resize(1016, 734);
    Panel1 = AddScreenPanel(*this);
    BGImage = AddBackground(*Panel1, "ency-detail-background.jpg", false);
    Image1 = AddButton(*Panel1, {904, 616, 73, 73}, nullptr, false);
    Image1->OnClick = [this] { Image1Click(); };
    Image1->setAccessibleName(QtText("button.back"));
    tk::PressOnKey(*Image1, Qt::Key_Escape);
}

void TEncyDetailForm::Image1Click()
{
    ShowScreen(*EncyMenuForm);
}
