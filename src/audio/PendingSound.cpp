#include "audio/PendingSound.h"

#include "audio/PlayToken.h"

#include <limits>
#include <utility>

namespace {

void DropPlay(PendingSound::State& state)
{
    if (state.play)
        state.play->Cut();
    state.play = nullptr;
}

} // namespace

PendingSound::~PendingSound()
{
    std::unique_ptr<AudioSound> sound;
    std::lock_guard lock(state->mutex);
    sound = std::move(state->sound);
    DropPlay(*state);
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
    return state->sound ? state->sound->Playing() : state->play != nullptr;
}

bool PendingSound::Play(std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Play(std::move(token));
    if (state->failed)
        return false;
    DropPlay(*state);
    state->play = std::move(token);
    return true;
}

void PendingSound::Stop()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Stop();
    DropPlay(*state);
}

void PendingSound::Rewind()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Rewind();
    // Nothing has played yet: the position is the start already.
    DropPlay(*state);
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
        DropPlay(*state);
        return;
    }
    state->sound = std::move(sound);
    if (state->play)
        state->sound->Play(std::exchange(state->play, nullptr));
}
