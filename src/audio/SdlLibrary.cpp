/*
 * Opens four sound libraries at run time and fills one table of function pointers from them. The
 * first LoadSdlLibrary call runs Load under a once flag, and its outcome is final: a failed load
 * is not tried again. `loaded` is set last, so a thread that sees it true also sees the filled
 * table.
 */
#include "audio/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace {

SdlLibrary library;
std::once_flag loadOnce;
std::atomic<bool> loaded{false};
// Written only inside Load, so it can be read without a lock once call_once has returned.
std::string loadError;

void* Open(const char* soname)
{
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        loadError = ::dlerror();
    return handle;
}

template <class Function>
bool Find(void* handle, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(::dlsym(handle, name));
    if (!into)
        loadError = std::string("no ") + name + " in the sound library";
    return into != nullptr;
}

void Load()
{
    // Kept open for the rest of the run: the audio thread runs code from them to the end.
    void* sdl = Open("libSDL2-2.0.so.0");
    void* mixer = sdl ? Open("libSDL2_mixer-2.0.so.0") : nullptr;
    void* mpg123 = mixer ? Open("libmpg123.so.0") : nullptr;
    void* vorbisfile = mpg123 ? Open("libvorbisfile.so.3") : nullptr;
    // A failed open skips the ones after it, so this last handle is null if any of the four is.
    if (!vorbisfile)
        return;
    bool all = true;
// After the first missing function `all &&` skips the other lookups, so loadError names that one.
#define LAGUNOV_FIND_SDL(name) all = all && Find(sdl, #name, library.name);
#define LAGUNOV_FIND_MIXER(name) all = all && Find(mixer, #name, library.name);
#define LAGUNOV_FIND_MPG123(name) all = all && Find(mpg123, #name, library.name);
#define LAGUNOV_FIND_VORBISFILE(name) all = all && Find(vorbisfile, #name, library.name);
    LAGUNOV_SDL_FUNCTIONS(LAGUNOV_FIND_SDL)
    LAGUNOV_MIXER_FUNCTIONS(LAGUNOV_FIND_MIXER)
    LAGUNOV_MPG123_FUNCTIONS(LAGUNOV_FIND_MPG123)
    LAGUNOV_VORBISFILE_FUNCTIONS(LAGUNOV_FIND_VORBISFILE)
#undef LAGUNOV_FIND_SDL
#undef LAGUNOV_FIND_MIXER
#undef LAGUNOV_FIND_MPG123
#undef LAGUNOV_FIND_VORBISFILE
    loaded = all;
}

} // namespace

bool LoadSdlLibrary(std::string& why)
{
    std::call_once(loadOnce, Load);
    if (!loaded)
        why = "the sound library cannot be loaded (" + loadError + ")";
    return loaded;
}

bool SdlLibraryLoaded()
{
    return loaded;
}

const SdlLibrary& Sdl()
{
    return library;
}
