#include "app/ApplicationIdentity.h"
#include "app/CannotGoOn.h"
#include "app/CommandLine.h"
#include "app/LargeBlocks.h"
#include "app/OpenDisplay.h"
#include "app/Program.h"
#include "app/ProgramShell.h"
#include "screens/Services.h"
#include "audio/SdlAudioBackend.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBoxReport.h"
#include "toolkit/QtClock.h"
#include "toolkit/QtDispatcher.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace {

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    EndWithOneLineWhenNothingCanGoOn();
    GiveLargeBlocksBackToTheSystem();
    ShareArenasBetweenThreads();
    // Read before the display is opened: the help, the version and a refusal need none.
    const CommandLine commandLine = ReadCommandLine(Arguments(argc, argv));
    if (commandLine.action != CommandLine::Action::Start) {
        std::FILE* out = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
        std::fputs(qPrintable(commandLine.message + (commandLine.message.endsWith('\n') ? "" : "\n")), out);
        return commandLine.ExitStatus();
    }
    // Qt would take any number, and a factor of 0, -1 or nan leaves a window nobody sees.
    if (const QString refusal = ScaleFactorRefusal(qgetenv("QT_SCALE_FACTOR")); !refusal.isEmpty()) {
        std::fputs(qPrintable(refusal + '\n'), stderr);
        return 2;
    }

    SetApplicationIdentity();
    EndWhenLimitsLeaveTooLittleForTheDisplay();
    // Declared in the order of need and so ended in the reverse one, each before what it uses:
    // Program first (its windows, then its decoding threads), then the sound device (its sounds
    // closed, its threads stopped), the event queue, the clock and the error report, and last
    // the display with Qt's own threads.
    const std::unique_ptr<QApplication> qtApplication = OpenDisplay(argc, argv);
    tk::LoadFonts();

    tk::MessageBoxReport errorReport;
    tk::Application().SetErrorReport(&errorReport);
    tk::QtClock clock;
    tk::QtDispatcher dispatcher;
    // Opened on a thread of its own once the first frame is up.
    SdlAudioBackend audio(std::chrono::seconds(1));
    ProgramShell shell;
    Services services{clock, dispatcher, audio, shell};

    Program program(services, commandLine.options);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") && !program.FitsOnDesktop()) {
        const QSize area = QGuiApplication::primaryScreen()->availableSize();
        std::fprintf(stderr, "lagunov: QT_SCALE_FACTOR=%s leaves %d x %d pixels of the screen, too few for the game's "
                             "window; give a smaller one\n",
                     qPrintable(ShownSafely(qEnvironmentVariable("QT_SCALE_FACTOR"))), area.width(), area.height());
        return 2;
    }
    program.ShowMainWindow();
    return QApplication::exec();
}
