#include "Effects.h"

#include "Loudness.h"
#include "Reverb.h"

#include <stdexcept>
#include <string>

namespace synth {

namespace {

// Mixes a mono reverb of `dry` back in; the tail may lengthen the sound up to `length`.
Signal WithRoom(Signal dry, double length, double size, double damping, double wet)
{
    dry.resize(Samples(length), 0.0);
    Reverb room(size, damping);
    const Stereo tail = room.Process(dry, false);
    for (std::size_t i = 0; i < dry.size(); ++i)
        dry[i] += wet * 0.5 * (tail.left[i] + tail.right[i]);
    return dry;
}

// Sets the effect's integrated loudness to `lufs`. Loudness, not peak, is what the ear
// compares: a short knock and a held chord with the same peak differ by many LU.
Signal Finish(Signal s, double fadeOut, double lufs, const char* name)
{
    FadeEdges(s, 0.002, fadeOut);
    Scale(s, DbToGain(lufs - Measure({&s}).integrated));
    const double peakDb = 20.0 * std::log10(Peak(s));
    if (peakDb > EffectPeakDb)
        throw std::runtime_error(std::string(name) + " would peak at " + std::to_string(peakDb) +
                                 " dBFS at its loudness, above the effects' ceiling");
    return s;
}

// One hand clap: a burst of noise shaped by the hollow of the hands.
Signal Clap(Rng& rng, double centre, double q, double decay)
{
    Signal s(Samples(0.08));
    Biquad body = Biquad::BandPass(centre, q);
    Biquad air = Biquad::BandPass(4200.0, 0.8);
    Biquad soft = Biquad::LowPass(7500.0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double noise = rng.Bipolar() * Strike(t, 0.0006, decay);
        s[i] = soft(2.2 * body(noise) + 0.4 * air(noise));
    }
    return s;
}

// A wordless rising "yay" from one voice: a sawtooth through the formants of an open vowel.
Signal Cheer(Rng& rng, double start, double pitch, double length)
{
    Signal s(Samples(length + 0.4));
    Biquad f1 = Biquad::BandPass(rng.Uniform(700, 820), 5.0);
    Biquad f2 = Biquad::BandPass(rng.Uniform(1100, 1250), 7.0);
    Biquad f3 = Biquad::BandPass(rng.Uniform(2450, 2750), 9.0);
    const double wobble = rng.Uniform(5.0, 6.5);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // "Hoo-ray": up by half as much again, then sinking as the breath runs out.
        const double rise = 1.0 - std::exp(-t / 0.15);
        const double hz = pitch * (1.0 + 0.5 * rise - 0.3 * std::max(0.0, t - 0.25)) * (1.0 + 0.012 * std::sin(TwoPi * wobble * t));
        phase += TwoPi * hz / SampleRate;
        const double source = Saw(phase, hz, 3000.0) + 0.35 * rng.Bipolar();
        s[i] = (f1(source) + 0.5 * f2(source) + 0.2 * f3(source)) * Hold(t, 0.08, length, 0.35);
    }
    Signal placed(Samples(start), 0.0);
    placed.insert(placed.end(), s.begin(), s.end());
    return placed;
}

// A struck wooden mode: a decaying sine. The mallet stays on the wood for about a
// millisecond, so the mode rises over that time instead of leaping in one sample.
void AddMode(Signal& s, std::size_t at, double hz, double amplitude, double decay)
{
    constexpr double contact = 0.0012;
    for (std::size_t i = 0; at + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double env = Strike(t, contact, decay);
        if (t > contact && env < 1e-5)
            break;
        s[at + i] += amplitude * env * std::sin(TwoPi * hz * t);
    }
}

void AddKnock(Signal& s, Rng& rng, double at, double pitch, double level)
{
    const std::size_t start = Samples(at);
    // A hollow block rings for a good while: that ring, not the click, is what the ear
    // weighs, so it carries the tick over the music without a louder peak.
    AddMode(s, start, pitch, 0.55 * level, 0.05);
    AddMode(s, start, pitch * 1.58, 0.35 * level, 0.028);
    AddMode(s, start, pitch * 2.63, 0.22 * level, 0.012);
    AddMode(s, start, pitch * 0.52, 0.25 * level, 0.06);
    Biquad click = Biquad::HighPass(2500.0, 0.8);
    for (std::size_t i = 0; i < Samples(0.004) && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        s[start + i] += 0.5 * level * click(rng.Bipolar()) * Strike(t, 0.0012, 0.0008);
    }
}

// A brass voice: a sawtooth that brightens as the breath catches, with a small scoop up
// into the note and a vibrato that arrives late on long notes. The bell and the player's
// lips tame the raw sawtooth: a steep low-pass and a broad formant near 1.2 kHz leave a
// round, warm tone instead of a buzz. Over a long `release` the player lets the note die
// away, and it darkens as it softens.
void AddBrass(Signal& s, double at, double length, double note, double level, double release = 0.12)
{
    const double hz = MidiToHz(note);
    const std::size_t start = Samples(at);
    const std::size_t count = Samples(length + release + 0.05);
    if (s.size() < start + count)
        s.resize(start + count, 0.0);
    Biquad bell1 = Biquad::LowPass(4200.0, 0.6);
    Biquad bell2 = Biquad::LowPass(5200.0, 0.7);
    Biquad formant = Biquad::BandPass(1200.0, 1.1);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double scoop = std::pow(2.0, -0.35 / 12.0 * std::exp(-t / 0.025));
        const double vibrato = 1.0 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.3) / 0.4)) * std::sin(TwoPi * 5.2 * t);
        const double f = hz * scoop * vibrato;
        phase += TwoPi * f / SampleRate;
        const double env = Hold(t, 0.018, length, release);
        const double bright = (700.0 + 2200.0 * (1.0 - std::exp(-t / 0.03)) * (0.75 + 0.25 * std::exp(-t / 0.25))) *
                              (0.55 + 0.45 * env);
        const double raw = Saw(phase, f, bright, 9000.0);
        const double tone = bell2(bell1(raw)) + 0.6 * formant(raw);
        s[start + i] += level * tone * env;
    }
}

