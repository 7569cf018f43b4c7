#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

// SDL2 and SDL2_mixer, loaded at run time rather than linked: the two and the codecs they pull
// in take a good part of a start-up to load, and nothing on the way to the first frame needs
// them, so the sound device loads them on a thread of its own. Calls go through the table,
// with the libraries' own names and types.
#define LAGUNOV_SDL_FUNCTIONS(X)                                                                   \
    X(SDL_AllocRW)                                                                                 \
    X(SDL_ClearError)                                                                              \
    X(SDL_FreeRW)                                                                                  \
    X(SDL_FreeWAV)                                                                                 \
    X(SDL_GetAudioDeviceStatus)                                                                    \
    X(SDL_GetCurrentAudioDriver)                                                                   \
    X(SDL_GetError)                                                                                \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_LoadWAV_RW)                                                                              \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_ResetHint)                                                                               \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetHintWithPriority)

#define LAGUNOV_MIXER_FUNCTIONS(X)                                                                 \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_FadeInMusicPos)                                                                          \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_GetMusicPosition)                                                                        \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_HookMusicFinished)                                                                       \
    X(Mix_Init)                                                                                    \
    X(Mix_LoadMUSType_RW)                                                                          \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_MusicDuration)                                                                           \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_PlayChannel)                                                                           \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_QuickLoad_RAW)                                                                           \
    X(Mix_Quit)                                                                                    \
    X(Mix_RegisterEffect)                                                                          \
    X(Mix_ReserveChannels)                                                                         \
    X(Mix_UnregisterEffect)                                                                        \
    X(Mix_Volume)                                                                                  \
    X(Mix_VolumeMusic)

struct SdlLibrary {
#define LAGUNOV_DECLARE(name) decltype(&::name) name = nullptr;
    LAGUNOV_SDL_FUNCTIONS(LAGUNOV_DECLARE)
    LAGUNOV_MIXER_FUNCTIONS(LAGUNOV_DECLARE)
#undef LAGUNOV_DECLARE
};

// Loads both once, from any thread; later calls return at once. False (with the loader's
// reason in `why`) when either library or one of its functions is missing.
bool LoadSdlLibrary(std::string& why);
// Whether they are loaded already, without waiting for a load in progress.
bool SdlLibraryLoaded();
// The table; only after LoadSdlLibrary has returned true.
const SdlLibrary& Sdl();
