// Measures a 16-bit PCM WAV file for the sound checks, one "key value" line each:
//   wavcheck FILE [SEGMENTS]
// rate, channels, frames, peak_db, rms_db; edge_start and edge_end, the magnitude of the
// first and the last frame (the larger channel); seam, the jump from the last frame to
// the first, and seam_near_step, the largest frame-to-frame jump within 50 ms either side
// of it, both as a fraction of full scale. With SEGMENTS, the peak and RMS of that many equal parts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<double> samples; // interleaved, full scale 1.0
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

std::uint32_t Le(const std::string& b, std::size_t at, int bytes)
{
    if (at + static_cast<std::size_t>(bytes) > b.size())
        throw std::runtime_error("truncated file");
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

Wav Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + ": not a WAV file");
    Wav w;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = Le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (Le(b, body, 2) != 1 || Le(b, body + 14, 2) != 16)
                throw std::runtime_error(path + ": not 16-bit PCM");
            w.channels = static_cast<int>(Le(b, body + 2, 2));
            w.rate = static_cast<int>(Le(b, body + 4, 4));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const std::size_t count = std::min<std::size_t>(size, b.size() - body) / 2;
            for (std::size_t i = 0; i < count; ++i)
                w.samples.push_back(static_cast<std::int16_t>(Le(b, body + 2 * i, 2)) / 32768.0);
            return w;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no format or data chunk");
}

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
        const Wav w = Read(argv[1]);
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
