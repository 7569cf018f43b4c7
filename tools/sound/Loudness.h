// EBU R128 loudness by libebur128, of sound as a stereo output plays it: a mono signal
// goes to both speakers, so it counts twice (libebur128's dual mono).
#pragma once

#include "Dsp.h"

#include <ebur128.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace synth {

struct Loudness {
    double integrated = -HUGE_VAL;   // LUFS, gated
    double momentaryMax = -HUGE_VAL; // LUFS, 400 ms windows
    double shortTermMax = -HUGE_VAL; // LUFS, 3 s windows
    double shortTermMin = HUGE_VAL;  // LUFS, 3 s windows that lie wholly inside the sound
    double peak = 0.0;               // sample peak, full scale 1.0
    double truePeak = 0.0;           // between the samples too, as a converter rebuilds them
};

namespace detail {

struct MeterCloser {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using Meter = std::unique_ptr<ebur128_state, MeterCloser>;

inline Meter OpenMeter(std::size_t channels, int mode)
{
    if (channels == 0 || channels > 2)
        throw std::invalid_argument("loudness: one or two channels expected");
    Meter m(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(SampleRate), mode));
    if (!m)
        throw std::runtime_error("loudness: libebur128 could not start");
    if (channels == 1)
        ebur128_set_channel(m.get(), 0, EBUR128_DUAL_MONO);
    return m;
}

// Hands `channels` scaled by `gain` to `meters` in blocks of 100 ms, the meters' own hop,
// once, or with `loop` twice; after each block of the last turn calls `after(end)` with the
// frame where the block ends. Meters in `firstTurnToo` see the first turn as well.
inline void Feed(const std::vector<const Signal*>& channels, double gain, bool loop,
                 const std::vector<ebur128_state*>& meters, const std::vector<ebur128_state*>& firstTurnToo,
                 const std::function<void(std::size_t)>& after)
{
    const std::size_t count = channels.size();
    const std::size_t frames = channels[0]->size();
    constexpr std::size_t step = 4410;
    std::vector<double> block;
    for (int turn = loop ? 0 : 1; turn < 2; ++turn) {
        for (std::size_t from = 0; from < frames; from += step) {
            const std::size_t n = std::min(step, frames - from);
            block.assign(n * count, 0.0);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t c = 0; c < count; ++c)
                    block[i * count + c] = gain * (*channels[c])[from + i];
            for (ebur128_state* m : firstTurnToo)
                ebur128_add_frames_double(m, block.data(), n);
            if (turn == 0)
                continue;
            for (ebur128_state* m : meters)
                ebur128_add_frames_double(m, block.data(), n);
            after(from + n);
        }
    }
}

} // namespace detail

// Measures `channels` (one or two, equally long) scaled by `gain`. With `loop` the sound is
// one turn of a loop: it is played through once first, so the windows that reach back over
// the start see the end of the turn before, and integrated loudness covers one turn.
inline Loudness Measure(const std::vector<const Signal*>& channels, double gain = 1.0, bool loop = false)
{
    // The gated measure and the peaks see one turn; the sliding windows may see two.
    const detail::Meter whole = detail::OpenMeter(channels.size(), EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK | EBUR128_MODE_TRUE_PEAK);
    const detail::Meter windows = detail::OpenMeter(channels.size(), EBUR128_MODE_S);
    Loudness out;
    detail::Feed(channels, gain, loop, {whole.get()}, {windows.get()}, [&](std::size_t end) {
        double m = 0.0;
        double s = 0.0;
        ebur128_loudness_momentary(windows.get(), &m);
        ebur128_loudness_shortterm(windows.get(), &s);
        out.momentaryMax = std::max(out.momentaryMax, m);
        out.shortTermMax = std::max(out.shortTermMax, s);
        if (loop || static_cast<double>(end) >= 3.0 * SampleRate)
            out.shortTermMin = std::min(out.shortTermMin, s);
    });
    ebur128_loudness_global(whole.get(), &out.integrated);
    for (unsigned c = 0; c < channels.size(); ++c) {
        double p = 0.0;
        ebur128_sample_peak(whole.get(), c, &p);
        out.peak = std::max(out.peak, p);
        ebur128_true_peak(whole.get(), c, &p);
        out.truePeak = std::max(out.truePeak, p);
    }
    return out;
}

// The short-term loudness (3 s windows) of `channels` at every 100 ms, each value for the
// window that ends there. With `loop` the windows at the start reach back over the seam
// into the end of the turn.
inline std::vector<double> ShortTermCurve(const std::vector<const Signal*>& channels, bool loop)
{
    const detail::Meter windows = detail::OpenMeter(channels.size(), EBUR128_MODE_S);
    std::vector<double> curve;
    detail::Feed(channels, 1.0, loop, {}, {windows.get()}, [&](std::size_t) {
        double s = -HUGE_VAL;
        ebur128_loudness_shortterm(windows.get(), &s);
        curve.push_back(s);
    });
    return curve;
}

} // namespace synth
