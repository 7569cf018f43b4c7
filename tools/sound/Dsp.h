// Building blocks of the sound synthesiser: a portable random source, filters, envelopes
// and a small stereo reverb. Everything is deterministic so that regenerating the sounds
// gives byte-identical files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double SampleRate = 44100.0;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

using Signal = std::vector<double>;

struct Stereo {
    Signal left;
    Signal right;
};

inline double MidiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

inline double DbToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

inline std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// The standard distributions differ between library implementations; this one does not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    double Bipolar() { return Uniform() * 2.0 - 1.0; }

private:
    std::uint64_t state;
};

// Robert Bristow-Johnson's biquads, direct form I.
class Biquad {
public:
    static Biquad LowPass(double hz, double q) { return Make(hz, q, Kind::Low); }
    static Biquad HighPass(double hz, double q) { return Make(hz, q, Kind::High); }
    static Biquad BandPass(double hz, double q) { return Make(hz, q, Kind::Band); }

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    enum class Kind { Low, High, Band };

    static Biquad Make(double hz, double q, Kind kind)
    {
        const double w = TwoPi * std::min(hz, SampleRate * 0.45) / SampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        Biquad f;
        switch (kind) {
        case Kind::Low:
            f.b0 = (1.0 - c) / 2.0 / a0;
            f.b1 = (1.0 - c) / a0;
            f.b2 = f.b0;
            break;
        case Kind::High:
            f.b0 = (1.0 + c) / 2.0 / a0;
            f.b1 = -(1.0 + c) / a0;
            f.b2 = f.b0;
            break;
        case Kind::Band: // unity gain at the centre
            f.b0 = alpha / a0;
            f.b1 = 0.0;
            f.b2 = -alpha / a0;
            break;
        }
        f.a1 = -2.0 * c / a0;
        f.a2 = (1.0 - alpha) / a0;
        return f;
    }

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double hz) { SetCutoff(hz); }
    void SetCutoff(double hz) { k = 1.0 - std::exp(-TwoPi * hz / SampleRate); }
    double operator()(double x) { return y += k * (x - y); }

private:
    double k = 1.0;
    double y = 0.0;
};

// Zavalishin's state-variable filter: stable while its cutoff moves every sample.
class Svf {
public:
    struct Out {
        double low, band, high;
    };

    Out Step(double x, double hz, double q)
    {
        const double g = std::tan(Pi * std::min(hz, SampleRate * 0.45) / SampleRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return {v2, v1, x - k * v1 - v2};
    }

private:
    double ic1 = 0.0;
    double ic2 = 0.0;
};

// Band-limited sawtooth by its harmonics, each scaled by a gentle low-pass at `bright` Hz;
// harmonics above `ceiling` Hz are left out.
inline double Saw(double phase, double hz, double bright, double ceiling = 16000.0)
{
    // sin(n x) by the Chebyshev recurrence: far cheaper than a sine call per harmonic.
    const double twoCos = 2.0 * std::cos(phase);
    double previous = 0.0;
    double current = std::sin(phase);
    double sum = 0.0;
    for (int n = 1; n * hz < ceiling && n <= 40; ++n) {
        const double ratio = n * hz / bright;
        sum += current / (n * (1.0 + ratio * ratio));
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

// The same sawtooth for a steady pitch, its harmonic weights worked out once.
class SteadySaw {
public:
    SteadySaw(double hz, double bright, double ceiling)
    {
        for (int n = 1; n * hz < ceiling && n <= 40; ++n) {
            const double ratio = n * hz / bright;
            weights.push_back(1.0 / (n * (1.0 + ratio * ratio)));
        }
    }

    double operator()(double phase) const
    {
        const double twoCos = 2.0 * std::cos(phase);
        double previous = 0.0;
        double current = std::sin(phase);
        double sum = 0.0;
        for (double w : weights) {
            sum += w * current;
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
        }
        return sum;
    }

private:
    std::vector<double> weights;
};

// Leaves samples below `knee` alone and bends the rest smoothly towards `ceiling`, which
// they never pass: for the rare note-on peak that would stick out of the mix.
inline double SoftCeiling(double x, double knee, double ceiling)
{
    const double a = std::abs(x);
    if (a <= knee)
        return x;
    const double bent = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    return x < 0.0 ? -bent : bent;
}

// Adds `in` into `out` from sample `offset`, growing `out` when needed.
inline void MixInto(Signal& out, const Signal& in, std::size_t offset, double gain)
{
    if (out.size() < offset + in.size())
        out.resize(offset + in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i)
        out[offset + i] += in[i] * gain;
}

// Attack, then exponential decay with the given time constant; raised-cosine attack so
// that nothing starts with a step.
inline double Strike(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return 0.5 - 0.5 * std::cos(Pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// A linear-in-amplitude rise and fall with raised-cosine edges, for held notes.
inline double Hold(double t, double attack, double length, double release)
{
    if (t < 0.0 || t >= length + release)
        return 0.0;
    double a = 1.0;
    if (t < attack)
        a = 0.5 - 0.5 * std::cos(Pi * t / attack);
    if (t > length)
        a *= 0.5 + 0.5 * std::cos(Pi * (t - length) / release);
    return a;
}

// Short raised-cosine fades at both ends, so a sound neither starts nor stops with a click.
inline void FadeEdges(Signal& s, double fadeIn, double fadeOut)
{
    const std::size_t in = std::min(Samples(fadeIn), s.size());
    const std::size_t out = std::min(Samples(fadeOut), s.size());
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(out));
}

inline double Peak(const Signal& s)
{
    double p = 0.0;
    for (double x : s)
        p = std::max(p, std::abs(x));
    return p;
}

// Over both channels together, as a meter reading the whole stereo file would.
inline double Rms(const Stereo& s)
{
    double sum = 0.0;
    for (const Signal* channel : {&s.left, &s.right})
        for (double x : *channel)
            sum += x * x;
    const auto count = static_cast<double>(s.left.size() + s.right.size());
    return count == 0.0 ? 0.0 : std::sqrt(sum / count);
}

inline void Scale(Signal& s, double gain)
{
    for (double& x : s)
        x *= gain;
}

inline void NormalisePeak(Signal& s, double peakDb)
{
    const double p = Peak(s);
    if (p > 0.0)
        Scale(s, DbToGain(peakDb) / p);
}

} // namespace synth
