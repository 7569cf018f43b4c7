#pragma once

#include "audio/AudioBackend.h"

#include <memory>
#include <mutex>

// A sound whose file has been checked but whose decoder waits for the sound device, which is
// still being opened on its own thread. It takes the commands given meanwhile (a play waits
// for the device, a stop or rewind cancels it) and, once the decoded sound is attached, hands
// everything on to it. Its length is unknown until then.
class PendingSound : public AudioSound {
public:
    struct State {
        std::mutex mutex;
        std::unique_ptr<AudioSound> sound; // once attached
        bool failed = false;
        std::shared_ptr<PlayToken> play; // the play waiting for the device
    };

    PendingSound() : state(std::make_shared<State>()) {}
    ~PendingSound() override;

    std::int64_t LengthMs() const override;
    std::int64_t PositionMs() const override;
    bool Playing() const override;
    bool Play(std::shared_ptr<PlayToken> token) override;
    void Stop() override;
    void Rewind() override;
    void HoldAtEnd() override;

    // For the device's thread: the decoded sound, playing at once if a play is waiting; or
    // none, when the decoder refused the file (the sound then stays silent, and plays fail).
    static void Attach(const std::weak_ptr<State>& pending, std::unique_ptr<AudioSound> sound);
    std::weak_ptr<State> Handle() const { return state; }

private:
    std::shared_ptr<State> state;
};
