// Measures the EBU R128 loudness of a 16-bit PCM WAV file as a stereo output plays it
// (mono counts twice), one "key value" line each:
//   loudness [--gain DB] [--loop] [--from S] [--to S] FILE
// integrated, momentary_max, short_term_max and short_term_min in LUFS, peak_db and
// true_peak_db in dBFS.
// --gain scales the sound first, as a player's volume does; --loop measures one turn of a
// loop; --from and --to measure only that stretch of the file, in seconds.
#include "Loudness.h"
#include "WavRead.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

double Db(double amplitude)
{
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

} // namespace

int main(int argc, char** argv)
{
    double gainDb = 0.0;
    bool loop = false;
    double from = 0.0;
    double to = HUGE_VAL;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valued = a == "--gain" || a == "--from" || a == "--to";
        if (valued && i + 1 < argc) {
            const double v = std::stod(argv[++i]);
            (a == "--gain" ? gainDb : a == "--from" ? from : to) = v;
        } else if (a == "--loop") {
            loop = true;
        } else if (path.empty() && a[0] != '-') {
            path = a;
        } else {
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: loudness [--gain DB] [--loop] [--from S] [--to S] FILE\n";
        return 2;
    }
    try {
        const wavread::Wav w = wavread::Read(path);
        if (w.rate != static_cast<int>(synth::SampleRate))
            throw std::runtime_error(path + ": not 44100 Hz");
        const auto ch = static_cast<std::size_t>(w.channels);
        const std::size_t first = std::min(w.Frames(), static_cast<std::size_t>(std::max(0.0, from) * w.rate));
        const std::size_t last = std::min(w.Frames(), to == HUGE_VAL ? w.Frames() : static_cast<std::size_t>(to * w.rate));
        if (last <= first)
            throw std::runtime_error(path + ": nothing to measure");
        std::vector<synth::Signal> channels(ch);
        for (std::size_t f = first; f < last; ++f)
            for (std::size_t c = 0; c < ch; ++c)
                channels[c].push_back(w.samples[f * ch + c]);
        std::vector<const synth::Signal*> view;
        for (const synth::Signal& c : channels)
            view.push_back(&c);
        const synth::Loudness l = synth::Measure(view, synth::DbToGain(gainDb), loop);
        std::printf("integrated %.2f\nmomentary_max %.2f\nshort_term_max %.2f\nshort_term_min %.2f\npeak_db %.2f\ntrue_peak_db %.2f\n",
                    l.integrated, l.momentaryMax, l.shortTermMax, l.shortTermMin, Db(l.peak), Db(l.truePeak));
    } catch (const std::exception& e) {
        std::cerr << "loudness: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
