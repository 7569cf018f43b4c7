/*
 * Decodes an MP3 through libmpg123 into 16-bit stereo at a chosen rate. The library reads through
 * SourceRead and SourceSeek, which count positions from `from`, so it sees only the audio part of
 * the file. Start builds the handle that Seek and Read work on; a change of rate builds a new one,
 * which begins at the start, so a caller must seek afterwards.
 */
#include "audio/Mp3Decoder.h"

#include "audio/SdlLibrary.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<Mp3Decoder> Mp3Decoder::Open(FileDescriptor file, std::int64_t audioStart, int rate, std::string& why)
{
    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder);
    struct stat info {};
    ::fstat(file.Get(), &info);
    // The decoder owns the descriptor from here, so its destructor closes it if Start fails.
    decoder->fd = file.Release();
    decoder->from = audioStart;
    decoder->size = std::max<std::int64_t>(0, std::int64_t(info.st_size) - audioStart);
    decoder->rate = rate;
    if (!decoder->Start(why))
        return nullptr;
    return decoder;
}

Mp3Decoder::~Mp3Decoder()
{
    if (handle)
        Sdl().mpg123_delete(handle);
    if (fd >= 0)
        ::close(fd);
}

bool Mp3Decoder::Start(std::string& why)
{
    if (handle)
        Sdl().mpg123_delete(handle);
    int error = MPG123_OK;
    handle = Sdl().mpg123_new(nullptr, &error);
    if (!handle) {
        why = Sdl().mpg123_plain_strerror(error);
        return false;
    }
    // Stereo for a mono piece too, at the mixer's rate (resampled if need be), and nothing on stderr.
    Sdl().mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
    Sdl().mpg123_format_none(handle);
    Sdl().mpg123_format(handle, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    at = 0;
    if (Sdl().mpg123_replace_reader_handle(handle, SourceRead, SourceSeek, nullptr) != MPG123_OK ||
        Sdl().mpg123_open_handle(handle, this) != MPG123_OK || Sdl().mpg123_scan(handle) != MPG123_OK) {
        why = Sdl().mpg123_strerror(handle);
        return false;
    }
    const off_t frames = Sdl().mpg123_length(handle);
    // The length is in frames at the output rate: 441000 at 44100 Hz gives 10000 ms. An unknown
    // length, reported as negative, becomes 0.
    lengthMs = frames > 0 ? std::int64_t(frames) * 1000 / rate : 0;
    return true;
}

void Mp3Decoder::Reformat(int toRate)
{
    if (toRate == rate)
        return;
    rate = toRate;
    std::string why;
    Start(why);
}

void Mp3Decoder::Seek(std::int64_t ms)
{
    Sdl().mpg123_seek(handle, off_t(ms * rate / 1000), SEEK_SET);
}

std::size_t Mp3Decoder::Read(std::int16_t* into, std::size_t frames)
{
    constexpr std::size_t frameBytes = 2 * sizeof(std::int16_t);
    std::size_t got = 0;
    // A new-format result may bring no samples, so the loop goes on after it. Fewer than `frames`
    // come back only when the piece ends, which MixedStream relies on to wrap or stop.
    while (got < frames) {
        std::size_t done = 0;
        const int result = Sdl().mpg123_read(handle, into + 2 * got, (frames - got) * frameBytes, &done);
        got += done / frameBytes;
        // The end, or frames that do not decode: the piece ends there.
        if ((result != MPG123_OK && result != MPG123_NEW_FORMAT) || (result == MPG123_OK && done == 0))
            break;
    }
    return got;
}

ssize_t Mp3Decoder::SourceRead(void* opaque, void* into, size_t bytes)
{
    auto& decoder = *static_cast<Mp3Decoder*>(opaque);
    // With size 1000 and at 900, a request for 4096 bytes is cut to 100; at or past the end it is
    // 0.
    const std::size_t wanted = std::size_t(std::clamp<std::int64_t>(decoder.size - decoder.at, 0, std::int64_t(bytes)));
    const std::size_t got = ReadAt(decoder.fd, decoder.from + decoder.at, static_cast<unsigned char*>(into), wanted);
    decoder.at += std::int64_t(got);
    return ssize_t(got);
}

off_t Mp3Decoder::SourceSeek(void* opaque, off_t offset, int whence)
{
    auto& decoder = *static_cast<Mp3Decoder*>(opaque);
    // Offsets from the end count from the audio's size: 1000 with -128 gives 872.
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.at : decoder.size;
    if (base + offset < 0)
        return -1;
    decoder.at = base + offset;
    return off_t(decoder.at);
}
