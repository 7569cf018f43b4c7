// Measures a 16-bit PCM WAV file for the sound checks, one "key value" line each:
//   wavcheck FILE [SEGMENTS]
// rate, channels, frames, peak_db, rms_db; edge_start and edge_end, the magnitude of the
// first and the last frame (the larger channel); seam, the jump from the last frame to
// the first, and seam_near_step, the largest frame-to-frame jump within 50 ms either side
// of it, both as a fraction of full scale; rise_ms, how long the sound takes from the first
// sample over 1 % of its peak to the first over half of it; decay_swell_db and decay_step_db,
// after the loudest 20 ms the most that a 20 ms window rises over the quietest before it and
// the most that it falls from the one before (down to 50 dB under the loudest): a swell, and
// a chop; centroid_hz, the power-weighted spectral centroid, share_LOW_HIGH, the share of the
// energy in each octave band (HIGH "top" is half the sample rate), and share_above_1000.
// With SEGMENTS, the peak and RMS of that many equal parts.
#include "EnergyBands.h"
#include "WavRead.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

double Db(double amplitude)
{
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

void Report(const char* key, double value)
{
    std::printf("%s %.6f\n", key, value);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: wavcheck FILE [SEGMENTS]\n";
        return 2;
    }
    try {
        const wavread::Wav w = wavread::Read(argv[1]);
        const std::size_t frames = w.Frames();
        const auto ch = static_cast<std::size_t>(w.channels);
        if (frames < 2)
            throw std::runtime_error("too short to measure");
        std::printf("rate %d\nchannels %d\nframes %zu\n", w.rate, w.channels, frames);

        auto at = [&](std::size_t frame, std::size_t c) { return w.samples[frame * ch + c]; };
        double peak = 0.0;
        double sum = 0.0;
        for (double x : w.samples) {
            peak = std::max(peak, std::abs(x));
            sum += x * x;
        }
        Report("peak_db", Db(peak));
        Report("rms_db", Db(std::sqrt(sum / static_cast<double>(w.samples.size()))));

        double start = 0.0;
        double end = 0.0;
        for (std::size_t c = 0; c < ch; ++c) {
            start = std::max(start, std::abs(at(0, c)));
            end = std::max(end, std::abs(at(frames - 1, c)));
        }
        Report("edge_start", start);
        Report("edge_end", end);

        // A click at the seam stands out against the jumps just before and after it.
        const std::size_t near = std::min<std::size_t>(frames / 2, static_cast<std::size_t>(w.rate / 20));
        double nearStep = 0.0;
        for (std::size_t f = 1; f < near; ++f)
            for (std::size_t c = 0; c < ch; ++c) {
                nearStep = std::max(nearStep, std::abs(at(f, c) - at(f - 1, c)));
                nearStep = std::max(nearStep, std::abs(at(frames - f, c) - at(frames - 1 - f, c)));
            }
        double seam = 0.0;
        for (std::size_t c = 0; c < ch; ++c)
            seam = std::max(seam, std::abs(at(0, c) - at(frames - 1, c)));
        Report("seam", seam);
        Report("seam_near_step", nearStep);

        const auto magnitude = [&](std::size_t f) {
            double a = 0.0;
            for (std::size_t c = 0; c < ch; ++c)
                a = std::max(a, std::abs(at(f, c)));
            return a;
        };
        std::size_t first = 0;
        while (first < frames && magnitude(first) <= 0.01 * peak)
            ++first;
        std::size_t half = first;
        while (half < frames && magnitude(half) <= 0.5 * peak)
            ++half;
        Report("rise_ms", 1000.0 * static_cast<double>(half - first) / w.rate);

        const std::size_t window = static_cast<std::size_t>(w.rate / 50);
        std::vector<double> levels;
        for (std::size_t from = 0; from + window <= frames; from += window) {
            double energy = 0.0;
            for (std::size_t f = from; f < from + window; ++f)
                for (std::size_t c = 0; c < ch; ++c)
                    energy += at(f, c) * at(f, c);
            levels.push_back(10.0 * std::log10(energy / static_cast<double>(window * ch) + 1e-20));
        }
        const auto loudest = std::max_element(levels.begin(), levels.end());
        double swell = 0.0;
        double step = 0.0;
        if (loudest != levels.end()) {
            double quietest = *loudest;
            for (auto it = loudest + 1; it != levels.end() && *it >= *loudest - 50.0; ++it) {
                quietest = std::min(quietest, *it);
                swell = std::max(swell, *it - quietest);
                step = std::max(step, *(it - 1) - *it);
            }
        }
        Report("decay_swell_db", swell);
        Report("decay_step_db", step);

        std::vector<synth::Signal> split(ch);
        for (std::size_t f = 0; f < frames; ++f)
            for (std::size_t c = 0; c < ch; ++c)
                split[c].push_back(at(f, c));
        std::vector<const synth::Signal*> view;
        for (const synth::Signal& c : split)
            view.push_back(&c);
        const synth::Brightness b = synth::MeasureBrightness(view);
        Report("centroid_hz", b.centroid);
        for (std::size_t band = 0; band < b.share.size(); ++band) {
            const std::string low = band == 0 ? "0" : std::to_string(static_cast<int>(synth::BandEdges[band - 1]));
            const std::string high = band < synth::BandEdges.size() ? std::to_string(static_cast<int>(synth::BandEdges[band])) : "top";
            Report(("share_" + low + "_" + high).c_str(), b.share[band]);
        }
        double above = 0.0;
        for (std::size_t band = 0; band < b.share.size(); ++band)
            if (band > 0 && synth::BandEdges[band - 1] >= 1000.0)
                above += b.share[band];
        Report("share_above_1000", above);

        if (argc == 3) {
            const std::size_t parts = std::stoul(argv[2]);
            for (std::size_t p = 0; p < parts; ++p) {
                const std::size_t from = frames * p / parts * ch;
                const std::size_t to = frames * (p + 1) / parts * ch;
                double segPeak = 0.0;
                double segSum = 0.0;
                for (std::size_t i = from; i < to; ++i) {
                    segPeak = std::max(segPeak, std::abs(w.samples[i]));
                    segSum += w.samples[i] * w.samples[i];
                }
                std::printf("segment %zu peak_db %.1f rms_db %.1f\n", p + 1, Db(segPeak),
                            Db(std::sqrt(segSum / static_cast<double>(to - from))));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "wavcheck: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
