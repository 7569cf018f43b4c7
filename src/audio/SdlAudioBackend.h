#pragma once

#include "audio/AudioBackend.h"
#include "audio/SdlSounds.h"
#include "audio/SilentAudioBackend.h"

#include <chrono>
#include <memory>
#include <string>

// The sound device through SDL2_mixer (its audio subsystem only): WAV effects and Ogg Vorbis
// clips each on a channel of their own, the MP3 music decoded as it plays (libmpg123), all mixed. The device opens on a thread of its own
// (MixerDevice), so the caller never waits for it: a file is checked when it is opened, and
// decoded then if the mixer is open, or else on the device's thread once it is. Without a
// usable device it plays silently, first on SDL's dummy driver and, should even that fail, on
// timers alone; it says so on stderr. One at a time per process; every sound must be closed
// before it goes.
class SdlAudioBackend : public AudioBackend {
public:
    // The device opens when the first frame is shown, or after `holdOff` at the latest.
    explicit SdlAudioBackend(std::chrono::milliseconds holdOff = std::chrono::milliseconds(0));
    // Closes the device, waiting a moment at most: one that does not close in time (a sound
    // server that does not answer) is left to close on its own.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::unique_ptr<AudioSound> Load(const std::string& path) override;
    void FirstFrameShown() override;
    void DuckMusic(bool down) override;

    // The SDL driver in use ("pulseaudio", "dummy", ...), or "" when only timers are left. For
    // tests and benchmarks: waits until the device's first open has ended.
    std::string Driver();

private:
    MixerParts parts;
    SilentAudioBackend silent;
};
