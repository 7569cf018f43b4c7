// 16-bit PCM WAV output, mono or interleaved stereo.
#pragma once

#include "Dsp.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace synth {

namespace detail {

// Deleter for the unique_ptr in WriteChannels, so the file is closed on the throw path as well as
// on return. unique_ptr skips it when fopen gave null.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Appends the lowest `bytes` bytes of value, least significant first, whatever the host's byte
// order: 0x1234 over 2 bytes appends 0x34, then 0x12.
inline void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace detail

// Refuses a signal that would clip rather than clamping it: an overload means the mix is wrong.
inline void WriteChannels(const std::string& path, const std::vector<const Signal*>& channels)
{
    if (channels.empty() || channels.size() > 2)
        throw std::invalid_argument(path + ": one or two channels expected");
    const std::size_t frames = channels[0]->size();
    for (const Signal* c : channels)
        if (c->size() != frames)
            throw std::invalid_argument(path + ": channels differ in length");

    const auto count = static_cast<std::uint32_t>(channels.size());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * count * 2;
    std::string bytes = "RIFF";
    // The RIFF size counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    detail::PutLe(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    detail::PutLe(bytes, 16, 4);
    detail::PutLe(bytes, 1, 2);
    detail::PutLe(bytes, count, 2);
    detail::PutLe(bytes, static_cast<std::uint32_t>(SampleRate), 4);
    detail::PutLe(bytes, static_cast<std::uint32_t>(SampleRate) * count * 2, 4);
    detail::PutLe(bytes, count * 2, 2);
    detail::PutLe(bytes, 16, 2);
    bytes += "data";
    detail::PutLe(bytes, dataBytes, 4);
    for (std::size_t n = 0; n < frames; ++n) {
        for (const Signal* c : channels) {
            const double x = (*c)[n];
            // Written as a negated test so that NaN is refused too. The limit is the same on both
            // sides, so exactly -1.0 is also refused.
            if (!(std::abs(x) <= 32767.0 / 32768.0))
                throw std::runtime_error(path + ": sample " + std::to_string(n) + " clips");
            // With the bound above, the result stays within ±32767 and fits 16 bits; 0.5 becomes
            // 16384.
            const auto v = static_cast<std::int16_t>(std::lround(x * 32768.0));
            detail::PutLe(bytes, static_cast<std::uint16_t>(v), 2);
        }
    }

    // Opened only once every sample has passed, so a refused signal leaves an existing file
    // untouched.
    std::unique_ptr<std::FILE, detail::FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

inline void WriteWav(const std::string& path, const Signal& mono)
{
    WriteChannels(path, {&mono});
}

inline void WriteWav(const std::string& path, const Stereo& stereo)
{
    WriteChannels(path, {&stereo.left, &stereo.right});
}

} // namespace synth
