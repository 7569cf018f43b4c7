#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
// The names without a large-file suffix: off_t is 64 bits wide on the program's platforms.
#define MPG123_NO_LARGENAME
#include <mpg123.h>
// The stock callbacks over stdio are not used: the file is read with pread.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <string>

// SDL2 and SDL2_mixer, libmpg123 that decodes the music and libvorbisfile the voice, loaded at run time rather than
// linked: they and the codecs they pull in take a good part of a start-up to load, and nothing
// on the way to the first frame needs them, so the sound device loads them on a thread of its
// own. Calls go through the table, with the libraries' own names and types.
#define LAGUNOV_SDL_FUNCTIONS(X)                                                                   \
    X(SDL_AllocRW)                                                                                 \
    X(SDL_AudioStreamAvailable)                                                                    \
    X(SDL_AudioStreamClear)                                                                        \
    X(SDL_AudioStreamFlush)                                                                        \
    X(SDL_AudioStreamGet)                                                                          \
    X(SDL_AudioStreamPut)                                                                          \
    X(SDL_ClearError)                                                                              \
    X(SDL_FreeAudioStream)                                                                         \
    X(SDL_FreeRW)                                                                                  \
    X(SDL_FreeWAV)                                                                                 \
    X(SDL_GetAudioDeviceStatus)                                                                    \
    X(SDL_GetCurrentAudioDriver)                                                                   \
    X(SDL_GetError)                                                                                \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_LoadWAV_RW)                                                                              \
    X(SDL_NewAudioStream)                                                                          \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_ResetHint)                                                                               \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetHintWithPriority)

#define LAGUNOV_MIXER_FUNCTIONS(X)                                                                 \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_HookMusic)                                                                               \
    X(Mix_Init)                                                                                    \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_PlayChannel)                                                                             \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_Quit)                                                                                    \
    X(Mix_ReserveChannels)                                                                         \
    X(Mix_Volume)

#define LAGUNOV_MPG123_FUNCTIONS(X)                                                                \
    X(mpg123_close)                                                                                \
    X(mpg123_delete)                                                                               \
    X(mpg123_format)                                                                               \
    X(mpg123_format_none)                                                                          \
    X(mpg123_length)                                                                               \
    X(mpg123_new)                                                                                  \
    X(mpg123_open_handle)                                                                          \
    X(mpg123_param)                                                                                \
    X(mpg123_plain_strerror)                                                                       \
    X(mpg123_read)                                                                                 \
    X(mpg123_replace_reader_handle)                                                                \
    X(mpg123_scan)                                                                                 \
    X(mpg123_seek)                                                                                 \
    X(mpg123_strerror)

#define LAGUNOV_VORBISFILE_FUNCTIONS(X)                                                            \
    X(ov_clear)                                                                                    \
    X(ov_info)                                                                                     \
    X(ov_open_callbacks)                                                                           \
    X(ov_pcm_seek)                                                                                 \
    X(ov_read)

struct SdlLibrary {
#define LAGUNOV_DECLARE(name) decltype(&::name) name = nullptr;
    LAGUNOV_SDL_FUNCTIONS(LAGUNOV_DECLARE)
    LAGUNOV_MIXER_FUNCTIONS(LAGUNOV_DECLARE)
    LAGUNOV_MPG123_FUNCTIONS(LAGUNOV_DECLARE)
    LAGUNOV_VORBISFILE_FUNCTIONS(LAGUNOV_DECLARE)
#undef LAGUNOV_DECLARE
};

// Loads them once, from any thread; later calls return at once. False (with the loader's
// reason in `why`) when a library or one of its functions is missing.
bool LoadSdlLibrary(std::string& why);
// Whether they are loaded already, without waiting for a load in progress.
bool SdlLibraryLoaded();
// The table; only after LoadSdlLibrary has returned true.
const SdlLibrary& Sdl();
