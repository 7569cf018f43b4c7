#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reads the pages of an Ogg Vorbis file without decoding it: enough to tell a Vorbis sound from
// something else, and to know how long it lasts and how long its decoder may run.
struct OggScan {
    int channels = 0;
    std::int64_t rate = 0;
    // By the granule position of its last page: what an honest file lasts.
    std::int64_t durationMs = 0;
    // The most its packets can decode to, whatever the granule positions claim: each packet
    // gives at most half the long block's samples.
    std::int64_t longestMs = 0;
};

// The file must be one Vorbis stream in pages that follow one another to its end. Otherwise
// none, with `why` saying what is wrong. Reads `fd` with pread, so its offset stays.
std::optional<OggScan> ScanOgg(int fd, std::string& why);
