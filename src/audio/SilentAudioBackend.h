#pragma once

#include "audio/AudioBackend.h"

#include <memory>

class EndTimer;

// Sound with no device at all: files are still read and checked, and each play ends when it
// would have ended aloud.
class SilentAudioBackend : public AudioBackend {
public:
    SilentAudioBackend();
    ~SilentAudioBackend() override;
    std::unique_ptr<AudioSound> Load(const std::string& path) override;

private:
    std::shared_ptr<EndTimer> timer;
};
