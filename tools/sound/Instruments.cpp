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
    // A steel tine: the octave and the twelfth ring on with the note and give it its
    // shine on small speakers; the inharmonic partials are the brief ping of the strike.
    const double ring = 1.4 * std::exp(-(note - 76.0) / 30.0);
    return Struck(hz, level, 0.001,
                  std::array<Partial, 5>{{{1.0, 1.0, ring},
                                          {2.005, 0.38, ring * 0.45},
                                          {3.01, 0.16, ring * 0.3},
                                          {5.43, 0.12, 0.07},
                                          {8.94, 0.05, 0.025}}});
}

Signal Harp(double note, double level)
{
    const double hz = MidiToHz(note);
    // Plucked a seventh of the way along, near the soundboard: harmonic n has strength
    // sin(n pi / 7) / n^1.4 and decays faster the higher it is.
    const double ring = 0.8 * std::exp(-(note - 60.0) / 24.0);
    std::array<Partial, 10> partials{};
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const double n = static_cast<double>(i + 1);
        partials[i] = {n, std::abs(std::sin(n * Pi / 7.0)) / std::pow(n, 1.4), ring / std::pow(n, 0.8)};
    }
    return Struck(hz, level, 0.002, partials);
}

Signal Glockenspiel(double note, double level)
{
    const double hz = MidiToHz(note);
    // Steel bars: the partials of a free bar, 2.76 and 5.40 times the fundamental.
    return Struck(hz, level, 0.0008,
                  std::array<Partial, 4>{{{1.0, 1.0, 1.1}, {2.76, 0.3, 0.35}, {5.40, 0.12, 0.12}, {8.93, 0.04, 0.04}}});
}

Signal Bass(double note, double level, double length)
{
    const double hz = MidiToHz(note);
    Signal s(Samples(length + 0.12));
    const double step = TwoPi * hz / SampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double x = step * static_cast<double>(i);
        // The upper harmonics stay, softer, so that a laptop's small speakers, which drop
        // the fundamental, still give the line its pitch.
        const double tone = std::sin(x) + (0.22 + 0.2 * std::exp(-t / 0.25)) * std::sin(2 * x) +
                            (0.1 + 0.1 * std::exp(-t / 0.12)) * std::sin(3 * x) + 0.05 * std::sin(4 * x);
        s[i] = level * tone * Hold(t, 0.008, length, 0.12) * (0.55 + 0.45 * std::exp(-t / 0.5));
    }
    return s;
}

Signal Flute(double note, double level, double length)
{
    const double hz = MidiToHz(note);
    constexpr double release = 0.18;
    Signal s(Samples(length + release));
    // Breath: noise round the second and third harmonics, and a faint hiss of air above.
    Rng rng(static_cast<std::uint64_t>(note * 1000.0 + length * 100.0));
    Biquad breath = Biquad::BandPass(hz * 2.5, 1.5);
    Biquad air = Biquad::BandPass(6500.0, 0.9);
    Biquad airTop = Biquad::LowPass(9000.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The vibrato comes in only on held notes, a third of a second in.
        const double vibrato = 1.0 + 0.0035 * std::clamp((t - 0.3) / 0.3, 0.0, 1.0) * std::sin(TwoPi * 5.0 * t);
        phase += TwoPi * hz * vibrato / SampleRate;
        const double chiff = std::exp(-t / 0.04);
        const double tone = std::sin(phase) + (0.45 + 0.25 * chiff) * std::sin(2 * phase) +
                            0.22 * std::sin(3 * phase) + 0.1 * std::sin(4 * phase) + 0.04 * std::sin(5 * phase);
        const double noise = rng.Bipolar();
        const double breathing = (0.10 + 0.35 * chiff) * breath(noise) + 0.05 * airTop(air(noise));
        s[i] = level * (tone + breathing) * Hold(t, 0.06, length, release);
    }
    return s;
}

Signal ElectricPiano(double note, double level)
{
    const double hz = MidiToHz(note);
    Signal s(Samples(2.4));
    // An FM body, whose overtones fade as the note rings, and the tine's brief ping at the
    // seventh harmonic, kept well under the top of hearing.
    double body = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        body += TwoPi * hz / SampleRate;
        const double index = 0.6 + 1.6 * std::exp(-t / 0.3);
        const double tone = std::sin(body + index * std::sin(body)) * Strike(t, 0.002, 0.7) +
                            0.1 * std::sin(7.0 * body) * Strike(t, 0.001, 0.05);
        s[i] = level * tone * Hold(t, 0.0, 2.0, 0.4);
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
        OnePoleLowPass soften(3200.0);
        const SteadySaw saw(hz, 1800.0, 9000.0);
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
