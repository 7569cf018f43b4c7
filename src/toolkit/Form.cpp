#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Panel.h"

namespace tk {

TForm::TForm(QWidget* parent) : TControl(parent)
{
    hide();
}

void TForm::Show()
{
    const bool wasHidden = isHidden();
    setVisible(true);
    // An error in the show handler is reported from inside the show; the page is still shown
    // and raised.
    if (wasHidden && OnShow)
        Application().Guard(OnShow);
    raise();
}

void TForm::Hide()
{
    hide();
}

void TForm::SetParent(QWidget* host)
{
    if (parentWidget() == host)
        return;
    setParent(host);
    const auto* control = dynamic_cast<const TControl*>(host);
    SetBounds(TPanel::InnerRect(control ? control->Bounds().size() : host->size()));
    FollowScale();
}

} // namespace tk
