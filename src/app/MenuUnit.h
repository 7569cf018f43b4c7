#pragma once

#include "toolkit/Form.h"

namespace tk {
class TImage;
class TPanel;
} // namespace tk

// The main menu: the title artwork with the journey and encyclopedia buttons.
class TMenuForm : public tk::TForm {
    Q_OBJECT
public:
    TMenuForm();

    void FormCreate();
    void Image1Click();
    void Image2Click();

    tk::TPanel* Panel1;
    tk::TImage* BgImage;
    tk::TImage* Image1;
    tk::TImage* Image2;
};

extern TMenuForm* MenuForm;
