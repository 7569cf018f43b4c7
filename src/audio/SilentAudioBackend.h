#pragma once

#include "audio/AudioBackend.h"

#include <memory>

class EndTimer;

// Sound with no device at all: files are still read and checked, and each play ends when it
// would have ended aloud, on the timer (its own when none is given).
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(std::shared_ptr<EndTimer> timer = nullptr);
    ~SilentAudioBackend() override;
    std::unique_ptr<AudioSound> Load(const std::string& path) override;
    // Nothing to lower; whether the music would be lowered is kept, for whoever asks.
    void DuckMusic(bool down) override { ducked = down; }
    bool MusicDucked() const { return ducked; }

private:
    std::shared_ptr<EndTimer> timer;
    bool ducked = false;
};
