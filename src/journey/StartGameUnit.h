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
    tk::TImage* BGImage;               // the board with the boy
    tk::TImage* Image1;                // START
    tk::TImage* Image2;                // ZPĚT
    std::array<tk::TLabel*, 5> Labels; // the instructions, line by line

private:
    Shell& shell;
};
