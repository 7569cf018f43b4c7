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
    tk::TImage* BgImage; // the title artwork
    tk::TImage* Image1;  // TVÉ PUTOVÁNÍ
    tk::TImage* Image2;  // ENCYKLOPEDIE
};

extern TMenuForm* MenuForm;
