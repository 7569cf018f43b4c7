#include "audio/SdlSounds.h"

#include "audio/MixerDevice.h"
#include "audio/PlayState.h"
#include "audio/SdlLibrary.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

namespace {

// SDL_mixer reports the end of a channel or of the music through plain callbacks, from the
// audio thread or, when a play is halted or replaced, at once on the calling thread. Each play
// arms a route before it starts; halting disarms it first, so the callback that halting fires
// finds nothing, and a report that raced the halt is voided by the play's token.
constexpr int MusicRoute = -1;

struct Route {
    std::shared_ptr<PlayState> state;
    std::uint64_t token = 0;
    std::function<void()> ended;
};

std::mutex routeMutex;
std::map<int, Route> routes;
std::shared_ptr<PlayState> musicOwner; // whose sound is on the music stream
// The music stream loops inside the mixer, so the next round follows the last sample of the
// one before with no seam; a wrap is the end of a play. From a wrap until a Play takes the new
// round over (or HoldAtEnd stops it) the stream coasts.
bool musicCoasting = false;
std::atomic<double> lastMusicPosition{0}; // where the last mixed block left the stream

void Arm(int key, std::shared_ptr<PlayState> state, std::uint64_t token, std::function<void()> ended)
{
    std::lock_guard lock(routeMutex);
    routes[key] = Route{std::move(state), token, std::move(ended)};
}

void Disarm(int key)
{
    Route dropped;
    {
        std::lock_guard lock(routeMutex);
        const auto it = routes.find(key);
        if (it == routes.end())
            return;
        dropped = std::move(it->second);
        routes.erase(it);
    }
}

void Fire(int key)
{
    Route route;
    {
        std::lock_guard lock(routeMutex);
        const auto it = routes.find(key);
        if (it == routes.end())
            return;
        route = std::move(it->second);
        routes.erase(it);
    }
    if (route.state->Ended(route.token))
        route.ended();
}

void SDLCALL ChannelFinished(int channel) { Fire(channel); }
void SDLCALL MusicFinished() { Fire(MusicRoute); }

// After every mixed block, on the audio thread: the music's position going back means the
// decoder has wrapped to the start within this block.
void SDLCALL WatchMusicWrap(int, void*, int, void*)
{
    if (!Sdl().Mix_PlayingMusic())
        return;
    const double position = Sdl().Mix_GetMusicPosition(nullptr);
    const bool wrapped = position >= 0 && position + 0.001 < lastMusicPosition;
    lastMusicPosition = position;
    if (!wrapped)
        return;
    Route route;
    {
        std::lock_guard lock(routeMutex);
        const auto it = routes.find(MusicRoute);
        if (it == routes.end() || !it->second.state->Wrapped(it->second.token))
            return;
        route = std::move(it->second);
        routes.erase(it);
        musicCoasting = true;
    }
    route.ended();
}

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

    bool Play(std::function<void()> ended) override
    {
        device->BeforePlay();
        Stop();
        const Uint32 offset = Uint32(state->PositionMs() * framesPerSecond / 1000) * Uint32(frameBytes);
        if (offset >= chunk->alen) {
            if (state->Ended(state->Start()))
                ended();
            return true;
        }
        tail = Sdl().Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!tail)
            return false;
        const std::uint64_t token = state->Start();
        Arm(channel, state, token, std::move(ended));
        if (Sdl().Mix_PlayChannel(channel, tail, 0) < 0) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override
    {
        state->Halt();
        Disarm(channel);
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
        {
            std::lock_guard lock(routeMutex);
            if (musicOwner == state)
                musicOwner.reset();
        }
        Sdl().Mix_FreeMusic(music);
    }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::function<void()> ended) override
    {
        // A device opened anew halts the stream, and with it any coasting round.
        device->BeforePlay();
        std::shared_ptr<PlayState> previous;
        {
            std::lock_guard lock(routeMutex);
            if (musicCoasting && musicOwner == state) {
                // The round that began at the last wrap is this play: nothing restarts.
                musicCoasting = false;
                routes[MusicRoute] = Route{state, state->Continue(), std::move(ended)};
                return true;
            }
            musicCoasting = false;
            previous = std::exchange(musicOwner, state);
        }
        // There is one music stream: another MP3 on it is silenced, and so is this one's earlier play.
        if (previous)
            previous->Halt();
        Disarm(MusicRoute);
        Sdl().Mix_HaltMusic();

        const double from = double(state->PositionMs()) / 1000.0;
        const std::uint64_t token = state->Start();
        Arm(MusicRoute, state, token, std::move(ended));
        // Looping for ever inside the mixer; each wrap ends a play (WatchMusicWrap).
        lastMusicPosition = from;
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
        bool onStream;
        {
            std::lock_guard lock(routeMutex);
            onStream = musicOwner == state;
            if (onStream)
                musicCoasting = false;
        }
        if (onStream) {
            Disarm(MusicRoute);
            Sdl().Mix_HaltMusic();
        }
    }

    void HoldAtEnd() override
    {
        {
            std::lock_guard lock(routeMutex);
            if (!musicCoasting || musicOwner != state)
                return;
        }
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

void InstallEndReports()
{
    Sdl().Mix_ChannelFinished(ChannelFinished);
    Sdl().Mix_HookMusicFinished(MusicFinished);
    Sdl().Mix_RegisterEffect(MIX_CHANNEL_POST, WatchMusicWrap, nullptr, nullptr);
}

void RemoveEndReports()
{
    Sdl().Mix_UnregisterEffect(MIX_CHANNEL_POST, WatchMusicWrap);
    Sdl().Mix_ChannelFinished(nullptr);
    Sdl().Mix_HookMusicFinished(nullptr);
    std::lock_guard lock(routeMutex);
    routes.clear();
    musicOwner.reset();
    musicCoasting = false;
}