// A crash cymbal: a cluster of inharmonic partials, as a thin bronze plate rings, over
// noise in two bands; the higher a component, the sooner it dies, so the crash darkens
// as it fades. Nothing above about 13 kHz.
Signal Cymbal(Rng& rng, double length)
{
    struct Mode {
        double hz, amplitude, decay;
    };
    const std::vector<Mode> modes{
        {3170.0, 0.5, 1.1}, {3755.0, 0.4, 0.95}, {4410.0, 0.45, 0.85}, {5237.0, 0.35, 0.7},
        {6021.0, 0.3, 0.6},  {6862.0, 0.25, 0.5}, {7933.0, 0.2, 0.42}, {9186.0, 0.15, 0.34},
    };
    Signal s(Samples(length), 0.0);
    for (const Mode& m : modes) {
        // Each partial wavers a little in pitch, as the plate's modes beat against each other.
        const double rate = rng.Uniform(3.0, 7.0);
        const double offset = rng.Uniform(0.0, TwoPi);
        double phase = rng.Uniform(0.0, TwoPi);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            phase += TwoPi * m.hz * (1.0 + 0.002 * std::sin(TwoPi * rate * t + offset)) / SampleRate;
            s[i] += m.amplitude * std::sin(phase) * Strike(t, 0.003, m.decay);
        }
    }
    Biquad low = Biquad::BandPass(4800.0, 0.9);
    Biquad high = Biquad::BandPass(8500.0, 1.2);
    Biquad ceiling = Biquad::LowPass(12500.0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double noise = rng.Bipolar();
        const double wash = 1.4 * low(noise) * Strike(t, 0.002, 0.7) + 1.1 * high(noise) * Strike(t, 0.002, 0.4);
        s[i] = ceiling(s[i] + wash);
    }
    return s;
}

} // namespace

