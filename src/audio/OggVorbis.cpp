/*
 * Hops through an Ogg file page by page, reading headers and segment tables but not the audio in
 * between. The first page must carry the Vorbis identification header, which supplies the rate and
 * the long block size; later pages must belong to the same stream. The last granule position gives
 * the claimed length, and the number of packets gives an upper bound that does not depend on it.
 */
#include "audio/OggVorbis.h"

#include "audio/SoundFile.h"

#include <cstring>

namespace {

std::uint32_t U32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::int64_t I64(const unsigned char* p)
{
    return std::int64_t(std::uint64_t(U32(p)) | std::uint64_t(U32(p + 4)) << 32);
}

constexpr std::size_t PageHeader = 27;
constexpr int BeginsStream = 0x02;
constexpr std::int64_t NoPacketEnds = -1;

} // namespace

std::optional<OggScan> ScanOgg(int fd, std::string& why)
{
    BufferedReader reader(fd);
    OggScan scan;
    std::uint32_t serial = 0;
    std::int64_t lastGranule = 0;
    std::int64_t packets = 0;
    int longBlock = 0;
    std::int64_t at = 0;
    for (int page = 0;; ++page) {
        std::size_t got = 0;
        const unsigned char* head = reader.At(at, PageHeader, got);
        // Only an end exactly on a page boundary, after at least one page, finishes the scan well.
        if (got == 0 && page > 0)
            break;
        if (got < PageHeader || std::memcmp(head, "OggS", 4) != 0 || head[4] != 0) {
            why = page == 0 ? "no Ogg pages" : "the pages do not follow one another";
            return std::nullopt;
        }
        const int flags = head[5];
        const std::int64_t granule = I64(head + 6);
        const std::uint32_t pageSerial = U32(head + 14);
        const std::size_t segments = head[26];
        const unsigned char* lacing = reader.At(at + std::int64_t(PageHeader), segments, got);
        if (got < segments) {
            why = "the pages are cut short";
            return std::nullopt;
        }
        std::size_t bodyBytes = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            bodyBytes += lacing[s];
            // A value below 255 ends a packet: 600 bytes are laced 255, 255, 90 and count once. A
            // packet that runs on into the next page is counted where it ends.
            packets += lacing[s] < 255;
        }
        const std::int64_t body = at + std::int64_t(PageHeader + segments);
        if (page == 0) {
            // The identification header: "\1vorbis", version, channels, rate, three bitrates,
            // the two block sizes.
            const unsigned char* id = reader.At(body, 30, got);
            if (!(flags & BeginsStream) || got < 30 || std::memcmp(id, "\x01vorbis", 7) != 0) {
                why = "no Vorbis stream";
                return std::nullopt;
            }
            serial = pageSerial;
            scan.channels = id[11];
            scan.rate = U32(id + 12);
            // The high four bits are an exponent: 11 means a long block of 2048 samples.
            longBlock = 1 << (id[28] >> 4);
            if (scan.channels == 0 || scan.rate == 0) {
                why = "no sample format";
                return std::nullopt;
            }
        } else if (pageSerial != serial || (flags & BeginsStream)) {
            why = "more than one stream";
            return std::nullopt;
        }
        // Probing the last body byte catches a cut final page. Without this, the next read would
        // find nothing and take it for a clean end.
        std::size_t bodyGot = 0;
        reader.At(body + std::int64_t(bodyBytes) - 1, 1, bodyGot);
        if (bodyBytes > 0 && bodyGot == 0) {
            why = "the pages are cut short";
            return std::nullopt;
        }
        // A page on which no packet ends has no position of its own, so the previous one stands.
        if (granule != NoPacketEnds)
            lastGranule = granule;
        at = body + std::int64_t(bodyBytes);
    }
    // Three header packets, then audio.
    const std::int64_t audioPackets = packets > 3 ? packets - 3 : 0;
    scan.durationMs = lastGranule > 0 ? lastGranule * 1000 / scan.rate : 0;
    // With 103 packets, a long block of 2048 and 44100 Hz: 100 * 1024 * 1000 / 44100 = 2321 ms.
    scan.longestMs = audioPackets * (longBlock / 2) * 1000 / scan.rate;
    return scan;
}
