#pragma once

#include "toolkit/Form.h"

struct Services;
class Shell;
namespace tk {
class TImage;
class TPanel;
} // namespace tk

// One encyclopedia page, all of it a picture, with a hot spot over its painted back button.
class TEncyDetailForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TEncyDetailForm(Services& services);

    void Image1Click();
    // The page now shows the topic (1 to 10): what it is named and reads aloud.
    void ShowsTopic(int topic);

    tk::TPanel* Panel1;
    tk::TImage* BGImage; // the topic's page, all of it a picture
    tk::TImage* Image1;  // the hot spot over the painted ZPĚT

private:
    Shell& shell;
};
