#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// Threads that decode pictures beside the one that waits for them, so a chapter's pictures
// decode at once. They start with this object and are kept until it goes, which waits for them:
// no thread is started while a child waits, and the pictures come from the same few malloc
// arenas each time. They are plain threads, with no event loop of their own to need a file
// descriptor. Where no thread can be started, every job runs on the waiting thread, one after
// another, and a line on stderr says so once.
class PictureDecoders {
public:
    explicit PictureDecoders(int threads = 2);
    ~PictureDecoders();
    PictureDecoders(const PictureDecoders&) = delete;
    PictureDecoders& operator=(const PictureDecoders&) = delete;

    // Runs every job and returns when all are done: the first on the calling thread, the
    // others on the decoding threads, or on the calling thread too once it is done with its
    // own and they are not taken yet. A job must not throw.
    void RunAll(std::span<const std::function<void()>> jobs);

    std::size_t Threads() const { return threads.size(); }

private:
    void Serve();
    // The next job not taken yet, or none.
    std::function<void()> Take();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads; // last, so they start once the rest is built
};
