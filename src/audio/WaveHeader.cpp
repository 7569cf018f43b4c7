#include "audio/WaveHeader.h"

#include "audio/SoundFile.h"

#include <algorithm>
#include <array>

namespace {

std::uint32_t U32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const unsigned char* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

[[noreturn]] void NotAWave(const std::string& path, const std::string& detail)
{
    ThrowNotASound(path, SoundKind::Wave, detail);
}

constexpr std::uint16_t Extensible = 0xFFFE;
// More chunks than any real file has before its data: a file of nothing but tiny chunks ends here.
constexpr int MostChunks = 4096;
// The longest sound's samples at 44.1 kHz, stereo, 32 bits a sample.
constexpr std::int64_t LargestSamples = LongestSoundMs / 1000 * 44100 * 2 * 4;

} // namespace

WaveHeader ReadWaveHeader(int fd, std::int64_t size, const std::string& path)
{
    std::array<unsigned char, 12> riff{};
    if (ReadAt(fd, 0, riff.data(), riff.size()) < riff.size())
        NotAWave(path, "the file is shorter than a WAV header");
    if (std::string(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
        NotAWave(path, "no RIFF WAVE header");

    WaveHeader header;
    bool haveFormat = false;
    std::int64_t at = 12;
    for (int chunk = 0;; ++chunk) {
        std::array<unsigned char, 8> head{};
        if (chunk == MostChunks || ReadAt(fd, at, head.data(), head.size()) < head.size())
            NotAWave(path, haveFormat ? "no data chunk" : "no fmt chunk");
        const std::string id(reinterpret_cast<const char*>(head.data()), 4);
        const std::int64_t bytes = U32(head.data() + 4);
        const std::int64_t body = at + 8;
        if (id == "fmt ") {
            // SDL decodes by the first and a header check read the last: neither is to be trusted.
            if (haveFormat)
                NotAWave(path, "it has two fmt chunks");
            std::array<unsigned char, 16> format{};
            if (bytes < 16 || ReadAt(fd, body, format.data(), format.size()) < format.size())
                NotAWave(path, "the fmt chunk is cut short");
            header.formatTag = U16(format.data());
            header.channels = U16(format.data() + 2);
            header.sampleRate = U32(format.data() + 4);
            header.bitsPerSample = U16(format.data() + 14);
            if (header.formatTag == Extensible && bytes >= 26) {
                std::array<unsigned char, 2> sub{};
                if (ReadAt(fd, body + 24, sub.data(), sub.size()) == sub.size())
                    header.formatTag = U16(sub.data());
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                NotAWave(path, "the data chunk comes before the fmt chunk");
            header.dataOffset = body;
            // A file cut short holds less than its header says; what is there is what plays.
            header.dataBytes = std::clamp<std::int64_t>(size - body, 0, bytes);
            break;
        }
        // Chunks are padded to an even length.
        at = body + bytes + (bytes & 1);
        if (at > size)
            NotAWave(path, haveFormat ? "no data chunk" : "no fmt chunk");
    }

    if (header.channels <= 0 || header.sampleRate <= 0 || header.bitsPerSample <= 0)
        NotAWave(path, "no sample format");
    header.frames = header.dataBytes * 8 / (std::int64_t(header.bitsPerSample) * header.channels);

    // Checked on the header's figures, before a byte of the samples is read or allocated.
    CheckLength(path, header.DurationMs());
    if (header.dataBytes > LargestSamples)
        ThrowCannotOpen(path, "it is too large (" + std::to_string(header.dataBytes >> 20) + " MB of samples; at most " +
                                  std::to_string(LargestSamples >> 20) + " MB)");
    return header;
}
