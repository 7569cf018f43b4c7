/*
 * Measures MPEG audio by hopping from one frame header to the next, since four bytes give both a
 * frame's length and its samples. ScanMp3 starts after the ID3v2 tag, slides through a window
 * until ChainStartsAt finds frames that lead to one another, then walks on from there and adds up
 * samples. A chain is asked for because a single sync pattern can turn up by chance in junk.
 */
#include "audio/Mp3Frames.h"

#include "audio/SoundFile.h"

#include <algorithm>
#include <vector>

namespace {

struct FrameHeader {
    int bytes = 0;
    int samples = 0;
    int sampleRate = 0;
    int sideInfoBytes = 0; // layer III only; where a Xing/Info tag would start
};

constexpr int ChainToAccept = 3;
constexpr std::size_t JunkAllowed = 64 * 1024;

// Needs four readable bytes at `h`. Refusing bitrate index 0 (free format, which gives no length)
// and 15 keeps `bytes` above zero, so a walk that adds it moves forward. FF FB 90 00 is MPEG 1
// layer III with bitrate index 9: 144 * 128000 / 44100 gives 417 bytes, for 1152 samples.
std::optional<FrameHeader> ParseHeader(const unsigned char* h)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    const bool mono = (h[3] >> 6) == 3;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    static constexpr int bitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG 2, II and III
    };
    static constexpr int rates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int layerNumber = 4 - layer;
    const int table = mpeg1 ? layerNumber - 1 : (layerNumber == 1 ? 3 : 4);
    const int bitrate = bitrates[table][bitrateIndex] * 1000;

    FrameHeader frame;
    // MPEG 2 halves the MPEG 1 rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
    frame.sampleRate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layerNumber == 1) {
        frame.samples = 384;
        frame.bytes = (12 * bitrate / frame.sampleRate + padding) * 4;
    } else {
        frame.samples = (layerNumber == 3 && !mpeg1) ? 576 : 1152;
        frame.bytes = frame.samples / 8 * bitrate / frame.sampleRate + padding;
    }
    if (layerNumber == 3)
        frame.sideInfoBytes = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return frame;
}

// Each size byte carries seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so with its ten-byte header
// the tag takes 267. Without a tag the result is 0.
std::size_t Id3v2Size(const std::vector<unsigned char>& head)
{
    if (head.size() < 10 || head[0] != 'I' || head[1] != 'D' || head[2] != '3')
        return 0;
    const std::size_t size = (std::size_t(head[6] & 0x7F) << 21) | (std::size_t(head[7] & 0x7F) << 14) |
                             (std::size_t(head[8] & 0x7F) << 7) | std::size_t(head[9] & 0x7F);
    const bool footer = (head[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// Whether ChainToAccept frames follow one another from `at`, or the data ends cleanly after
// fewer of them.
bool ChainStartsAt(const std::vector<unsigned char>& data, std::size_t at, bool dataIsWholeFile)
{
    for (int n = 0; n < ChainToAccept; ++n) {
        if (at == data.size() && dataIsWholeFile && n > 0)
            return true;
        if (at + 4 > data.size())
            return !dataIsWholeFile && n > 0;
        const auto frame = ParseHeader(&data[at]);
        if (!frame)
            return false;
        at += frame->bytes;
    }
    return true;
}

bool IsInfoFrame(const unsigned char* frame, const FrameHeader& header, std::size_t available)
{
    const std::size_t tag = 4 + header.sideInfoBytes;
    if (header.sideInfoBytes == 0 || tag + 4 > available)
        return false;
    const std::string word(reinterpret_cast<const char*>(frame + tag), 4);
    return word == "Xing" || word == "Info";
}

} // namespace

std::int64_t Mp3AudioStart(int fd)
{
    std::vector<unsigned char> head(10);
    head.resize(ReadAt(fd, 0, head.data(), head.size()));
    return std::int64_t(Id3v2Size(head));
}

std::optional<Mp3Scan> ScanMp3(int fd, bool wholeFile)
{
    const std::size_t audioStart = std::size_t(Mp3AudioStart(fd));

    // The 16384 bytes beyond the last permitted start hold three frames of even the longest kind
    // ParseHeader accepts, 2881 bytes.
    std::vector<unsigned char> window(JunkAllowed + 4 * 4096);
    window.resize(ReadAt(fd, std::int64_t(audioStart), window.data(), window.size()));
    const bool windowIsAll = window.size() < JunkAllowed + 4 * 4096;

    std::size_t first = 0;
    while (first < JunkAllowed && first + 4 <= window.size() && !ChainStartsAt(window, first, windowIsAll))
        ++first;
    if (first >= JunkAllowed || first + 4 > window.size())
        return std::nullopt;

    Mp3Scan scan;
    std::int64_t samples = 0;
    int rate = 0;
    std::size_t at = audioStart + first;
    BufferedReader reader(fd);
    for (;;) {
        std::size_t got = 0;
        // 48 bytes reach past the deepest tag word, which ends at 4 + 32 + 4 = 40.
        const unsigned char* frameStart = reader.At(std::int64_t(at), 48, got);
        if (got < 4)
            break;
        const auto frame = ParseHeader(frameStart);
        if (!frame)
            break; // a trailing tag, or the end of the audio
        // A leading info frame adds no samples, but it still counts in `frames`, and so towards
        // the few that a short check walks.
        if (!(scan.frames == 0 && IsInfoFrame(frameStart, *frame, got))) {
            samples += frame->samples;
            rate = frame->sampleRate;
        }
        ++scan.frames;
        at += std::size_t(frame->bytes);
        if (!wholeFile && scan.frames >= ChainToAccept)
            break;
    }
    // 1000 frames of 1152 samples at 44100 Hz give 26122 ms. With nothing but an info frame,
    // `rate` is still 0 and the duration stays 0.
    if (rate > 0)
        scan.durationMs = samples * 1000 / rate;
    return scan;
}
