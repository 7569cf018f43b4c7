#pragma once

#include <cstdint>
#include <optional>

// Reads the frame headers of an MPEG audio file without decoding it: enough to tell an MP3
// from something else, and to know its length where no decoder is at hand.
struct Mp3Scan {
    int frames = 0;
    std::int64_t durationMs = 0;
};

// The file must start (after an ID3v2 tag and at most a little junk) with frames that follow
// one another. With wholeFile every frame is walked and counted into durationMs; otherwise only
// the first few are checked. Reads the open file `fd` with pread, so its offset stays.
std::optional<Mp3Scan> ScanMp3(int fd, bool wholeFile);

// Where the audio begins: after the ID3v2 tag at the start, if there is one. A decoder handed
// the file from here never reads the tag, however large it claims to be.
std::int64_t Mp3AudioStart(int fd);
