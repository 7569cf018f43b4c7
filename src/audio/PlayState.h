#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

// Where a sound stands, shared between the thread that commands it and the thread that reports
// its end. The position runs on the wall clock while playing, which is what the listener hears
// to within a mixing buffer. Each play gets a token, so an end report that arrives after the
// play was halted or restarted is recognised as stale.
class PlayState {
public:
    explicit PlayState(std::int64_t lengthMs) : lengthMs(lengthMs) {}

    std::int64_t LengthMs() const { return lengthMs; }
    std::int64_t PositionMs() const;
    bool Playing() const;

    // Starts a play from the position and returns its token.
    std::uint64_t Start();
    // Halts where it is.
    void Halt();
    void Rewind();
    // The play of `token` reached the end. False (and nothing changes) when that play is no
    // longer the current one.
    bool Ended(std::uint64_t token);
    // The play of `token` reached the end and the sound went straight on from its start, as a
    // play that is not yet anyone's. False (and nothing changes) when that play is not current.
    bool Wrapped(std::uint64_t token);
    // Makes the sound going on since the last wrap a play of its own and returns its token.
    std::uint64_t Continue();
    // Halts at the end, as if the play had stopped there.
    void HoldAtEnd();

private:
    using Clock = std::chrono::steady_clock;
    std::int64_t PositionLocked() const;

    const std::int64_t lengthMs;
    mutable std::mutex mutex;
    std::int64_t positionMs = 0; // while playing: where this play started
    Clock::time_point startedAt;
    bool playing = false;
    std::uint64_t token = 0;
};
