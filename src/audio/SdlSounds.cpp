#include "audio/SdlSounds.h"

#include "audio/MixerDevice.h"
#include "audio/MixerRoutes.h"
#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SdlLibrary.h"

#include <algorithm>
#include <utility>

namespace {

class ChunkSound : public AudioSound {
public:
    ChunkSound(Mix_Chunk* chunk, std::shared_ptr<ChannelPool> channels, std::shared_ptr<MixerDevice> device)
        : chunk(chunk), channels(std::move(channels)), channel(this->channels->Acquire()), device(std::move(device))
    {
        int frequency = 0;
        int channelCount = 0;
        Uint16 format = 0;
        Sdl().Mix_QuerySpec(&frequency, &format, &channelCount);
        frameBytes = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * channelCount);
        framesPerSecond = std::max(1, frequency);
        state = std::make_shared<PlayState>(std::int64_t(chunk->alen / frameBytes) * 1000 / framesPerSecond);
    }

    ~ChunkSound() override
    {
        Stop();
        Sdl().Mix_FreeChunk(chunk);
        channels->Release(channel);
    }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        device->BeforePlay();
        Stop();
        const Uint32 offset = Uint32(state->PositionMs() * framesPerSecond / 1000) * Uint32(frameBytes);
        if (offset >= chunk->alen) {
            state->Start(token);
            if (state->Ended(token))
                token->End();
            return true;
        }
        tail = Sdl().Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!tail)
            return false;
        state->Start(token);
        device->Routes().Arm(channel, state, std::move(token));
        if (Sdl().Mix_PlayChannel(channel, tail, 0) < 0) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override
    {
        state->Halt();
        device->Routes().Disarm(channel);
        Sdl().Mix_HaltChannel(channel);
        if (tail) {
            Sdl().Mix_FreeChunk(tail); // only the header: the samples belong to chunk
            tail = nullptr;
        }
    }

    void Rewind() override
    {
        Stop();
        state->Rewind();
    }

private:
    Mix_Chunk* const chunk;
    Mix_Chunk* tail = nullptr; // the part from the position on, played in place
    std::shared_ptr<ChannelPool> channels;
    const int channel;
    std::shared_ptr<MixerDevice> device;
    int frameBytes = 4;
    int framesPerSecond = 44100;
    std::shared_ptr<PlayState> state;
};

class MusicSound : public AudioSound {
public:
    MusicSound(Mix_Music* music, std::int64_t lengthMs, std::shared_ptr<MixerDevice> device)
        : music(music), state(std::make_shared<PlayState>(lengthMs)), device(std::move(device))
    {
    }

    ~MusicSound() override
    {
        Stop();
        device->Routes().ForgetStream(state);
        Sdl().Mix_FreeMusic(music);
    }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        // A device opened anew halts the stream, and with it any coasting round.
        device->BeforePlay();
        MixerRoutes& routes = device->Routes();
        // The round that began at the last wrap is this play: nothing restarts.
        if (routes.ContinueRound(state, token))
            return true;
        // There is one music stream: another MP3 on it is silenced, and so is this one's earlier play.
        if (const auto previous = routes.TakeStream(state))
            previous->Halt();
        routes.Disarm(MixerRoutes::MusicStream);
        Sdl().Mix_HaltMusic();

        const double from = double(state->PositionMs()) / 1000.0;
        state->Start(token);
        routes.ArmStream(state, std::move(token), from);
        // Looping for ever inside the mixer; each wrap ends a play (MixerRoutes).
        const int result = from > 0 ? Sdl().Mix_FadeInMusicPos(music, -1, 0, from) : Sdl().Mix_PlayMusic(music, -1);
        if (result != 0) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override
    {
        state->Halt();
        if (device->Routes().LeaveStream(state)) {
            device->Routes().Disarm(MixerRoutes::MusicStream);
            Sdl().Mix_HaltMusic();
        }
    }

    void HoldAtEnd() override
    {
        if (!device->Routes().Coasting(state))
            return;
        Stop();
        state->HoldAtEnd();
    }

    void Rewind() override
    {
        Stop();
        state->Rewind();
    }

private:
    Mix_Music* const music;
    std::shared_ptr<PlayState> state;
    std::shared_ptr<MixerDevice> device;
};

} // namespace

int ChannelPool::Acquire()
{
    std::lock_guard lock(mutex);
    const auto free = std::find(used.begin(), used.end(), false);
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
    used[std::size_t(channel)] = false;
}

std::unique_ptr<AudioSound> MakeChunkSound(Mix_Chunk* chunk, std::shared_ptr<ChannelPool> channels,
                                           std::shared_ptr<MixerDevice> device)
{
    return std::make_unique<ChunkSound>(chunk, std::move(channels), std::move(device));
}

std::unique_ptr<AudioSound> MakeMusicSound(Mix_Music* music, std::int64_t lengthMs, std::shared_ptr<MixerDevice> device)
{
    return std::make_unique<MusicSound>(music, lengthMs, std::move(device));
}
