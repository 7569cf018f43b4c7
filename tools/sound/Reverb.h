// A small Schroeder reverb in the manner of Freeverb: eight damped feedback combs and
// four allpasses per channel, the right channel's delays slightly longer for width.
#pragma once

#include "Dsp.h"

#include <array>

namespace synth {

class Reverb {
public:
    // size 0..1 sets the decay, damping 0..1 how fast the highs die away.
    Reverb(double size, double damping)
        : feedback(0.7 + 0.28 * size), damp(0.4 * damping)
    {
        constexpr std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<int, 4> allpasses{556, 441, 341, 225};
        constexpr int spread = 23;
        for (int c = 0; c < 2; ++c) {
            for (std::size_t i = 0; i < combs.size(); ++i)
                channel[c].combs[i].line.assign(static_cast<std::size_t>(combs[i] + c * spread), 0.0);
            for (std::size_t i = 0; i < allpasses.size(); ++i)
                channel[c].allpasses[i].line.assign(static_cast<std::size_t>(allpasses[i] + c * spread), 0.0);
        }
    }

    // The wet signal only. A circular run treats the input as one turn of an endless loop:
    // it plays the loop through once to fill the delay lines, then keeps the second turn,
    // so the tail of the end rings on into the beginning.
    Stereo Process(const Signal& in, bool circular)
    {
        Stereo out{Signal(in.size()), Signal(in.size())};
        for (int turn = circular ? 0 : 1; turn < 2; ++turn) {
            for (std::size_t n = 0; n < in.size(); ++n) {
                const double x = in[n] * 0.015;
                const double l = channel[0].Step(x, feedback, damp);
                const double r = channel[1].Step(x, feedback, damp);
                if (turn == 1) {
                    out.left[n] = l;
                    out.right[n] = r;
                }
            }
        }
        return out;
    }

private:
    struct Comb {
        Signal line;
        std::size_t pos = 0;
        double store = 0.0;

        double Step(double x, double feedback, double damp)
        {
            const double y = line[pos];
            store = y * (1.0 - damp) + store * damp;
            line[pos] = x + store * feedback;
            pos = (pos + 1) % line.size();
            return y;
        }
    };

    struct Allpass {
        Signal line;
        std::size_t pos = 0;

        double Step(double x)
        {
            const double delayed = line[pos];
            line[pos] = x + delayed * 0.5;
            pos = (pos + 1) % line.size();
            return delayed - x;
        }
    };

    struct Channel {
        std::array<Comb, 8> combs;
        std::array<Allpass, 4> allpasses;

        double Step(double x, double feedback, double damp)
        {
            double sum = 0.0;
            for (Comb& c : combs)
                sum += c.Step(x, feedback, damp);
            for (Allpass& a : allpasses)
                sum = a.Step(sum);
            return sum;
        }
    };

    double feedback;
    double damp;
    std::array<Channel, 2> channel;
};

} // namespace synth
