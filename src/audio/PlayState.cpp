/*
 * Keeps a position that is stored while halted and derived from the steady clock while playing.
 * Start and HaltAt swap the current token under the mutex and cut the old one after releasing it.
 * Ended and Wrapped act only for the current token, so a late report from a replaced play changes
 * nothing.
 */
#include "audio/PlayState.h"

#include "audio/PlayToken.h"

#include <algorithm>
#include <utility>

// The caller holds the mutex. A play started at 2000 ms and running for 500 ms stands at 2500, or
// at the length if that is less.
std::int64_t PlayState::PositionLocked() const
{
    if (!playing)
        return positionMs;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startedAt).count();
    return std::min(lengthMs, positionMs + elapsed);
}

std::int64_t PlayState::LengthMs() const
{
    std::lock_guard lock(mutex);
    return lengthMs;
}

void PlayState::SetLengthMs(std::int64_t ms)
{
    std::lock_guard lock(mutex);
    lengthMs = ms;
}

std::int64_t PlayState::PositionMs() const
{
    std::lock_guard lock(mutex);
    return PositionLocked();
}

bool PlayState::Playing() const
{
    std::lock_guard lock(mutex);
    return playing;
}

void PlayState::Start(std::shared_ptr<PlayToken> token, Clock::time_point at)
{
    std::shared_ptr<PlayToken> before;
    {
        std::lock_guard lock(mutex);
        // Must come before `startedAt` changes, or the time already played would be lost.
        positionMs = PositionLocked();
        startedAt = at;
        playing = true;
        before = std::exchange(play, std::move(token));
    }
    if (before)
        before->Cut();
}

void PlayState::HaltAt(std::int64_t at)
{
    std::shared_ptr<PlayToken> cut;
    {
        std::lock_guard lock(mutex);
        // A negative `at` keeps the present position, which has to be worked out while `playing`
        // is still true.
        positionMs = at >= 0 ? at : PositionLocked();
        playing = false;
        cut = std::exchange(play, nullptr);
    }
    if (cut)
        cut->Cut();
}

void PlayState::Halt()
{
    HaltAt(-1);
}

void PlayState::Rewind()
{
    HaltAt(0);
}

void PlayState::HoldAtEnd()
{
    HaltAt(LengthMs());
}

bool PlayState::Ended(const std::shared_ptr<PlayToken>& token)
{
    std::lock_guard lock(mutex);
    if (!playing || !token || token != play)
        return false;
    positionMs = lengthMs;
    playing = false;
    play.reset();
    return true;
}

bool PlayState::Wrapped(const std::shared_ptr<PlayToken>& token)
{
    std::lock_guard lock(mutex);
    if (!playing || !token || token != play)
        return false;
    positionMs = 0;
    startedAt = Clock::now();
    // `playing` stays true without a token, so end reports are refused until Continue supplies
    // one.
    play.reset();
    return true;
}

void PlayState::Continue(std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(mutex);
    play = std::move(token);
}
