#pragma once

#include "toolkit/Form.h"

#include <array>

struct Services;
class Shell;
namespace tk {
class TImage;
class TLabel;
class TPanel;
} // namespace tk

// The instructions before every journey, with the start and back buttons.
class TStartGameForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TStartGameForm(Services& services);

    void Image1Click();
    void Image2Click();

    tk::TPanel* Panel1;
    tk::TImage* BGImage;
    tk::TImage* Image1;
    tk::TImage* Image2;
    std::array<tk::TLabel*, 5> Labels;

private:
    Shell& shell;
};
