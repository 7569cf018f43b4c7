#include "app/Program.h"

#include "app/CreditUnit.h"
#include "app/FirstFrame.h"
#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/Windows.h"
#include "screens/Services.h"
#include "audio/AudioBackend.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Application.h"
#include "toolkit/Style.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

TStartGameForm* StartGameForm = nullptr;
TGameForm* GameForm = nullptr;
TEndGameForm* EndGameForm = nullptr;
TEncyMenuForm* EncyMenuForm = nullptr;
TEncyDetailForm* EncyDetailForm = nullptr;

namespace {

// The global is set before the creation handler runs, which may refer to it. An error in the
// handler is reported and skips the rest of it; start-up goes on.
template <class Form, class... Args>
std::unique_ptr<Form> CreateForm(Form*& global, Args&... args)
{
    auto form = std::make_unique<Form>(args...);
    global = form.get();
    if constexpr (requires { form->FormCreate(); })
        tk::Application().Guard([&] { form->FormCreate(); });
    return form;
}

} // namespace

Program::Program(Services& services, const StartOptions& options)
    : options(options), audio(services.audio)
{
    // Qt's own pool scales, converts and paints large pictures in parts, with a thread per core
    // by default, each with its own wakeup descriptor: held to four, the open files and the
    // address space the program needs are the same on any computer.
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), 4));
    tk::Application().Title = "Lagunov";
    tk::InstallAccessibility();
    tk::InstallStyle();
    mainForm = CreateForm(MainForm, services, options);
    menuForm = CreateForm(MenuForm);
    startGameForm = CreateForm(StartGameForm, services);
    gameForm = CreateForm(GameForm, services, decoders);
    endGameForm = CreateForm(EndGameForm, services);
    encyMenuForm = CreateForm(EncyMenuForm, services);
    encyDetailForm = CreateForm(EncyDetailForm, services);
    creditForm = CreateForm(CreditForm);
    gameForm->EndScreen = endGameForm.get();
    encyMenuForm->PageScreen = encyDetailForm.get();
}

Program::~Program()
{
    // Screens first: they may be children of the main window's host panel by now. The decoding
    // threads stop after them, as the last member to go.
    creditForm.reset();
    encyDetailForm.reset();
    encyMenuForm.reset();
    endGameForm.reset();
    gameForm.reset();
    startGameForm.reset();
    menuForm.reset();
    mainForm.reset();
    CreditForm = nullptr;
    EncyDetailForm = nullptr;
    EncyMenuForm = nullptr;
    EndGameForm = nullptr;
    GameForm = nullptr;
    StartGameForm = nullptr;
    MenuForm = nullptr;
    MainForm = nullptr;
}

void Program::ShowMainWindow()
{
    // The sound device opens once the first frame is up (the music waits for it meanwhile), and
    // the window gets its icon.
    new FirstFrameWatch(*mainForm, [this] {
        audio.FirstFrameShown();
        mainForm->ShowWindowIcon();
    });
    mainForm->PlaceOnDesktop();
    if (options.fullScreen)
        mainForm->SetFullScreen(true);
    else
        mainForm->show();
}

bool Program::FitsOnDesktop() const
{
    return mainForm->FitsOnDesktop();
}
