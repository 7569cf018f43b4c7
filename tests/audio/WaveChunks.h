#pragma once

#include <cstdint>
#include <string>
#include <vector>

// WAV files built chunk by chunk, for files no encoder writes.

inline std::string LittleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i) & 0xFF);
    return out;
}

// A chunk: its id, its size (the body's, unless `declared`) and its body, padded to an even length.
inline std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declared = 0)
{
    std::string chunk = id + LittleEndian(declared ? declared : std::uint32_t(body.size()), 4) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

// A fmt chunk; `extra` follows the sixteen bytes every format has.
inline std::string FmtChunk(std::uint16_t tag, int channels, std::uint32_t rate, int bits, int blockAlign,
                            const std::string& extra = {})
{
    return Chunk("fmt ", LittleEndian(tag, 2) + LittleEndian(std::uint32_t(channels), 2) + LittleEndian(rate, 4) +
                             LittleEndian(rate * std::uint32_t(blockAlign), 4) + LittleEndian(std::uint32_t(blockAlign), 2) +
                             LittleEndian(std::uint32_t(bits), 2) + extra);
}

// 16-bit PCM, stereo, 44.1 kHz.
inline std::string PcmFmt()
{
    return FmtChunk(1, 2, 44100, 16, 4);
}

inline std::string WaveFile(const std::vector<std::string>& chunks)
{
    std::string body = "WAVE";
    for (const auto& c : chunks)
        body += c;
    return Chunk("RIFF", body);
}
