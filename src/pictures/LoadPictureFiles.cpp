/*
 * Decodes a batch of picture files as parallel jobs, then hands the results to their elements in
 * order. Each job writes only its own field of a Reading, so the jobs need no lock. Elements are
 * touched only before and after the jobs run, on the calling thread.
 */
#include "pictures/LoadPictureFiles.h"

#include "pictures/LoadPictureFile.h"
#include "pictures/PictureAtScale.h"
#include "pictures/PictureDecoders.h"
#include "toolkit/Image.h"

#include <exception>
#include <functional>
#include <vector>

namespace {

struct Reading {
    QImage once;
    std::exception_ptr error;
    QImage twice;
};

} // namespace

void LoadPictureFiles(PictureDecoders& decoders, std::span<const PictureLoad> loads)
{
    // Sized once and never grown, because the jobs keep references into it.
    std::vector<Reading> readings(loads.size());
    // The 2× files first, as they take longest; the 1× files decide what each load gives.
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (loads[i].element.DeviceScale() > 1.0)
            jobs.push_back([&reading = readings[i], &path = loads[i].path] { reading.twice = ReadTwiceFile(path); });
    for (std::size_t i = 0; i < loads.size(); ++i)
        jobs.push_back([&reading = readings[i], &path = loads[i].path] {
            // The error is kept with its load, so the loop below can raise the first one in load
            // order, whichever job failed first.
            try {
                reading.once = ReadPictureFile(path);
            } catch (...) {
                reading.error = std::current_exception();
            }
        });
    decoders.RunAll(jobs);

    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (readings[i].error)
            std::rethrow_exception(readings[i].error);
        loads[i].element.SetPicture(RenderingAt(std::move(readings[i].once), std::move(readings[i].twice)));
    }
}
