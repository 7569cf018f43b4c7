#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

const char* const HelpText =
    "Usage: lagunov [OPTION]...\n"
    "A picture game for children, in Czech: a timed picture quiz on a journey through ten\n"
    "chapters, and an encyclopedia of ten picture pages.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  -v, --version     show the version and exit\n"
    "      --fullscreen  start with the game filling the whole screen; F11 switches\n"
    "                    between the screen and a window\n"
    "      --mute        start with the music and the sounds switched off; the menu\n"
    "                    Hra > Hudba and Hra > Zvuky switch them on again\n"
    "\n"
    "Exit status: 0 when the game is closed, 1 when no display can be opened,\n"
    "2 for a wrong command line.\n";

// The option as it was written: QCommandLineParser reports names without their dashes.
QString Written(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLine Refused(const QString& what)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.message = QStringLiteral("lagunov: %1; 'lagunov --help' lists the options").arg(what);
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QString());
    const QCommandLineOption mute(QStringLiteral("mute"), QString());
    parser.addOptions({help, version, fullScreen, mute});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refused(QStringLiteral("unknown option '%1'").arg(Written(unknown.first())));
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return Refused(error);
    }
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.message = QString::fromUtf8(HelpText);
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.message = QStringLiteral("lagunov " LAGUNOV_VERSION "\n");
    }
    line.options.fullScreen = parser.isSet(fullScreen);
    line.options.mute = parser.isSet(mute);
    return line;
}
