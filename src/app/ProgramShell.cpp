/*
 * Answers the shell's calls by forwarding them to the forms' globals, looked up afresh at each
 * call and dereferenced without a check, so the forms a call needs must exist by then.
 */
#include "app/ProgramShell.h"

#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/Windows.h"
#include "audio/MediaPlayer.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"

namespace {

tk::TForm& Form(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Menu:
        return *MenuForm;
    case ScreenId::StartGame:
        return *StartGameForm;
    case ScreenId::Game:
        return *GameForm;
    case ScreenId::EndGame:
        return *EndGameForm;
    case ScreenId::EncyMenu:
        return *EncyMenuForm;
    // Leaves the switch for the return below, which gives the function a value on every path.
    case ScreenId::EncyDetail:
        break;
    }
    return *EncyDetailForm;
}

} // namespace

void ProgramShell::ShowScreen(ScreenId screen)
{
    ::ShowScreen(Form(screen));
}

bool ProgramShell::SoundsOn() const
{
    return MainForm->SoundsOn();
}

void ProgramShell::CutAnswerSound()
{
    // Stop throws when no sound is open, hence the question first.
    if (GameForm->MediaPlayer2->HasSoundOpen())
        GameForm->MediaPlayer2->Stop();
}

TVoice& ProgramShell::Voice()
{
    return *MainForm->Voice;
}
