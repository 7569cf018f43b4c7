/*
 * Turns the argument list into a CommandLine value and prints nothing itself. ReadCommandLine
 * looks for single-dash words first, then lets QCommandLineParser read the list, then turns away
 * positional arguments. The first trouble found goes through Refused, which builds the whole line
 * for stderr; only a list that passes all three steps gets its options filled in.
 * ScaleFactorRefusal judges an environment value on its own and shares the escaping in
 * ShownSafely.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include <cmath>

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
    "      --read-aloud  start with Hra > Předčítání checked: the game reads its texts\n"
    "                    aloud in Czech, for children who cannot read yet\n"
    "\n"
    "Exit status: 0 when the game is closed, 1 when no display can be opened,\n"
    "2 for a wrong command line or QT_SCALE_FACTOR.\n";

// LongOptions serves only the hint in UnknownWord, and ShortOptions tells SingleDashWord which
// letters may be run together. Both must be kept in step with the options ReadCommandLine gives
// the parser.
const char* const LongOptions[] = {"help", "version", "fullscreen", "mute", "read-aloud"};
const char ShortOptions[] = "hv";

// The option as it was written: QCommandLineParser reports names without their dashes.
QString Written(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLine Refused(const QString& what)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    // Escaped once, after the argument is filled in, so callers pass words raw and must not escape
    // them too.
    line.message = ShownSafely(QStringLiteral("lagunov: %1; 'lagunov --help' lists the options").arg(what));
    return line;
}

// A word after one dash that is not a run of the one-letter options, such as -mute: Qt would
// read it as -m -u -t -e and name only the first letter.
QString SingleDashWord(const QString& argument)
{
    // A lone dash and a single letter such as -x are left to the parser. Of longer words, -hv
    // passes as a run of known letters, while -hx comes back whole.
    if (argument.size() < 3 || argument[0] != QLatin1Char('-') || argument[1] == QLatin1Char('-'))
        return {};
    for (qsizetype i = 1; i < argument.size(); ++i)
        if (!QLatin1String(ShortOptions).contains(argument[i]))
            return argument;
    return {};
}

QString UnknownWord(const QString& word)
{
    // Drops the dash and everything from the first '=': -mute=1 gives mute, so --mute is suggested
    // while the message still shows the word as typed.
    const QString name = word.mid(1).section(QLatin1Char('='), 0, 0);
    for (const char* option : LongOptions)
        if (name == QLatin1String(option))
            return QStringLiteral("unknown option '%1' (did you mean '--%2'?)").arg(word, name);
    return QStringLiteral("unknown option '%1'").arg(word);
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QString());
    const QCommandLineOption mute(QStringLiteral("mute"), QString());
    const QCommandLineOption readAloud(QStringLiteral("read-aloud"), QString());
    parser.addOptions({help, version, fullScreen, mute, readAloud});

    for (const QString& argument : arguments.mid(1)) {
        // What follows -- is positional even with a dash in front, so "-- -mute" is refused
        // further down as an unexpected argument, not as an unknown option.
        if (argument == QLatin1String("--"))
            break;
        if (const QString word = SingleDashWord(argument); !word.isEmpty())
            return Refused(UnknownWord(word));
    }

    // parse reports trouble by its result, where process would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refused(QStringLiteral("unknown option '%1'").arg(Written(unknown.first())));
        // Other errors, such as a value given to a switch (--mute=1), come as a sentence from Qt.
        // It loses its full stop and its capital to fit into the middle of the line Refused
        // builds.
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
    // Help wins when both are asked for, as in -hv. Neither excuses a wrong option beside it,
    // since the checks above have already run.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.message = QString::fromUtf8(HelpText);
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.message = QStringLiteral("lagunov " LAGUNOV_VERSION "\n");
    }
    line.options.fullScreen = parser.isSet(fullScreen);
    line.options.mute = parser.isSet(mute);
    line.options.readAloud = parser.isSet(readAloud);
    return line;
}

QString ShownSafely(const QString& text)
{
    QString shown;
    // Goes by code points, not UTF-16 units, so a character beyond U+FFFF is judged and copied
    // whole.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c == U'\\')
            shown += QStringLiteral("\\\\");
        else if (c == U'\t')
            shown += QStringLiteral("\\t");
        else if (c == U'\n')
            shown += QStringLiteral("\\n");
        else if (c == U'\r')
            shown += QStringLiteral("\\r");
        else if (c < 0x80 && category == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

QString ScaleFactorRefusal(const QByteArray& value)
{
    // Qt reads the factor with this same conversion and ignores an empty one.
    if (value.isEmpty())
        return {};
    bool number = false;
    const double factor = value.toDouble(&number);
    if (number && std::isfinite(factor) && factor > 0)
        return {};
    return ShownSafely(QStringLiteral("lagunov: QT_SCALE_FACTOR=%1 is not a positive number; give one such as 1.5, "
                                      "or unset it")
                           .arg(QString::fromLocal8Bit(value)));
}
