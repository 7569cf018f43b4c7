#include "app/CannotGoOn.h"

#include "support/AddressSpace.h"

#include <QThread>

#include <glib.h>

#include <sys/resource.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct Failure {
    const char* name;
    std::function<void()> fail;
    const char* line;
};

// Each in a child process: GLib's own fatal error, Qt's, a thread Qt cannot start (with too
// little address space left for its stack), and an exception that leaves a thread uncaught.
TEST(CannotGoOnDeathTest, EachWayOfFailingEndsWithStatusOneAndOneLine)
{
    const Failure failures[] = {
        {"GLib", [] { g_error("Creating pipes for GWakeup: Too many open files"); },
         "^lagunov: cannot go on: Creating pipes for GWakeup: Too many open files\n$"},
        {"Qt", [] { qFatal("no way on"); }, "^lagunov: cannot go on: no way on\n$"},
        {"thread",
         [] {
             const rlimit limit{rlim_t(AddressSpaceInUse()) + 2 * 1024 * 1024, RLIM_INFINITY};
             setrlimit(RLIMIT_AS, &limit);
             QThread* thread = QThread::create([] {});
             thread->start();
             thread->wait();
         },
         "^lagunov: cannot go on: QThread::start: Thread creation error \\(.+\\)\n$"},
        {"exception", [] { std::thread([] { throw std::runtime_error("gone"); }).join(); },
         "^lagunov: cannot go on: an error nothing handles: gone\n$"},
    };
    for (const Failure& failure : failures) {
        EXPECT_EXIT(
            {
                EndWithOneLineWhenNothingCanGoOn();
                failure.fail();
            },
            ::testing::ExitedWithCode(1), failure.line)
            << failure.name;
    }
}

} // namespace
