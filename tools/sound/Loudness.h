// EBU R128 loudness by libebur128, of sound as a stereo output plays it: a mono signal
// goes to both speakers, so it counts twice (libebur128's dual mono).
#pragma once

#include "Dsp.h"

#include <ebur128.h>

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

// Measures `channels` (one or two, equally long) scaled by `gain`. With `loop` the sound is
// one turn of a loop: it is played through once first, so the windows that reach back over
// the start see the end of the turn before, and integrated loudness covers one turn.
inline Loudness Measure(const std::vector<const Signal*>& channels, double gain = 1.0, bool loop = false)
{
    if (channels.empty() || channels.size() > 2)
        throw std::invalid_argument("loudness: one or two channels expected");
    const auto count = static_cast<unsigned>(channels.size());
    const auto close = [](ebur128_state* s) { ebur128_destroy(&s); };
    using Meter = std::unique_ptr<ebur128_state, decltype(close)>;
    const auto open = [&](int mode) {
        Meter m(ebur128_init(count, static_cast<unsigned long>(SampleRate), mode), close);
        if (!m)
            throw std::runtime_error("loudness: libebur128 could not start");
        if (count == 1)
            ebur128_set_channel(m.get(), 0, EBUR128_DUAL_MONO);
        return m;
    };
    // The gated measure and the peak see one turn; the sliding windows may see two.
    const Meter whole = open(EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK | EBUR128_MODE_TRUE_PEAK);
    const Meter windows = open(EBUR128_MODE_S);

    const std::size_t frames = channels[0]->size();
    constexpr std::size_t step = 4410; // 100 ms, the meters' own hop
    Loudness out;
    std::vector<double> block;
    for (int turn = loop ? 0 : 1; turn < 2; ++turn) {
        for (std::size_t from = 0; from < frames; from += step) {
            const std::size_t n = std::min(step, frames - from);
            block.assign(n * count, 0.0);
            for (std::size_t i = 0; i < n; ++i)
                for (unsigned c = 0; c < count; ++c)
                    block[i * count + c] = gain * (*channels[c])[from + i];
            ebur128_add_frames_double(windows.get(), block.data(), n);
            if (turn == 0)
                continue;
            ebur128_add_frames_double(whole.get(), block.data(), n);
            double m = 0.0;
            double s = 0.0;
            ebur128_loudness_momentary(windows.get(), &m);
            ebur128_loudness_shortterm(windows.get(), &s);
            out.momentaryMax = std::max(out.momentaryMax, m);
            out.shortTermMax = std::max(out.shortTermMax, s);
            if (loop || static_cast<double>(from + n) >= 3.0 * SampleRate)
                out.shortTermMin = std::min(out.shortTermMin, s);
        }
    }
    ebur128_loudness_global(whole.get(), &out.integrated);
    for (unsigned c = 0; c < count; ++c) {
        double p = 0.0;
        ebur128_sample_peak(whole.get(), c, &p);
        out.peak = std::max(out.peak, p);
        ebur128_true_peak(whole.get(), c, &p);
        out.truePeak = std::max(out.truePeak, p);
    }
    return out;
}

} // namespace synth
