#include "audio/QuietAlsa.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// snd_lib_error_handler_t, declared here so that building needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded, as SDL keeps it.
        void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!alsa)
            return;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (const auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(SayNothing);
    });
}
