// A slow, gentle leveller for one turn of a loop, as a mastering engineer rides a fader.
#pragma once

#include "Loudness.h"

namespace synth {

// Wherever the 3 s loudness climbs more than `allowance` LU over the whole turn's, takes
// back `ratio` of the excess. The gain follows the windows' centres and wraps round the seam
// with the loop.
inline void Ride(Stereo& mix, double allowance, double ratio)
{
    const std::vector<const Signal*> channels{&mix.left, &mix.right};
    const double whole = Measure(channels, 1.0, true).integrated;
    const std::vector<double> curve = ShortTermCurve(channels, true);
    const std::size_t length = mix.left.size();
    constexpr std::size_t hop = 4410;
    constexpr std::size_t halfWindow = 3 * 44100 / 2;
    std::vector<double> gainAt(curve.size());
    for (std::size_t h = 0; h < curve.size(); ++h)
        gainAt[h] = DbToGain(-ratio * std::max(0.0, curve[h] - whole - allowance));
    // Window h ends at frame (h + 1) * hop, so the one centred on frame i is the one that
    // ends 1.5 s after it.
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t shifted = (i + halfWindow + length - hop) % length;
        const std::size_t h = std::min(curve.size() - 1, shifted / hop);
        const double within = static_cast<double>(shifted % hop) / hop;
        const double g = gainAt[h] + (gainAt[(h + 1) % curve.size()] - gainAt[h]) * within;
        mix.left[i] *= g;
        mix.right[i] *= g;
    }
}

} // namespace synth
