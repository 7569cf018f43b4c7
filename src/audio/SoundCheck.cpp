/*
 * Checks a sound file by its kind and returns its length in milliseconds; a file that fails leaves
 * by an exception. An Ogg or MP3 file is scanned, while a WAV has its header read and is then
 * decoded in full if the sound library is available.
 */
#include "audio/SoundCheck.h"

#include "audio/Mp3Frames.h"
#include "audio/OggVorbis.h"
#include "audio/SdlLibrary.h"
#include "audio/SoundFile.h"
#include "audio/WaveHeader.h"

#include <algorithm>
#include <unistd.h>

namespace {

std::int64_t WaveLengthMs(OpenedSoundFile& opened, const std::string& path, WaveDecode decode)
{
    const WaveHeader header = ReadWaveHeader(opened.file.Get(), opened.size, path);
    std::string why;
    // Without the library nothing can be decoded, so the header's own duration is the answer.
    if (!(decode == WaveDecode::LoadingTheLibrary ? LoadSdlLibrary(why) : SdlLibraryLoaded()))
        return header.DurationMs();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // ThrowUndecodable reports SDL's current error, which must not be one left from an earlier
    // call.
    Sdl().SDL_ClearError();
    // The SDL_RWops closes the descriptor it is given, so it gets a duplicate and the caller's
    // stays open.
    FileDescriptor copy(::dup(opened.file.Get()));
    SDL_RWops* file = TakeAsRWops(copy);
    // The 1 makes SDL close the SDL_RWops itself, on failure too.
    if (!file || !Sdl().SDL_LoadWAV_RW(file, 1, &spec, &samples, &bytes))
        ThrowUndecodable(path, SoundKind::Wave);
    Sdl().SDL_FreeWAV(samples);
    const std::int64_t frameBytes = std::int64_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    // Both values are divisors below.
    if (frameBytes == 0 || spec.freq <= 0)
        ThrowNotASound(path, SoundKind::Wave, "no sample format");
    return std::int64_t(bytes) / frameBytes * 1000 / spec.freq;
}

} // namespace

std::int64_t OggLengthMs(const std::string& path, OpenedSoundFile& opened)
{
    std::string why;
    const auto scan = ScanOgg(opened.file.Get(), why);
    if (!scan)
        ThrowNotASound(path, SoundKind::Ogg, why);
    // Judged by the most its decoder can give: the granule positions may claim less.
    CheckLength(path, std::max(scan->durationMs, scan->longestMs));
    // The scan's duration is returned even where the larger estimate was the one checked.
    return scan->durationMs;
}

std::int64_t CheckedLengthMs(const std::string& path, OpenedSoundFile& opened, WaveDecode decode)
{
    if (opened.kind == SoundKind::Wave)
        return WaveLengthMs(opened, path, decode);
    if (opened.kind == SoundKind::Ogg)
        return OggLengthMs(path, opened);
    const auto scan = ScanMp3(opened.file.Get(), true);
    if (!scan)
        ThrowNotASound(path, SoundKind::Mp3, "no MPEG audio frames");
    return scan->durationMs;
}