Signal Applause(double lufs)
{
    constexpr double length = 1.35;
    Rng rng(1006);
    Signal s(Samples(length), 0.0);
    // A small crowd, each pair of hands at its own pace and never quite steady, so the claps
    // never fall into step; they stop one after another, soon after the cheer, and the
    // crowd fades as a whole instead of thinning to single claps.
    for (int hands = 0; hands < 32; ++hands) {
        const double rate = rng.Uniform(4.5, 7.0);
        const double centre = rng.Uniform(850.0, 2300.0);
        const double q = rng.Uniform(1.2, 2.6);
        const double decay = rng.Uniform(0.005, 0.011);
        const double loud = rng.Uniform(0.5, 1.0);
        const double stop = rng.Uniform(0.86, 1.0);
        for (double t = rng.Uniform(0.0, 0.9 / rate); t < stop; t += rng.Uniform(0.8, 1.2) / rate) {
            const double swell = std::min(1.0, 0.5 + t / 0.12) * std::clamp((1.02 - t) / 0.45, 0.15, 1.0);
            const double level = loud * swell * rng.Uniform(0.7, 1.0);
            MixInto(s, Clap(rng, centre, q, decay), Samples(t), level);
        }
    }
    Signal voices;
    for (int v = 0; v < 4; ++v) {
        const double start = rng.Uniform(0.04, 0.15);
        const double pitch = rng.Uniform(230.0, 390.0);
        const double hold = rng.Uniform(0.35, 0.5);
        MixInto(voices, Cheer(rng, start, pitch, hold), 0, 1.0);
    }
    voices.resize(s.size(), 0.0);
    NormalisePeak(voices, 0.0);
    NormalisePeak(s, 0.0);
    // Where several hands meet in one instant the sum spikes far above the crowd's body;
    // bending those spikes keeps the applause full at its loudness without overloading.
    for (double& x : s)
        x = SoftCeiling(x, 0.4, 0.7);
    MixInto(s, voices, 0, 0.14);
    return Finish(WithRoom(std::move(s), length, 0.35, 0.5, 0.5), 0.2, lufs, "applause");
}

Signal Cartoon(double lufs)
{
    constexpr double length = 1.05;
    Signal s(Samples(length), 0.0);
    Svf body;
    Svf mouth;
    Svf throat;
    // The bent peaks' own overtones stop short of the top of hearing.
    Biquad soft = Biquad::LowPass(8000.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Up into the "oi", then a long sag: the spring gives way.
        const double bend = 1.0 + 0.35 * (1.0 - std::exp(-t / 0.03)) - 0.62 * (1.0 - std::exp(-t / 0.45));
        const double spring = std::sin(TwoPi * 10.5 * t);
        const double wobble = 1.0 + (0.02 + 0.07 * std::exp(-t / 0.25)) * spring;
        const double hz = 185.0 * bend * wobble;
        phase += TwoPi * hz / SampleRate;
        // A reed-like source rich in harmonics, voiced like a mouth saying "boi-oi-oing": a
        // resonance sweeping down from 2 kHz through the 1-2 kHz band and wobbling with the
        // spring, a second one steady near 1.2 kHz for the "o", over a round low body.
        const double source = Saw(phase, hz, 2400.0, 9000.0);
        const double sweep = (650.0 + 1400.0 * std::exp(-t / 0.35)) * (1.0 + 0.18 * spring);
        const double vowel = mouth.Step(source, sweep, 4.5).band;
        const double o = throat.Step(source, 1200.0, 2.5).band;
        const double low = body.Step(source, 700.0, 0.9).low;
        // The spring's twang: a band of the same pitch's harmonics near the 16th, by FM so
        // it stays as smooth as a sine.
        const double twang = std::sin(16.0 * phase + 1.6 * std::sin(phase)) * Strike(t, 0.006, 0.5);
        const double voice = SoftCeiling(0.7 * low + 1.5 * vowel + 0.7 * o, 0.6, 0.9);
        s[i] = soft(voice * Strike(t, 0.012, 0.8) + 0.22 * twang);
    }
    return Finish(WithRoom(std::move(s), length, 0.2, 0.5, 0.25), 0.12, lufs, "cartoon");
}

Signal Household(double lufs)
{
    constexpr double length = 0.45;
    Rng rng(3003);
    Signal s(Samples(length), 0.0);
    AddKnock(s, rng, 0.004, 2350.0, 1.0);
    AddKnock(s, rng, 0.232, 1550.0, 0.9);
    // Only the strike's first milliseconds reach the top; rounding them off is not heard.
    NormalisePeak(s, 0.0);
    for (double& x : s)
        x = SoftCeiling(x, 0.5, 0.75);
    return Finish(WithRoom(std::move(s), length, 0.15, 0.6, 0.35), 0.06, lufs, "household");
}

