#pragma once

#include "audio/SoundFile.h"

#include <cstdint>
#include <string>

// What a WAV file's header says about its samples, read without decoding them, so that a file
// the mixer would mishandle is refused before the mixer sees it.
struct WaveHeader {
    int formatTag = 0;
    int channels = 0;
    std::int64_t sampleRate = 0;
    int bitsPerSample = 0;
    std::int64_t dataOffset = 0;
    std::int64_t dataBytes = 0; // as far as the file holds them
    std::int64_t frames = 0;
    std::int64_t DurationMs() const { return sampleRate > 0 ? frames * 1000 / sampleRate : 0; }
};

// Reads the RIFF/WAVE header of the file of `fd` (`size` bytes; read with pread, so the offset
// stays). Throws tk::EMCIDeviceError naming `path`: not a WAV sound when the chunks do not hold
// one usable fmt and then data, too long when its samples last longer than LongestSoundMs, too large
// when they take more bytes than such a sound at 44.1 kHz stereo, 32 bits a sample.
WaveHeader ReadWaveHeader(int fd, std::int64_t size, const std::string& path);
