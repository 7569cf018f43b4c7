/*
 * Pulls compressed bytes from the file through libvorbisfile's callbacks, decodes them block by
 * block and passes them through an SDL audio stream that gives 16-bit stereo at the wanted rate.
 * Read drives the chain: while the converter holds too little it asks Feed for another block, and
 * once Feed fails it flushes the converter and drains what is left. Open builds the chain or
 * returns null with a reason, and the destructor undoes whatever part of it was reached.
 */
#include "audio/VorbisDecoder.h"

#include "audio/SdlLibrary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

struct VorbisSource {
    static size_t Read(void* into, size_t size, size_t count, void* opaque)
    {
        auto& decoder = *static_cast<VorbisDecoder*>(opaque);
        const std::size_t got = ReadAt(decoder.fd, decoder.at, static_cast<unsigned char*>(into), size * count);
        decoder.at += std::int64_t(got);
        // The library expects fread's result, a count of whole items and not of bytes.
        return size ? got / size : 0;
    }

    static int Seek(void* opaque, ogg_int64_t offset, int whence)
    {
        auto& decoder = *static_cast<VorbisDecoder*>(opaque);
        const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.at : decoder.size;
        if (base + offset < 0)
            return -1;
        decoder.at = base + offset;
        return 0;
    }

    static long Tell(void* opaque) { return long(static_cast<VorbisDecoder*>(opaque)->at); }
};

namespace {

std::string Reason(int code)
{
    switch (code) {
    case OV_ENOTVORBIS:
        return "no Vorbis stream";
    case OV_EBADHEADER:
    case OV_EVERSION:
        return "its Vorbis headers are damaged";
    case OV_EREAD:
        return "it cannot be read";
    default:
        return "it does not decode";
    }
}

} // namespace

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(FileDescriptor file, std::int64_t lengthMs, int rate, std::string& why)
{
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder);
    struct stat status {};
    ::fstat(file.Get(), &status);
    decoder->fd = file.Release();
    decoder->size = std::int64_t(status.st_size);
    decoder->rate = rate;
    decoder->lengthMs = lengthMs;
    decoder->file = std::make_unique<OggVorbis_File>();
    // There is no close callback: the decoder owns the descriptor and closes it itself, after
    // ov_clear.
    const ov_callbacks callbacks{VorbisSource::Read, VorbisSource::Seek, nullptr, VorbisSource::Tell};
    if (const int code = Sdl().ov_open_callbacks(decoder.get(), decoder->file.get(), nullptr, 0, callbacks); code != 0) {
        why = Reason(code);
        return nullptr;
    }
    decoder->open = true;
    const vorbis_info* info = Sdl().ov_info(decoder->file.get(), -1);
    decoder->fileRate = int(info->rate);
    decoder->fileChannels = info->channels;
    if (!decoder->Convert(why))
        return nullptr;
    return decoder;
}

VorbisDecoder::~VorbisDecoder()
{
    if (converter)
        Sdl().SDL_FreeAudioStream(converter);
    if (open)
        Sdl().ov_clear(file.get());
    if (fd >= 0)
        ::close(fd);
}

bool VorbisDecoder::Convert(std::string& why)
{
    if (converter)
        Sdl().SDL_FreeAudioStream(converter);
    converter = Sdl().SDL_NewAudioStream(AUDIO_S16SYS, std::uint8_t(fileChannels), fileRate, AUDIO_S16SYS, 2, rate);
    if (!converter)
        why = Sdl().SDL_GetError();
    return converter != nullptr;
}

void VorbisDecoder::Reformat(int toRate)
{
    if (toRate == rate)
        return;
    // Set before Convert, which takes the new stream's output rate from it.
    rate = toRate;
    std::string why;
    Convert(why);
}

void VorbisDecoder::Seek(std::int64_t ms)
{
    // Samples converted before the jump would otherwise be heard after it.
    if (converter)
        Sdl().SDL_AudioStreamClear(converter);
    // The position counts in the file's own rate, not the mixer's: 1500 ms at 44100 Hz is sample
    // 66150.
    ended = Sdl().ov_pcm_seek(file.get(), ogg_int64_t(ms) * fileRate / 1000) != 0 && ms > 0;
}

bool VorbisDecoder::Feed()
{
    for (;;) {
        int section = 0;
        // Two-byte signed samples in the machine's byte order, to match the AUDIO_S16SYS the
        // converter was told to expect.
        const long got = Sdl().ov_read(file.get(), block.data(), int(block.size()), SDL_BYTEORDER == SDL_BIG_ENDIAN, 2,
                                       1, &section);
        if (got == OV_HOLE)
            continue; // a gap in the pages: decoding goes on after it
        // The end, or pages that do not decode: the sound ends there.
        if (got <= 0 || Sdl().SDL_AudioStreamPut(converter, block.data(), int(got)) != 0)
            return false;
        return true;
    }
}

std::size_t VorbisDecoder::Read(std::int16_t* into, std::size_t frames)
{
    if (!converter)
        return 0;
    constexpr std::size_t frameBytes = 2 * sizeof(std::int16_t);
    std::size_t got = 0;
    while (got < frames) {
        // With 1000 of 1024 frames already read, 24 are left, so 96 bytes are asked for.
        const int wanted = int((frames - got) * frameBytes);
        if (Sdl().SDL_AudioStreamAvailable(converter) < wanted && !ended && !Feed()) {
            ended = true;
            // The converter can hold back a tail until it is flushed; without this the last
            // samples would be lost.
            Sdl().SDL_AudioStreamFlush(converter);
        }
        const int taken = Sdl().SDL_AudioStreamGet(converter, into + 2 * got, wanted);
        // A resampler may need more than one block before it gives anything, so an empty result
        // ends the loop only after the sound has ended.
        if (taken <= 0) {
            if (ended)
                break;
            continue;
        }
        got += std::size_t(taken) / frameBytes;
    }
    return got;
}
