#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

class PlayToken;

// Where a sound stands, shared between the thread that commands it and the thread that reports
// its end. The position runs on the wall clock while playing, which is what the listener hears
// to within a mixing buffer. It knows the token of the play in progress: an end report is
// taken only for that one, and halting cuts it short.
class PlayState {
public:
    explicit PlayState(std::int64_t lengthMs) : lengthMs(lengthMs) {}

    std::int64_t LengthMs() const;
    // Once the samples are decoded, their length counts.
    void SetLengthMs(std::int64_t ms);
    std::int64_t PositionMs() const;
    bool Playing() const;

    using Clock = std::chrono::steady_clock;
    // Starts the play of `token` from the position, as if at `at` (a play that has been going
    // on unheard since then).
    void Start(std::shared_ptr<PlayToken> token, Clock::time_point at = Clock::now());
    // Halts where it is, cutting the play short.
    void Halt();
    void Rewind();
    // The play of `token` reached the end. False (and nothing changes) when it is no longer the
    // current play; otherwise the caller reports the end through the token.
    bool Ended(const std::shared_ptr<PlayToken>& token);
    // The play of `token` reached the end and the sound went straight on from its start, as a
    // play that is not yet anyone's: the same answer and duty as Ended.
    bool Wrapped(const std::shared_ptr<PlayToken>& token);
    // Makes the sound going on since the last wrap the play of `token`.
    void Continue(std::shared_ptr<PlayToken> token);
    // Halts at the end, as if the play had stopped there.
    void HoldAtEnd();

private:
    std::int64_t PositionLocked() const;
    // Stops, with the position at `at` (or where it is), cutting the current play short.
    void HaltAt(std::int64_t at);

    mutable std::mutex mutex;
    std::int64_t lengthMs;
    std::int64_t positionMs = 0; // while playing: where this play started
    Clock::time_point startedAt;
    bool playing = false;
    std::shared_ptr<PlayToken> play; // none while halted, and while going on past a wrap
};
