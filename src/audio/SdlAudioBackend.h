#pragma once

#include "audio/AudioBackend.h"
#include "audio/PendingSound.h"

#include "audio/SoundFile.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    // Loads the libraries and opens the device on a thread of its own, so the caller goes on at
    // once; a sound opened before the device is there waits for it (the music as a PendingSound).
    // The thread starts when the first frame is shown, after `holdOff` at the latest, or when
    // a sound other than the music needs the device first.
    explicit SdlAudioBackend(std::chrono::milliseconds holdOff = std::chrono::milliseconds(0));
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::unique_ptr<AudioSound> Load(const std::string& path) override;
    void FirstFrameShown() override;

    // The SDL driver in use ("pulseaudio", "dummy", ...), or "" when only timers are left.
    // Waits for the device.
    std::string Driver();

private:
    struct Pending {
        std::string path;
        OpenedSoundFile file;
        std::weak_ptr<PendingSound::State> state;
    };
    void OpenDevice(std::chrono::milliseconds holdOff);
    void OpenNow();
    void WaitUntilReady();
    static void CheckMp3(const std::string& path, OpenedSoundFile& opened);
    std::unique_ptr<AudioSound> Decode(const std::string& path, OpenedSoundFile& opened);

    std::shared_ptr<ChannelPool> channels;
    std::shared_ptr<MixerDevice> device;
    std::unique_ptr<SilentAudioBackend> silent; // set once by the opener, before ready
    std::mutex mutex;
    std::condition_variable changed;
    bool go = false;
    bool ready = false;
    std::vector<Pending> pending;
    std::thread opener; // last: it starts once the rest is built
};
