#include "audio/MixerDevice.h"

#include "audio/SdlLibrary.h"
#include "audio/SdlSounds.h"

#include <iostream>

namespace {

// Effects peak near -3 dBFS and the music near -8 dBFS: at these levels the music and two
// effects peaking together stay just below full scale (effects at 60 % already clip), and the
// music sits under the effects.
constexpr int MusicVolume = MIX_MAX_VOLUME * 70 / 100;
constexpr auto RetryEvery = std::chrono::seconds(3);
// SDL numbers open devices from 2 (1 is its old single-device interface); the mixer opens one.
constexpr int HighestDeviceId = 16;

} // namespace

bool MixerDevice::OpenDriver(std::string& why)
{
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound driver works (") + Sdl().SDL_GetError() + ")";
        return false;
    }
    // 1024 frames: about 23 ms from a command to the ear.
    if (Sdl().Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("the sound device cannot be opened (") + Sdl().SDL_GetError() + ")";
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Sdl().Mix_Init(MIX_INIT_MP3);
    Sdl().Mix_AllocateChannels(0);
    Sdl().Mix_VolumeMusic(MusicVolume);
    routes.Install();
    if (channels)
        channels->Reserve();
    driver = Sdl().SDL_GetCurrentAudioDriver();
    open = true;
    return true;
}

bool MixerDevice::Open(std::string& why)
{
    lastTry = Clock::now();
    makeshift = false;
    if (OpenDriver(why))
        return true;
    Sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyWhy;
    const bool onDummy = OpenDriver(dummyWhy);
    Sdl().SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    makeshift = onDummy;
    return onDummy;
}

void MixerDevice::Release()
{
    // Halting reports the plays it cuts as ended, as the silence they now are.
    Sdl().Mix_HaltChannel(-1);
    Sdl().Mix_HaltMusic();
    routes.Remove();
    Sdl().Mix_CloseAudio();
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

void MixerDevice::Close()
{
    if (!open)
        return;
    routes.Remove();
    Release();
    Sdl().Mix_Quit();
}

bool MixerDevice::Lost() const
{
    for (int id = 1; id <= HighestDeviceId; ++id)
        if (Sdl().SDL_GetAudioDeviceStatus(SDL_AudioDeviceID(id)) != SDL_AUDIO_STOPPED)
            return false;
    return true;
}

void MixerDevice::BeforePlay()
{
    if (!open || !(makeshift || Lost()) || Clock::now() - lastTry < RetryEvery)
        return;
    lastTry = Clock::now();
    Release();
    std::string why;
    const bool wasMakeshift = makeshift;
    if (!Open(why))
        return;
    if (!makeshift)
        std::cerr << "lagunov: sound is back on " << driver << "\n";
    else if (!wasMakeshift)
        std::cerr << "lagunov: the sound device went away (" << why << "); playing silently\n";
}
