#pragma once

#include "audio/AudioBackend.h"

#include <memory>
#include <string>

class ChannelPool;
class MixerDevice;
class SilentAudioBackend;

// The sound device through SDL2_mixer (its audio subsystem only): WAV effects each on a channel
// of their own, the MP3 music streamed, all mixed. Without a usable device it plays silently,
// first on SDL's dummy driver (trying the real one again at later plays, see MixerDevice) and,
// should even that fail, on timers alone; it says so on stderr. One at a time per process;
// every sound must be closed before it goes.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::unique_ptr<AudioSound> Load(const std::string& path) override;

    // The SDL driver in use ("pulseaudio", "dummy", ...), or "" when only timers are left.
    std::string Driver() const;

private:
    std::shared_ptr<ChannelPool> channels;
    std::shared_ptr<MixerDevice> device;
    std::unique_ptr<SilentAudioBackend> silent;
};
