#include "audio/MixerRoutes.h"

#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SdlLibrary.h"

#include <utility>

namespace {

// SDL_mixer's end callbacks carry no user data; the open mixer's routes are here meanwhile.
std::atomic<MixerRoutes*> installed{nullptr};

} // namespace

void MixerRoutes::Arm(int key, std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(mutex);
    routes[key] = Route{std::move(state), std::move(token)};
}

void MixerRoutes::Disarm(int key)
{
    Route dropped;
    std::lock_guard lock(mutex);
    const auto it = routes.find(key);
    if (it == routes.end())
        return;
    dropped = std::move(it->second);
    routes.erase(it);
}

void MixerRoutes::Fire(int key)
{
    Route route;
    {
        std::lock_guard lock(mutex);
        const auto it = routes.find(key);
        if (it == routes.end())
            return;
        route = std::move(it->second);
        routes.erase(it);
    }
    if (route.state->Ended(route.token))
        route.token->End();
}

void MixerRoutes::MixedBlock(double position)
{
    const bool wrapped = position >= 0 && position + 0.001 < lastMusicPosition;
    lastMusicPosition = position;
    if (!wrapped)
        return;
    Route route;
    {
        std::lock_guard lock(mutex);
        const auto it = routes.find(MusicStream);
        if (it == routes.end() || !it->second.state->Wrapped(it->second.token))
            return;
        route = std::move(it->second);
        routes.erase(it);
        musicCoasting = true;
    }
    route.token->End();
}

bool MixerRoutes::ContinueRound(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(mutex);
    if (!musicCoasting || musicOwner != state)
        return false;
    musicCoasting = false;
    state->Continue(token);
    routes[MusicStream] = Route{state, std::move(token)};
    return true;
}

std::shared_ptr<PlayState> MixerRoutes::TakeStream(std::shared_ptr<PlayState> state)
{
    std::lock_guard lock(mutex);
    musicCoasting = false;
    return std::exchange(musicOwner, std::move(state));
}

void MixerRoutes::ArmStream(std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token, double position)
{
    std::lock_guard lock(mutex);
    lastMusicPosition = position;
    routes[MusicStream] = Route{std::move(state), std::move(token)};
}

bool MixerRoutes::LeaveStream(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    if (musicOwner != state)
        return false;
    musicCoasting = false;
    return true;
}

bool MixerRoutes::Coasting(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    return musicCoasting && musicOwner == state;
}

void MixerRoutes::ForgetStream(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    if (musicOwner == state)
        musicOwner.reset();
}

void MixerRoutes::ChannelFinished(int channel)
{
    if (MixerRoutes* to = installed)
        to->Fire(channel);
}

void MixerRoutes::MusicFinished()
{
    if (MixerRoutes* to = installed)
        to->Fire(MusicStream);
}

void MixerRoutes::WatchMusicWrap(int, void*, int, void* routes)
{
    if (Sdl().Mix_PlayingMusic())
        static_cast<MixerRoutes*>(routes)->MixedBlock(Sdl().Mix_GetMusicPosition(nullptr));
}

void MixerRoutes::Install()
{
    installed = this;
    Sdl().Mix_ChannelFinished(ChannelFinished);
    Sdl().Mix_HookMusicFinished(MusicFinished);
    Sdl().Mix_RegisterEffect(MIX_CHANNEL_POST, WatchMusicWrap, nullptr, this);
}

void MixerRoutes::Remove()
{
    Sdl().Mix_UnregisterEffect(MIX_CHANNEL_POST, WatchMusicWrap);
    Sdl().Mix_ChannelFinished(nullptr);
    Sdl().Mix_HookMusicFinished(nullptr);
    installed = nullptr;
    std::map<int, Route> dropped;
    std::lock_guard lock(mutex);
    dropped.swap(routes);
    musicOwner.reset();
    musicCoasting = false;
}
