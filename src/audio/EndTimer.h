#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Runs work on its own thread at a given time: the end of a play that nobody can hear. The
// thread starts with the first work; should it not start, `noThread` is told why, once, and
// no work ever runs.
class EndTimer {
public:
    using Id = std::uint64_t;
    explicit EndTimer(std::function<void(const std::string& why)> noThread = nullptr);
    ~EndTimer(); // drops whatever has not run yet

    Id After(std::chrono::milliseconds delay, std::function<void()> work);
    // Once this returns, the work will not start (it may be running on the timer's thread).
    void Cancel(Id id);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    const std::function<void(const std::string&)> noThread;
    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<Clock::time_point, std::pair<Id, std::function<void()>>> due;
    Id nextId = 1;
    bool quitting = false;
    bool failed = false;
    std::thread worker;
};