Signal Fanfare(double lufs)
{
    constexpr double length = 3.7;
    constexpr double beat = 0.115;
    // The last chord is held, then tapers away into the room over most of a second.
    constexpr double lastHeld = 12 * beat;
    constexpr double taper = 0.9;
    Signal s;
    struct Note {
        double at, length;
        std::vector<double> chord;
    };
    const std::vector<Note> call{
        {0.0, beat * 0.9, {72, 67}},
        {beat, beat * 0.9, {72, 67}},
        {2 * beat, beat * 0.9, {72, 67}},
        {3 * beat, 3.4 * beat, {79, 76, 72}},
        {7 * beat, 1.4 * beat, {76, 72, 67}},
        {8.5 * beat, 1.4 * beat, {79, 74, 71}},
        {10 * beat, lastHeld, {84, 79, 76, 72}},
    };
    for (const Note& n : call)
        for (std::size_t v = 0; v < n.chord.size(); ++v)
            AddBrass(s, n.at, n.length, n.chord[v], v == 0 ? 0.5 : 0.32, &n == &call.back() ? taper : 0.12);
    // Low brass and a timpani stroke under the last chord.
    AddBrass(s, 10 * beat, lastHeld, 48, 0.45, taper);
    const std::size_t hit = Samples(10 * beat);
    Rng rng(4004);
    s.resize(Samples(length), 0.0);
    for (std::size_t i = 0; hit + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        s[hit + i] += 0.55 * std::sin(TwoPi * 65.4 * t * (1.0 + 0.15 * std::exp(-t / 0.05))) * Strike(t, 0.002, 0.45);
    }
    MixInto(s, Cymbal(rng, length - 10 * beat), hit, 0.12);
    s.resize(Samples(length), 0.0);
    return Finish(WithRoom(std::move(s), length, 0.55, 0.35, 0.55), 0.35, lufs, "fanfare");
}

Signal Horror(double lufs)
{
    constexpr double length = 3.6;
    Signal s(Samples(length), 0.0);
    // Theremin: the pitch glides between the targets, the vibrato deepens as it sinks.
    struct Target {
        double at, note;
    };
    const std::vector<Target> line{{0.0, 76}, {0.5, 72}, {1.15, 74}, {1.45, 69}};
    double logHz = std::log(MidiToHz(line[0].note));
    double phase = 0.0;
    // The theremin is sung through a mouth shaping "oh": its upper harmonics come through
    // the vowel's formants near 1 and 2.6 kHz, soft enough to stay friendly, and carry the
    // sigh on small speakers.
    Biquad second = Biquad::BandPass(1000.0, 3.0);
    Biquad third = Biquad::BandPass(2600.0, 5.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double note = line[0].note;
        for (const Target& g : line)
            if (t >= g.at)
                note = g.note;
        const double sink = t > 1.45 ? std::min(2.0, (t - 1.45) * 1.2) : 0.0;
        const double glide = t > 1.45 ? 0.9995 : 0.9985;
        logHz = glide * logHz + (1.0 - glide) * std::log(MidiToHz(note - sink));
        const double depth = 0.008 + 0.012 * std::min(1.0, t / 2.0);
        const double hz = std::exp(logHz) * (1.0 + depth * std::sin(TwoPi * 5.4 * t));
        phase += TwoPi * hz / SampleRate;
        const double rich = Saw(phase, hz, 2500.0, 7000.0);
        const double voice = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase) +
                             1.6 * second(rich) + 1.2 * third(rich);
        // Each "oh" swells softly, like a voice.
        double swell = 0.0;
        swell += Hold(t, 0.08, 0.34, 0.1);
        swell += Hold(t - 0.5, 0.08, 0.55, 0.1);
        swell += Hold(t - 1.15, 0.1, 1.55, 0.75);
        s[i] += 0.55 * voice * swell;
    }
    // A soft, muted minor chord underneath keeps it dusky rather than cold.
    Signal pad;
    for (double note : {45.0, 52.0, 57.0, 60.0}) {
        Signal v(Samples(length), 0.0);
        OnePoleLowPass muted(1000.0);
        double p = 0.0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            const double hz = MidiToHz(note) * (1.0 + 0.002 * std::sin(TwoPi * 0.7 * t + note));
            p += TwoPi * hz / SampleRate;
            v[i] = muted(Saw(p, hz, 900.0)) * Hold(t, 0.35, 2.6, 0.9);
        }
        MixInto(pad, v, 0, 0.2);
    }
    MixInto(s, pad, 0, 1.0);
    return Finish(WithRoom(std::move(s), length, 0.75, 0.45, 0.8), 0.3, lufs, "horror");
}

} // namespace synth
