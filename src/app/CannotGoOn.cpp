/*
 * Gathers fatal Qt messages, fatal GLib messages and unhandled exceptions into one way out,
 * EndWith, which prints the reason and leaves the process. One function hooks a handler into Qt,
 * GLib and the C++ runtime; milder messages go on to Qt's earlier handler or GLib's default one.
 * The check of the limits calls EndWith directly and does not depend on those hooks.
 */
#include "app/CannotGoOn.h"

#include <QString>
#include <QtGlobal>

#include <glib.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// The first thread to get here ends the process; any other waits for that.
[[noreturn]] void EndWith(const std::string& reason)
{
    static std::atomic_flag ending;
    if (!ending.test_and_set()) {
        std::fprintf(stderr, "lagunov: cannot go on: %s\n", reason.c_str());
        std::fflush(stderr);
        // _Exit runs no atexit handlers or static destructors, which could hang while other
        // threads still run.
        std::_Exit(1);
    }
    for (;;)
        ::pause();
}

QtMessageHandler passOn = nullptr;

void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A pool thread Qt could not start never runs the work handed to it, and whoever waits for
    // that work would wait for ever.
    if (type == QtFatalMsg || text.startsWith(QLatin1String("QThread::start: Thread creation error")))
        EndWith(text.toStdString());
    passOn(type, context, text);
}

void GLibMessage(const gchar* domain, GLogLevelFlags level, const gchar* text, gpointer)
{
    // The level is a set of bits, so a message that carries the fatal flag ends the program
    // whatever its level.
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_FLAG_FATAL))
        EndWith(text ? text : "GLib failed");
    g_log_default_handler(domain, level, text, nullptr);
}

[[noreturn]] void Terminate()
{
    try {
        // Terminate can also be reached with no exception in flight; the pointer is then null and
        // the general line below is used.
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        EndWith(std::string("an error nothing handles: ") + error.what());
    } catch (...) {
    }
    EndWith("an error nothing handles");
}

} // namespace

void EndWhenLimitsLeaveTooLittleForTheDisplay()
{
    constexpr rlim_t LeastOpenFiles = 16;
    constexpr rlim_t LeastAddressSpaceKiB = 128 * 1024;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < LeastOpenFiles)
        EndWith("ulimit -n allows " + std::to_string(limit.rlim_cur) + " open files, and the display needs " +
                std::to_string(LeastOpenFiles) + " at least");
    // The limit is in bytes but ulimit -v counts KiB: 104857600 bytes are 102400 KiB, below the
    // 131072 needed.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur / 1024 < LeastAddressSpaceKiB)
        EndWith("ulimit -v allows " + std::to_string(limit.rlim_cur / 1024) + " KiB, and the display needs " +
                std::to_string(LeastAddressSpaceKiB) + " at least");
}

void EndWithOneLineWhenNothingCanGoOn()
{
    std::set_terminate(Terminate);
    g_log_set_default_handler(GLibMessage, nullptr);
    passOn = qInstallMessageHandler(QtMessage);
}
