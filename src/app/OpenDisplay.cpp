/*
 * Creates the QApplication under a temporary message handler that keeps what Qt says, then puts
 * the previous handler back and replays the kept messages in order. A fatal message meanwhile ends
 * the process from inside the handler, and the kept ones are lost with it.
 */
#include "app/OpenDisplay.h"

#include <QByteArray>
#include <QMessageLogger>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// A Qt message handler is a plain function and can capture nothing, so it reaches OpenDisplay's
// local vector through this pointer, null outside that call.
std::vector<HeldMessage>* held = nullptr;

std::string Described(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return std::string(variable) + " is not set";
    return std::string(variable) + "=" + value.toStdString();
}

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        // The category may be null, which std::string cannot take.
        held->push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt calls abort() when this returns; the program has nothing to clean up yet.
    std::string line = "lagunov: cannot open the display (" + Described("DISPLAY") + ", " +
                       Described("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        line += ", " + Described("QT_QPA_PLATFORM");
    line += "); start the game from a graphical desktop\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Runs no destructors or exit handlers and need not flush stdio, hence the flush before it.
    std::_Exit(1);
}

void PassOn(const HeldMessage& message)
{
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
    switch (message.type) {
    case QtDebugMsg:
        logger.debug("%s", qUtf8Printable(message.text));
        break;
    case QtInfoMsg:
        logger.info("%s", qUtf8Printable(message.text));
        break;
    case QtWarningMsg:
        logger.warning("%s", qUtf8Printable(message.text));
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        logger.critical("%s", qUtf8Printable(message.text));
        break;
    }
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    std::vector<HeldMessage> messages;
    held = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Must come before the replay: PassOn logs through Qt, and HoldOrGiveUp would catch those
    // messages again.
    qInstallMessageHandler(previous);
    held = nullptr;
    for (const HeldMessage& message : messages)
        PassOn(message);
    return application;
}
