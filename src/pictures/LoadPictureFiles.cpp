#include "pictures/LoadPictureFiles.h"

#include "pictures/PictureAtScale.h"
#include "toolkit/Image.h"

#include <QThreadPool>

#include <exception>
#include <latch>
#include <vector>

namespace {

struct Reading {
    std::string path;
    double deviceScale = 1.0;
    QImage picture;
    std::exception_ptr error;

    void Run()
    {
        try {
            picture = ReadPictureFileAt(path, deviceScale);
        } catch (...) {
            error = std::current_exception();
        }
    }
};

// Two threads beside the calling one, so a chapter's three pictures decode at once. Kept for the
// whole run: no thread is started while a child waits, and the pictures they decode come from
// the same two malloc arenas each time instead of one more per thread Qt's global pool rotates in.
struct DecodingThreads : QThreadPool {
    DecodingThreads()
    {
        setMaxThreadCount(2);
        setExpiryTimeout(-1);
    }
};

QThreadPool& Decoders()
{
    static DecodingThreads threads;
    return threads;
}

} // namespace

void LoadPictureFiles(std::span<const PictureLoad> loads)
{
    if (loads.empty())
        return;
    std::vector<Reading> readings;
    readings.reserve(loads.size());
    for (const PictureLoad& load : loads)
        readings.push_back({load.path, load.element.DeviceScale(), {}, {}});

    // The first on this thread, the others on the decoding threads.
    std::latch finished(std::ptrdiff_t(readings.size() - 1));
    for (std::size_t i = 1; i < readings.size(); ++i)
        Decoders().start([&finished, &reading = readings[i]] {
            reading.Run();
            finished.count_down();
        });
    readings.front().Run();
    finished.wait();

    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (readings[i].error)
            std::rethrow_exception(readings[i].error);
        loads[i].element.SetPicture(std::move(readings[i].picture), [path = readings[i].path](double deviceScale) {
            return ReadPictureFileAt(path, deviceScale);
        });
    }
}
