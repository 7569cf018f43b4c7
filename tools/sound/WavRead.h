// Reads a 16-bit PCM WAV file for the sound checks, samples interleaved at full scale 1.0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace wavread {

struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<double> samples; // interleaved, full scale 1.0
    // Needs a nonzero channel count, which a default-constructed Wav lacks.
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Inverse of the writer's little-endian order: starts at the highest byte and shifts down, so
// 0x34, 0x12 gives 0x1234. The unsigned cast stops bytes from 0x80 up being sign-extended into the
// higher bits.
inline std::uint32_t Le(const std::string& b, std::size_t at, int bytes)
{
    if (at + static_cast<std::size_t>(bytes) > b.size())
        throw std::runtime_error("truncated file");
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

inline Wav Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + ": not a WAV file");
    Wav w;
    bool haveFormat = false;
    // Walks the chunks after the 12-byte RIFF header, stepping over unknown ones. A data chunk
    // that comes before the format is stepped over as well.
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
            // A declared size beyond the end of the file is cut to the bytes present, and an odd
            // last byte is dropped.
            const std::size_t count = std::min<std::size_t>(size, b.size() - body) / 2;
            for (std::size_t i = 0; i < count; ++i)
                w.samples.push_back(static_cast<std::int16_t>(Le(b, body + 2 * i, 2)) / 32768.0);
            return w;
        }
        // Chunks are padded to even length: a size of 5 advances 6 bytes past the body's start.
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no format or data chunk");
}

} // namespace wavread
