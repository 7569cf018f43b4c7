#pragma once

#include "screens/Shell.h"

// The shell over the program's windows, reached through their global instances: it holds no
// state of its own, so it may be made before the windows are.
class ProgramShell : public Shell {
public:
    void ShowScreen(ScreenId screen) override;
    bool SoundsOn() const override;
    void CutAnswerSound() override;
    TVoice& Voice() override;
};
