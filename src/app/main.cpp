#include "app/Program.h"
#include "app/Services.h"
#include "audio/SdlAudioBackend.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBoxReport.h"
#include "toolkit/QtClock.h"
#include "toolkit/QtDispatcher.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lagunov"));
    QApplication::setDesktopFileName(QStringLiteral("cz.lagunov.Lagunov"));
    tk::LoadFonts();

    tk::MessageBoxReport errorReport;
    tk::Application().SetErrorReport(&errorReport);
    tk::QtClock clock;
    tk::QtDispatcher dispatcher;
    SdlAudioBackend audio;
    Services services{clock, dispatcher, audio};

    Program program(services);
    program.ShowMainWindow();
    return QApplication::exec();
}
