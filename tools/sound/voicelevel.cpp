// Makes a clip of the synthetic voice ready to play: cut to the speech with short fades
// from and to silence, then set to a given EBU R128 loudness (as a stereo output plays
// mono) with its peaks held below -1 dBFS.
//   voicelevel --target LUFS IN.wav OUT.wav
// IN is 16-bit mono at 44100 Hz; OUT the same. Prints the clip's integrated loudness,
// peak and length as "key value" lines.
#include "Loudness.h"
#include "Wav.h"
#include "WavRead.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Speech is where the level over 10 ms comes within 40 dB of the clip's loudest 10 ms:
// below lie the pauses' noise and the click where the voice joins a pause to a stop.
constexpr double WindowSeconds = 0.010;
constexpr double SpeechBelowLoudestDb = -40.0;
// Kept before the first and after the last loud window, and faded over: the onset of a
// soft consonant and the decay of the last one.
constexpr double LeadSeconds = 0.010;
constexpr double TailSeconds = 0.030;
// True silence at either end, so that a lossy decoder's ringing starts and ends at zero too.
constexpr double SilenceSeconds = 0.002;
constexpr double CeilingDb = -1.0;

synth::Signal Cut(const synth::Signal& in)
{
    const std::size_t window = synth::Samples(WindowSeconds);
    const std::size_t hop = synth::Samples(0.001);
    if (in.size() < window)
        throw std::runtime_error("no speech");
    std::vector<double> power;
    for (std::size_t at = 0; at + window <= in.size(); at += hop) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += in[i] * in[i];
        power.push_back(sum / static_cast<double>(window));
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    if (loudest == 0.0)
        throw std::runtime_error("no speech");
    const double threshold = loudest * std::pow(10.0, SpeechBelowLoudestDb / 10.0);
    std::size_t first = 0;
    while (power[first] < threshold)
        ++first;
    std::size_t last = power.size() - 1;
    while (power[last] < threshold)
        --last;
    first *= hop;
    last = last * hop + window;
    const std::size_t lead = synth::Samples(LeadSeconds);
    const std::size_t tail = synth::Samples(TailSeconds);
    first = first > lead ? first - lead : 0;
    last = std::min(in.size(), last + tail);

    const std::size_t pad = synth::Samples(SilenceSeconds);
    synth::Signal out(pad, 0.0);
    const std::size_t n = last - first;
    for (std::size_t i = 0; i < n; ++i) {
        double g = 1.0;
        // Raised-cosine fades, from exactly zero at the first sample and to it at the last.
        if (i < lead)
            g = 0.5 - 0.5 * std::cos(synth::Pi * static_cast<double>(i) / static_cast<double>(lead));
        if (n - 1 - i < tail)
            g *= 0.5 - 0.5 * std::cos(synth::Pi * static_cast<double>(n - 1 - i) / static_cast<double>(tail));
        out.push_back(g * in[first + i]);
    }
    out.resize(out.size() + pad, 0.0);
    return out;
}

// A look-ahead limiter: each sample's gain is the least that any sample within 2 ms needs,
// recovering over 40 ms, so that no peak passes the ceiling and no step is heard.
synth::Signal Limit(const synth::Signal& in, double ceiling)
{
    const std::size_t reach = synth::Samples(0.002);
    std::vector<double> need(in.size(), 1.0);
    for (std::size_t i = 0; i < in.size(); ++i)
        if (std::abs(in[i]) > ceiling)
            need[i] = ceiling / std::abs(in[i]);
    std::vector<double> gain(in.size(), 1.0);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(in.size(), i + reach + 1);
        gain[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                    need.begin() + static_cast<std::ptrdiff_t>(to));
    }
    const double release = 1.0 - std::exp(-1.0 / (0.040 * synth::SampleRate));
    double g = 1.0;
    synth::Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        g = std::min(gain[i], g + (1.0 - g) * release);
        out[i] = g * in[i];
    }
    return out;
}

synth::Loudness Measure(const synth::Signal& s)
{
    return synth::Measure({&s});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::string(argv[1]) != "--target") {
        std::cerr << "usage: voicelevel --target LUFS IN.wav OUT.wav\n";
        return 2;
    }
    try {
        const double target = std::stod(argv[2]);
        const wavread::Wav w = wavread::Read(argv[3]);
        if (w.rate != static_cast<int>(synth::SampleRate) || w.channels != 1)
            throw std::runtime_error(std::string(argv[3]) + ": not mono at 44100 Hz");
        const synth::Signal cut = Cut(w.samples);
        const double ceiling = synth::DbToGain(CeilingDb);
        // Limiting takes a little loudness away: measure again and make up for it.
        double gainDb = target - Measure(cut).integrated;
        synth::Signal out;
        synth::Loudness l;
        for (int round = 0; round < 6; ++round) {
            out = cut;
            for (double& x : out)
                x *= synth::DbToGain(gainDb);
            out = Limit(out, ceiling);
            l = Measure(out);
            if (std::abs(l.integrated - target) < 0.02)
                break;
            gainDb += target - l.integrated;
        }
        if (!std::isfinite(l.integrated))
            throw std::runtime_error(std::string(argv[3]) + ": too short to measure");
        synth::WriteWav(argv[4], out);
        std::printf("integrated %.2f\npeak_db %.2f\nseconds %.3f\n", l.integrated,
                    20.0 * std::log10(l.peak), static_cast<double>(out.size()) / synth::SampleRate);
    } catch (const std::exception& e) {
        std::cerr << "voicelevel: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
