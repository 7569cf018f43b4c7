#pragma once

#include "app/StartOptions.h"
#include "pictures/PictureDecoders.h"

#include <memory>

struct Services;
class AudioBackend;
class TMainForm;
class TMenuForm;
class TStartGameForm;
class TGameForm;
class TEndGameForm;
class TEncyMenuForm;
class TEncyDetailForm;
class TCreditForm;

// The program's eight windows, created once in a fixed order, each with its one global
// instance set before its creation handler runs, and destroyed together at the end; and the
// threads that decode their pictures, started before the windows and stopped after them.
class Program {
public:
    explicit Program(Services& services, const StartOptions& options = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window, centred on the desktop or filling the screen as the options say,
    // with the menu screen in it.
    void ShowMainWindow();
    // Whether the main window can fit the screen's usable area at all.
    bool FitsOnDesktop() const;

private:
    // First, so it is made before the windows and goes after them.
    PictureDecoders decoders;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TMenuForm> menuForm;
    std::unique_ptr<TStartGameForm> startGameForm;
    std::unique_ptr<TGameForm> gameForm;
    std::unique_ptr<TEndGameForm> endGameForm;
    std::unique_ptr<TEncyMenuForm> encyMenuForm;
    std::unique_ptr<TEncyDetailForm> encyDetailForm;
    std::unique_ptr<TCreditForm> creditForm;
    StartOptions options;
    AudioBackend& audio;
};
