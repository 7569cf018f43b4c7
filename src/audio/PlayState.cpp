#include "audio/PlayState.h"

#include <algorithm>

std::int64_t PlayState::PositionLocked() const
{
    if (!playing)
        return positionMs;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startedAt).count();
    return std::min(lengthMs, positionMs + elapsed);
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

std::uint64_t PlayState::Start()
{
    std::lock_guard lock(mutex);
    positionMs = PositionLocked();
    startedAt = Clock::now();
    playing = true;
    return ++token;
}

void PlayState::Halt()
{
    std::lock_guard lock(mutex);
    positionMs = PositionLocked();
    playing = false;
    ++token;
}

void PlayState::Rewind()
{
    std::lock_guard lock(mutex);
    positionMs = 0;
    playing = false;
    ++token;
}

bool PlayState::Ended(std::uint64_t ended)
{
    std::lock_guard lock(mutex);
    if (!playing || ended != token)
        return false;
    positionMs = lengthMs;
    playing = false;
    return true;
}

bool PlayState::Wrapped(std::uint64_t ended)
{
    std::lock_guard lock(mutex);
    if (!playing || ended != token)
        return false;
    positionMs = 0;
    startedAt = Clock::now();
    ++token;
    return true;
}

std::uint64_t PlayState::Continue()
{
    std::lock_guard lock(mutex);
    return ++token;
}

void PlayState::HoldAtEnd()
{
    std::lock_guard lock(mutex);
    positionMs = lengthMs;
    playing = false;
    ++token;
}
