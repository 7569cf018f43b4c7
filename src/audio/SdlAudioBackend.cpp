#include "audio/SdlAudioBackend.h"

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
#include <iostream>
#include <unistd.h>

namespace {

// Effects peak near -3 dBFS and the music near -8 dBFS: at these levels the music and two
// effects peaking together stay just below full scale (effects at 60 % already clip), and the
// music sits under the effects.
constexpr int EffectVolume = MIX_MAX_VOLUME * 50 / 100;
constexpr int MusicVolume = MIX_MAX_VOLUME * 70 / 100;

std::atomic<bool> backendAlive{false};

} // namespace

SdlAudioBackend::SdlAudioBackend() : channels(std::make_shared<ChannelPool>(EffectVolume))
{
    if (backendAlive.exchange(true))
        throw tk::EMCIDeviceError("The sound device is already in use by this program");

    // Ctrl+C must keep ending the program the ordinary way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    if (OpenMixer(why))
        return;

    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyWhy;
    const bool onDummy = OpenMixer(dummyWhy);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!onDummy)
        silent = std::make_unique<SilentAudioBackend>();
    std::cerr << "lagunov: sound is off: " << why << "; playing silently\n";
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (!silent) {
        RemoveEndReports();
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    backendAlive = false;
}

bool SdlAudioBackend::OpenMixer(std::string& why)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound driver works (") + SDL_GetError() + ")";
        return false;
    }
    // 1024 frames: about 23 ms from a command to the ear.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("the sound device cannot be opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(0);
    Mix_VolumeMusic(MusicVolume);
    InstallEndReports();
    driver = SDL_GetCurrentAudioDriver();
    return true;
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
        return MakeChunkSound(chunk, channels);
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
    return MakeMusicSound(music, lengthMs);
}
