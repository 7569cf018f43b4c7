#pragma once

#include "toolkit/Form.h"

namespace tk {
class TImage;
class TPanel;
} // namespace tk

// One encyclopedia page, all of it a picture, with a hot spot over its painted back button.
class TEncyDetailForm : public tk::TForm {
    Q_OBJECT
public:
    TEncyDetailForm();

    void Image1Click();

    tk::TPanel* Panel1;
    tk::TImage* BGImage;
    tk::TImage* Image1;
};

extern TEncyDetailForm* EncyDetailForm;
