#pragma once

#include "audio/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

// What the mixer sends to the device, as mean squares over short stretches of time. It listens
// once the mixer is open: the hook is handed to SDL's audio thread under the mixer's lock, which
// only an open mixer has, and the device's thread may still be opening it.
class MixTap {
public:
    explicit MixTap(SdlAudioBackend& backend)
    {
        backend.Driver();
        start = std::chrono::steady_clock::now();
        Mix_SetPostMix(Listen, this);
    }
    ~MixTap() { Mix_SetPostMix(nullptr, nullptr); }
    // Mean square of the samples mixed between the two times after the start.
    double Power(std::chrono::milliseconds from, std::chrono::milliseconds to) const
    {
        std::lock_guard lock(mutex);
        double sum = 0;
        long count = 0;
        for (const auto& block : blocks)
            if (block.at >= from && block.at < to) {
                sum += block.sumOfSquares;
                count += block.samples;
            }
        return count ? sum / double(count) : -1;
    }
    std::chrono::steady_clock::time_point Start() const { return start; }
    int Peak() const
    {
        std::lock_guard lock(mutex);
        return peak;
    }
    // Lengths of the runs of digital silence (every channel exactly zero, two frames or more:
    // a lone zero is a waveform crossing it) between the first and the last frame that is not.
    std::vector<long> SilentRuns() const
    {
        std::lock_guard lock(mutex);
        const long frames = long(samples.size() / 2);
        auto silent = [&](long f) { return samples[std::size_t(2 * f)] == 0 && samples[std::size_t(2 * f + 1)] == 0; };
        long first = 0;
        while (first < frames && silent(first))
            ++first;
        long last = frames - 1;
        while (last > first && silent(last))
            --last;
        std::vector<long> runs;
        long run = 0;
        for (long f = first; f <= last; ++f) {
            if (silent(f)) {
                ++run;
                continue;
            }
            if (run >= 2)
                runs.push_back(run);
            run = 0;
        }
        return runs;
    }
    // Every interleaved stereo sample mixed so far.
    std::vector<Sint16> Samples() const
    {
        std::lock_guard lock(mutex);
        return samples;
    }
    // How many frames were mixed in all, and in how many blocks.
    std::pair<long, long> FramesAndBlocks() const
    {
        std::lock_guard lock(mutex);
        return {long(samples.size() / 2), long(blocks.size())};
    }
    // The longest stretch of near silence between the first and the last sound heard, in ms of
    // mixed output.
    double LongestQuietMs() const
    {
        std::lock_guard lock(mutex);
        auto loud = [](const Block& b) { return b.samples && b.sumOfSquares / b.samples > 1e4; };
        const auto first = std::find_if(blocks.begin(), blocks.end(), loud);
        const auto last = std::find_if(blocks.rbegin(), blocks.rend(), loud).base();
        long quiet = 0;
        long longest = 0;
        for (auto it = first; it < last; ++it) {
            quiet = loud(*it) ? 0 : quiet + it->samples;
            longest = std::max(longest, quiet);
        }
        return longest / 2.0 / 44.1; // interleaved stereo at 44100 Hz
    }

private:
    struct Block {
        std::chrono::milliseconds at;
        double sumOfSquares;
        long samples;
    };
    static void SDLCALL Listen(void* self, Uint8* stream, int bytes)
    {
        auto* tap = static_cast<MixTap*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        const int count = bytes / 2;
        double sum = 0;
        int peak = 0;
        for (int i = 0; i < count; ++i) {
            sum += double(samples[i]) * samples[i];
            peak = std::max(peak, std::abs(int(samples[i])));
        }
        std::lock_guard lock(tap->mutex);
        tap->samples.insert(tap->samples.end(), samples, samples + count);
        tap->peak = std::max(tap->peak, peak);
        const auto at = std::chrono::steady_clock::now() - tap->start;
        tap->blocks.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(at), sum, count});
    }
    mutable std::mutex mutex;
    std::vector<Block> blocks;
    std::vector<Sint16> samples;
    int peak = 0;
    std::chrono::steady_clock::time_point start;
};

// The amplitude of one frequency in the left channel over `frames` frames from `from`; the
// window holds a whole number of its periods, so the tones of a mix are told apart exactly.
inline double Amplitude(const std::vector<Sint16>& samples, long from, long frames, double frequency)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / 44100);
    double s1 = 0;
    double s2 = 0;
    for (long f = from; f < from + frames && 2 * f < long(samples.size()); ++f) {
        const double s = samples[std::size_t(2 * f)] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / double(frames);
}

