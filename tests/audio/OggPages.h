#pragma once

#include "audio/WaveChunks.h"

#include <cstdint>
#include <string>
#include <vector>

// Ogg pages built by hand, for files no encoder writes. Their checksums are left zero: the
// page reader under test does not check them, and the decoder refuses them anyway.

constexpr int OggBeginsStream = 0x02;

inline std::string OggPage(int flags, std::int64_t granule, std::uint32_t serial, std::uint32_t sequence,
                           const std::vector<std::string>& packets)
{
    std::string lacing;
    std::string body;
    for (const auto& packet : packets) {
        std::size_t left = packet.size();
        for (; left >= 255; left -= 255)
            lacing += char(255);
        lacing += char(left);
        body += packet;
    }
    return "OggS" + std::string(1, '\0') + char(flags) + LittleEndian(std::uint32_t(granule), 4) +
           LittleEndian(std::uint32_t(std::uint64_t(granule) >> 32), 4) + LittleEndian(serial, 4) +
           LittleEndian(sequence, 4) + std::string(4, '\0') + char(lacing.size()) + lacing + body;
}

// The Vorbis identification header: mono, `rate`, blocks of 256 and 2048 samples.
inline std::string VorbisIdentification(std::uint32_t rate)
{
    return std::string("\x01vorbis", 7) + LittleEndian(0, 4) + char(1) + LittleEndian(rate, 4) + std::string(12, '\0') +
           char(0xB8) + char(1);
}
