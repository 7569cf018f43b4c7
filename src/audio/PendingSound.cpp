#include "audio/PendingSound.h"

#include <limits>

PendingSound::~PendingSound()
{
    std::unique_ptr<AudioSound> sound;
    {
        std::lock_guard lock(state->mutex);
        sound = std::move(state->sound);
        state->wantPlaying = false;
        state->ended = nullptr;
    }
}

std::int64_t PendingSound::LengthMs() const
{
    std::lock_guard lock(state->mutex);
    return state->sound ? state->sound->LengthMs() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t PendingSound::PositionMs() const
{
    std::lock_guard lock(state->mutex);
    return state->sound ? state->sound->PositionMs() : 0;
}

bool PendingSound::Playing() const
{
    std::lock_guard lock(state->mutex);
    return state->sound ? state->sound->Playing() : state->wantPlaying;
}

bool PendingSound::Play(std::function<void()> ended)
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Play(std::move(ended));
    if (state->failed)
        return false;
    state->wantPlaying = true;
    state->ended = std::move(ended);
    return true;
}

void PendingSound::Stop()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Stop();
    state->wantPlaying = false;
    state->ended = nullptr;
}

void PendingSound::Rewind()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Rewind();
    // Nothing has played yet: the position is the start already.
    state->wantPlaying = false;
    state->ended = nullptr;
}

void PendingSound::HoldAtEnd()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        state->sound->HoldAtEnd();
}

void PendingSound::Attach(const std::weak_ptr<State>& pending, std::unique_ptr<AudioSound> sound)
{
    const auto state = pending.lock();
    if (!state)
        return; // closed meanwhile; the sound goes here
    std::lock_guard lock(state->mutex);
    if (!sound) {
        state->failed = true;
        state->wantPlaying = false;
        state->ended = nullptr;
        return;
    }
    state->sound = std::move(sound);
    if (state->wantPlaying)
        state->sound->Play(std::move(state->ended));
    state->wantPlaying = false;
}
