#pragma once

#include "audio/AudioBackend.h"
#include "audio/EndTimer.h"

#include <chrono>
#include <memory>
#include <mutex>

class MixerDevice;
class PlayState;

// A sound whose file has been checked but whose samples wait for the mixer, which is being
// opened (or opened again) on the device's thread. A play given meanwhile waits for them while
// the device is expected any moment, and is heard from its start if they come in time (always,
// for a play from before the device was asked to open); otherwise, and whenever no samples
// will come, a play is silent and ends on time. Once the
// decoded sound is attached, everything goes on to it; it keeps its place on the same clock.
class PendingSound : public AudioSound {
public:
    struct State {
        std::mutex mutex;
        std::shared_ptr<PlayState> clock;
        std::shared_ptr<MixerDevice> device;
        std::shared_ptr<EndTimer> timer;
        std::unique_ptr<AudioSound> sound; // once attached
        bool noSamples = false;
        std::shared_ptr<PlayToken> waiting; // the play waiting for the samples
        std::chrono::steady_clock::time_point waitingSince;
        EndTimer::Id silentEnd = 0;
    };

    PendingSound(std::shared_ptr<PlayState> clock, std::shared_ptr<MixerDevice> device, std::shared_ptr<EndTimer> timer);
    ~PendingSound() override;

    std::int64_t LengthMs() const override;
    std::int64_t PositionMs() const override;
    bool Playing() const override;
    bool Play(std::shared_ptr<PlayToken> token) override;
    void Stop() override;
    void Rewind() override;
    void HoldAtEnd() override;

    // For the device's thread: the decoded sound, on `clock`, playing at once if a play still
    // waits in time; or none, when no samples will come.
    static void Attach(const std::weak_ptr<State>& pending, std::unique_ptr<AudioSound> sound);
    std::weak_ptr<State> Handle() const { return state; }

private:
    std::shared_ptr<State> state;
};
