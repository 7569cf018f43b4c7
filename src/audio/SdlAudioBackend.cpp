#include "audio/SdlAudioBackend.h"

#include "audio/MixerDevice.h"
#include "audio/Mp3Frames.h"
#include "audio/SdlSounds.h"
#include "audio/SilentAudioBackend.h"
#include "audio/SoundFile.h"
#include "audio/WaveHeader.h"
#include "toolkit/Exceptions.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <iostream>
#include <unistd.h>

namespace {

// Effects peak near -3 dBFS, with the music (MixerDevice) under them.
constexpr int EffectVolume = MIX_MAX_VOLUME * 50 / 100;

std::atomic<bool> backendAlive{false};

} // namespace

SdlAudioBackend::SdlAudioBackend()
    : channels(std::make_shared<ChannelPool>(EffectVolume)), device(std::make_shared<MixerDevice>())
{
    if (backendAlive.exchange(true))
        throw tk::EMCIDeviceError("The sound device is already in use by this program");

    // Ctrl+C must keep ending the program the ordinary way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device->SetChannels(channels);
    std::string why;
    const bool opened = device->Open(why);
    if (!opened)
        silent = std::make_unique<SilentAudioBackend>();
    if (!why.empty())
        std::cerr << "lagunov: sound is off: " << why << "; playing silently\n";
}

SdlAudioBackend::~SdlAudioBackend()
{
    device->Close();
    backendAlive = false;
}

std::string SdlAudioBackend::Driver() const
{
    return silent ? std::string() : device->Driver();
}

std::unique_ptr<AudioSound> SdlAudioBackend::Load(const std::string& path)
{
    if (silent)
        return silent->Load(path);

    OpenedSoundFile opened = OpenSoundFile(path);
    if (opened.kind == SoundKind::Wave) {
        ReadWaveHeader(opened.file.Get(), opened.size, path);
        SDL_ClearError();
        SDL_RWops* file = TakeAsRWops(opened.file);
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!chunk)
            ThrowUndecodable(path, SoundKind::Wave);
        return MakeChunkSound(chunk, channels, device);
    }

    // mpg123 resynchronises past almost anything, so the frames are checked first.
    if (!ScanMp3(opened.file.Get(), false))
        ThrowNotASound(path, SoundKind::Mp3, "no MPEG audio frames");
    // Another descriptor of the same open file, to time it should the decoder not know its length.
    const FileDescriptor spare(::dup(opened.file.Get()));
    SDL_ClearError();
    SDL_RWops* file = TakeAsRWops(opened.file);
    Mix_Music* music = file ? Mix_LoadMUSType_RW(file, MUS_MP3, 1) : nullptr;
    if (!music)
        ThrowUndecodable(path, SoundKind::Mp3);
    const double seconds = Mix_MusicDuration(music);
    std::int64_t lengthMs = std::llround(seconds * 1000);
    if (!(seconds > 0)) {
        const auto scan = ScanMp3(spare.Get(), true);
        lengthMs = scan ? scan->durationMs : 0;
    }
    return MakeMusicSound(music, lengthMs, device);
}
