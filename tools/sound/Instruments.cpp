#include "Instruments.h"

#include <array>

namespace synth {

namespace {

struct Partial {
    double ratio;
    double amplitude;
    double decay; // seconds
};

// A struck or plucked tone as a sum of decaying partials, long enough to fall by 80 dB.
template <std::size_t N>
Signal Struck(double hz, double level, double attack, const std::array<Partial, N>& partials)
{
    double longest = 0.0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decay);
    Signal s(Samples(attack + longest * 9.2));
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f > 18000.0)
            continue;
        // A rotating phasor instead of a sine call per sample; each partial stops once it
        // has fallen by 100 dB.
        const double step = TwoPi * f / SampleRate;
        const double c = std::cos(step);
        const double sn = std::sin(step);
        double re = 1.0;
        double im = 0.0;
        const std::size_t audible = std::min(s.size(), Samples(attack + p.decay * 11.5));
        const std::size_t rise = Samples(attack);
        const double fall = std::exp(-1.0 / (p.decay * SampleRate));
        double env = 1.0;
        for (std::size_t i = 0; i < audible; ++i) {
            double a = env;
            if (i < rise)
                a = Strike(static_cast<double>(i) / SampleRate, attack, p.decay);
            else
                env *= fall;
            s[i] += level * p.amplitude * a * im;
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
        }
    }
    return s;
}

} // namespace

Signal Marimba(double note, double level)
{
    const double hz = MidiToHz(note);
    // Higher bars ring shorter; the bright fourth partial is gone almost at once.
    const double ring = 0.75 * std::exp(-(note - 65.0) / 28.0);
    return Struck(hz, level, 0.0015,
                  std::array<Partial, 4>{{{1.0, 1.0, ring},
                                          {3.93, 0.22, ring * 0.16},
                                          {9.2, 0.05, 0.025},
                                          {2.0, 0.04, ring * 0.5}}});
}

Signal MusicBox(double note, double level)
{
    const double hz = MidiToHz(note);
    const double ring = 1.4 * std::exp(-(note - 76.0) / 30.0);
    return Struck(hz, level, 0.001,
                  std::array<Partial, 4>{{{1.0, 1.0, ring},
                                          {2.005, 0.22, ring * 0.3},
                                          {5.43, 0.1, 0.06},
                                          {8.94, 0.04, 0.02}}});
}

Signal Harp(double note, double level)
{
    const double hz = MidiToHz(note);
    // Plucked a fifth of the way along: harmonic n has strength sin(n pi / 5) / n^2 and
    // decays faster the higher it is.
    const double ring = 0.8 * std::exp(-(note - 60.0) / 24.0);
    std::array<Partial, 8> partials{};
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const double n = static_cast<double>(i + 1);
        partials[i] = {n, std::abs(std::sin(n * Pi / 5.0)) / (n * n), ring / std::pow(n, 0.9)};
    }
    return Struck(hz, level, 0.002, partials);
}

Signal Bass(double note, double level, double length)
{
    const double hz = MidiToHz(note);
    Signal s(Samples(length + 0.12));
    const double step = TwoPi * hz / SampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double x = step * static_cast<double>(i);
        const double tone = std::sin(x) + 0.28 * std::sin(2 * x) * std::exp(-t / 0.25) + 0.08 * std::sin(3 * x) * std::exp(-t / 0.12);
        s[i] = level * tone * Hold(t, 0.008, length, 0.12) * (0.55 + 0.45 * std::exp(-t / 0.5));
    }
    return s;
}

Signal Shaker(Rng& rng, double level)
{
    Signal s(Samples(0.09));
    // Seeds in a gourd: a band round 6 kHz, with nothing hissing above about 12 kHz.
    Biquad grains = Biquad::BandPass(6000.0, 1.0);
    Biquad soft = Biquad::LowPass(9000.0, 0.7);
    Biquad softer = Biquad::LowPass(11000.0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        s[i] = level * softer(soft(grains(rng.Bipolar()))) * Strike(t, 0.006, 0.018);
    }
    return s;
}

Stereo PadVoice(double note, double level, double length)
{
    constexpr double attack = 0.7;
    constexpr double release = 1.3;
    const std::size_t count = Samples(length + release);
    Stereo out{Signal(count), Signal(count)};
    constexpr std::array<double, 3> cents{-7.0, 0.0, 6.0};
    for (std::size_t v = 0; v < cents.size(); ++v) {
        const double hz = MidiToHz(note + cents[v] / 100.0);
        OnePoleLowPass soften(2000.0);
        const SteadySaw saw(hz, 1300.0, 7000.0);
        double phase = 0.37 * static_cast<double>(v);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            phase = std::fmod(phase + TwoPi * hz / SampleRate, TwoPi);
            const double x = level * soften(saw(phase)) * Hold(t, attack, length, release);
            if (v != 1)
                (v == 0 ? out.left : out.right)[i] += x;
            else {
                out.left[i] += 0.7 * x;
                out.right[i] += 0.7 * x;
            }
        }
    }
    return out;
}

} // namespace synth
