#pragma once

#include "toolkit/Form.h"

#include <array>

struct Services;
class Shell;
class TEncyDetailForm;
namespace tk {
class TImage;
class TPanel;
} // namespace tk

// The encyclopedia's topics: one picture with ten topic buttons and a back button painted in,
// and an invisible hot spot over each.
class TEncyMenuForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TEncyMenuForm(Services& services);

    // Shared by the ten topic hot spots.
    void Image1Click(const tk::TImage* Sender);
    void Image11Click();

    tk::TPanel* Panel1;
    tk::TImage* BGImage; // the topics' buttons, painted in
    // Image1 ... Image10, the topics in reading order (Maják ... Modrá planeta), then Image11,
    // the back hot spot (ZPĚT).
    std::array<tk::TImage*, 11> Images;
    // Where a topic's page is shown; made after this screen, so the program sets it.
    TEncyDetailForm* PageScreen = nullptr;

private:
    Shell& shell;
};
