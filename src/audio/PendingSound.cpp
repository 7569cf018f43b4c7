/*
 * Stands in for a sound until its samples are decoded, then passes calls on to the real one.
 * Before that, a play either waits as a token or runs silently on the clock with a timer for its
 * end; Halt clears both. Attach runs on the device's thread, so the state is shared with it and
 * guarded by one mutex.
 */
#include "audio/PendingSound.h"

#include "audio/MixerDevice.h"
#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SilentPlay.h"

#include <utility>

namespace {

// Stops whatever plays before the samples are there: a waiting play or a silent one.
void Halt(PendingSound::State& state)
{
    // Emptying the field before the cut means that Attach finds no play to start later.
    if (auto waiting = std::exchange(state.waiting, nullptr))
        waiting->Cut();
    state.clock->Halt();
    state.timer->Cancel(std::exchange(state.silentEnd, 0));
}

} // namespace

PendingSound::PendingSound(std::shared_ptr<PlayState> clock, std::shared_ptr<MixerDevice> device,
                           std::shared_ptr<EndTimer> timer)
    : state(std::make_shared<State>())
{
    state->clock = std::move(clock);
    state->device = std::move(device);
    state->timer = std::move(timer);
}

PendingSound::~PendingSound()
{
    // Declared before the lock, so the sound is destroyed after the mutex is released.
    std::unique_ptr<AudioSound> sound;
    std::lock_guard lock(state->mutex);
    sound = std::move(state->sound);
    Halt(*state);
}

std::int64_t PendingSound::LengthMs() const
{
    std::lock_guard lock(state->mutex);
    return state->sound ? state->sound->LengthMs() : state->clock->LengthMs();
}

std::int64_t PendingSound::PositionMs() const
{
    std::lock_guard lock(state->mutex);
    return state->sound ? state->sound->PositionMs() : state->clock->PositionMs();
}

bool PendingSound::Playing() const
{
    std::lock_guard lock(state->mutex);
    // A waiting play counts as playing, although the clock has not started for it.
    return state->sound ? state->sound->Playing() : state->waiting || state->clock->Playing();
}

bool PendingSound::Play(std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Play(std::move(token));
    // The new play replaces an earlier one, whose end must not be reported any more.
    Halt(*state);
    if (!state->noSamples && state->device->PlaysWait()) {
        state->waiting = std::move(token);
        state->waitingSince = std::chrono::steady_clock::now();
        return true;
    }
    state->silentEnd = PlaySilently(state->clock, std::move(token), *state->timer);
    return true;
}

void PendingSound::Stop()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Stop();
    Halt(*state);
}

void PendingSound::Rewind()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        return state->sound->Rewind();
    Halt(*state);
    state->clock->Rewind();
}

void PendingSound::HoldAtEnd()
{
    std::lock_guard lock(state->mutex);
    if (state->sound)
        state->sound->HoldAtEnd();
}

void PendingSound::Attach(const std::weak_ptr<State>& pending, std::unique_ptr<AudioSound> sound)
{
    // Holding the state keeps its mutex alive even if the PendingSound goes meanwhile; the lock,
    // declared later, is released first.
    const auto state = pending.lock();
    if (!state)
        return; // closed meanwhile; the sound goes here
    std::lock_guard lock(state->mutex);
    auto waiting = std::exchange(state->waiting, nullptr);
    const bool onTime = state->device->OnTimeFor(state->waitingSince);
    // Later plays see this and go silent at once, without waiting for samples that will not come.
    if (!sound)
        state->noSamples = true;
    else
        state->sound = std::move(sound);
    if (!waiting)
        return;
    // Too late, or without samples, the play is counted from when it was asked for, so the time
    // spent waiting is part of its length.
    if (state->sound && onTime)
        state->sound->Play(std::move(waiting));
    else
        state->silentEnd = PlaySilently(state->clock, std::move(waiting), *state->timer, state->waitingSince);
}
