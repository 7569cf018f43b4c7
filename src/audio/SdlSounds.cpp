/*
 * Plays sounds through the mixer in two ways: a decoded chunk on a channel held for the sound's
 * lifetime, or a decoder feeding a stream shared with other sounds. Both keep their position in a
 * PlayState and pass each play's token along to be ended. Play nudges the device first and then
 * asks for a lease; without one the play is only timed, in silence. ChannelPool hands out the
 * channel numbers and claims them again when the mixer is reopened.
 */
#include "audio/SdlSounds.h"

#include "audio/EndTimer.h"
#include "audio/MixerDevice.h"
#include "audio/MixerRoutes.h"
#include "audio/MixedStream.h"
#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SdlLibrary.h"
#include "audio/SilentPlay.h"
#include "audio/StreamDecoder.h"

#include <algorithm>
#include <utility>

namespace {

using Lease = MixerDevice::Lease;

class ChunkSound : public AudioSound {
public:
    ChunkSound(Mix_Chunk* chunk, const MixerParts& parts, std::shared_ptr<PlayState> clock)
        : chunk(chunk), parts(parts), channel(parts.channels->Acquire()), state(std::move(clock))
    {
        int frequency = 0;
        int channelCount = 0;
        Uint16 format = 0;
        Sdl().Mix_QuerySpec(&frequency, &format, &channelCount);
        // One sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes. The floor of 1
        // here and below keeps the divisions from hitting zero.
        frameBytes = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * channelCount);
        framesPerSecond = std::max(1, frequency);
        // Counts whole frames before scaling, in 64 bits so the product fits: 176400 bytes / 4 =
        // 44100 frames, * 1000 / 44100 = 1000 ms.
        const std::int64_t lengthMs = std::int64_t(chunk->alen / frameBytes) * 1000 / framesPerSecond;
        if (state)
            state->SetLengthMs(lengthMs);
        else
            state = std::make_shared<PlayState>(lengthMs);
    }

    ~ChunkSound() override
    {
        // The order matters: the channel must stop reading the samples before the chunk is freed,
        // and it goes back to the pool last, so no other sound gets it while this one still uses
        // it.
        Stop();
        parts.device->Free([chunk = chunk] { Sdl().Mix_FreeChunk(chunk); });
        parts.channels->Release(channel);
    }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        parts.device->Nudge();
        const Lease lease = parts.device->Use();
        // Ends this sound's earlier play, audible or silent, before `tail` is overwritten, as the
        // mixer may still be reading it.
        Halt(lease);
        if (!lease) {
            silentEnd = PlaySilently(state, std::move(token), *parts.timer);
            return true;
        }
        // Rounded down to a whole frame, so samples and channels stay aligned: 1500 ms at 44100 Hz
        // is 66150 frames, or 264600 bytes at 4 bytes each.
        const Uint32 offset = Uint32(state->PositionMs() * framesPerSecond / 1000) * Uint32(frameBytes);
        // From the very end there is nothing to hand to the mixer, so the play starts and ends
        // within this call.
        if (offset >= chunk->alen) {
            state->Start(token);
            if (state->Ended(token))
                token->End();
            return true;
        }
        // The part from the position on, played in place: the samples stay the chunk's.
        tail = Mix_Chunk{0, chunk->abuf + offset, chunk->alen - offset, MIX_MAX_VOLUME};
        // Clock and route are ready before the channel starts, because a short tail could finish
        // before Mix_PlayChannel returns. If the mixer refuses, Halt undoes both.
        state->Start(token);
        parts.device->Routes().Arm(channel, state, std::move(token));
        if (Sdl().Mix_PlayChannel(channel, &tail, 0) < 0) {
            Halt(lease);
            return false;
        }
        return true;
    }

    void Stop() override { Halt(parts.device->Use()); }

    void Rewind() override
    {
        Stop();
        state->Rewind();
    }

private:
    // Takes the caller's lease, so Play can halt and start under the same one.
    void Halt(const Lease& lease)
    {
        state->Halt();
        parts.timer->Cancel(std::exchange(silentEnd, 0));
        // Disarmed before the channel is halted: SDL_mixer reports a halted channel as finished,
        // and that must not pass for the end of the play.
        parts.device->Routes().Disarm(channel);
        // Without the lease the device is closed or closing, and every channel with it.
        if (lease)
            Sdl().Mix_HaltChannel(channel);
    }

    Mix_Chunk* const chunk;
    // A member rather than a local of Play, since the mixer keeps a pointer to it while the
    // channel plays.
    Mix_Chunk tail{};
    const MixerParts parts;
    const int channel;
    int frameBytes = 4;
    int framesPerSecond = 44100;
    std::shared_ptr<PlayState> state;
    EndTimer::Id silentEnd = 0;
};

