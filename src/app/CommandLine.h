#pragma once

#include "app/StartOptions.h"

#include <QString>
#include <QStringList>

// What the command line asks for. The game needs none; the options are for parents, teachers
// and packagers, so the texts are in English like the manual page.
struct CommandLine {
    enum class Action { Start, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Start;
    StartOptions options;
    // The help or version text for stdout, or for Refuse the one line for stderr.
    QString message;

    // 0 for a start, the help and the version; 2 for a command line the game refuses.
    int ExitStatus() const { return action == Action::Refuse ? 2 : 0; }
};

// arguments[0] is the program's name, as in argv. Needs no display and no QCoreApplication.
// A word after a single dash (-mute) is refused as written, with the double-dash option it
// resembles.
CommandLine ReadCommandLine(const QStringList& arguments);

// The text with every control and formatting character written out as an escape (\x1b,
// \u{202e}; a backslash as \\), so a terminal shows an argument instead of obeying it.
QString ShownSafely(const QString& text);

// The one line that refuses a QT_SCALE_FACTOR that is set but not a positive number, or an
// empty string for one Qt can use (or none).
QString ScaleFactorRefusal(const QByteArray& value);