// The stream works on this object's decoder by reference, so the sound has to be stopped and
// forgotten there before the decoder is destroyed.
class StreamSound : public AudioSound {
public:
    StreamSound(std::unique_ptr<StreamDecoder> decoder, StreamKind kind, const MixerParts& parts,
                std::shared_ptr<PlayState> clock)
        : decoder(std::move(decoder)), kind(kind), parts(parts), state(std::move(clock))
    {
        // `this->` is needed here: the parameter of the same name has already been moved from.
        if (state)
            state->SetLengthMs(this->decoder->LengthMs());
        else
            state = std::make_shared<PlayState>(this->decoder->LengthMs());
    }

    ~StreamSound() override
    {
        Stop();
        Stream().Forget(state);
    }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        // A device opened anew halts the stream, and with it any coasting round.
        parts.device->Nudge();
        MixedStream& stream = Stream();
        const Lease lease = parts.device->Use();
        if (!lease) {
            Halt();
            silentEnd = PlaySilently(state, std::move(token), *parts.timer);
            return true;
        }
        // The round that began at the last wrap is this play: nothing restarts.
        if (stream.ContinueRound(state, token))
            return true;
        // A silent end still pending from a play made without the device would otherwise fire
        // during this one.
        parts.timer->Cancel(std::exchange(silentEnd, 0));
        // One stream of each kind: another sound on it is silenced, and so is this one's earlier play.
        stream.Play(*decoder, state, std::move(token), state->PositionMs());
        return true;
    }

    void Stop() override { Halt(); }

    void HoldAtEnd() override
    {
        // Acts only while the stream coasts on this sound; in any other state the call changes
        // nothing.
        if (!Stream().Coasting(state))
            return;
        Halt();
        state->HoldAtEnd();
    }

    void Rewind() override
    {
        Halt();
        state->Rewind();
    }

private:
    MixedStream& Stream() const { return kind == StreamKind::Music ? parts.device->Music() : parts.device->Voice(); }

    void Halt()
    {
        state->Halt();
        parts.timer->Cancel(std::exchange(silentEnd, 0));
        // The stream is shared, so the state tells it whose play to stop.
        Stream().Stop(state);
    }

    std::unique_ptr<StreamDecoder> decoder;
    const StreamKind kind;
    const MixerParts parts;
    std::shared_ptr<PlayState> state;
    EndTimer::Id silentEnd = 0;
};

} // namespace

int ChannelPool::Acquire()
{
    std::lock_guard lock(mutex);
    const auto free = std::find(used.begin(), used.end(), false);
    // With no free slot this is the old size, which becomes the first new channel: an empty pool
    // gives 0 and grows to 8, and a ninth sound gets 8 and grows it to 16.
    const int channel = int(free - used.begin());
    if (free == used.end()) {
        used.resize(used.size() + 8, false);
        Sdl().Mix_AllocateChannels(int(used.size()));
        Sdl().Mix_ReserveChannels(int(used.size()));
    }
    used[std::size_t(channel)] = true;
    Sdl().Mix_Volume(channel, volume);
    return channel;
}

// Claims the whole pool, free slots included, so the numbers that sounds already hold stay valid.
// The volumes are set again because the channels are new.
void ChannelPool::Reserve()
{
    std::lock_guard lock(mutex);
    if (used.empty())
        return;
    Sdl().Mix_AllocateChannels(int(used.size()));
    Sdl().Mix_ReserveChannels(int(used.size()));
    for (int channel = 0; channel < int(used.size()); ++channel)
        Sdl().Mix_Volume(channel, volume);
}

void ChannelPool::Release(int channel)
{
    std::lock_guard lock(mutex);
    // Only the slot is marked free; the mixer keeps its channels, and Acquire can give this one
    // out again.
    used[std::size_t(channel)] = false;
}

std::unique_ptr<AudioSound> MakeChunkSound(Mix_Chunk* chunk, const MixerParts& parts, std::shared_ptr<PlayState> clock)
{
    return std::make_unique<ChunkSound>(chunk, parts, std::move(clock));
}

std::unique_ptr<AudioSound> MakeStreamSound(std::unique_ptr<StreamDecoder> decoder, StreamKind kind,
                                            const MixerParts& parts, std::shared_ptr<PlayState> clock)
{
    return std::make_unique<StreamSound>(std::move(decoder), kind, parts, std::move(clock));
}
