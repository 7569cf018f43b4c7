/*
 * Carries SDL_mixer's end-of-channel callback to the play that was on that channel. Arm stores the
 * play's state and token; the callback finds the installed object, takes the route out and ends
 * the token if the state agrees. Taking erases the route, so one arming yields at most one report.
 */
#include "audio/MixerRoutes.h"

#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SdlLibrary.h"

#include <atomic>
#include <utility>

namespace {

// SDL_mixer's end callback carries no user data; the open mixer's routes are here meanwhile.
std::atomic<MixerRoutes*> installed{nullptr};

} // namespace

void MixerRoutes::Arm(int channel, std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(mutex);
    routes[channel] = Route{std::move(state), std::move(token)};
}

MixerRoutes::Route MixerRoutes::Take(int channel)
{
    std::lock_guard lock(mutex);
    const auto it = routes.find(channel);
    if (it == routes.end())
        return {};
    Route route = std::move(it->second);
    routes.erase(it);
    return route;
}

void MixerRoutes::Disarm(int channel)
{
    Take(channel); // what it held goes outside the lock
}

void MixerRoutes::Fire(int channel)
{
    const Route route = Take(channel);
    if (route.state && route.state->Ended(route.token))
        route.token->End();
}

void MixerRoutes::ChannelFinished(int channel)
{
    if (MixerRoutes* to = installed)
        to->Fire(channel);
}

void MixerRoutes::Install()
{
    installed = this;
    Sdl().Mix_ChannelFinished(ChannelFinished);
}

void MixerRoutes::Remove()
{
    Sdl().Mix_ChannelFinished(nullptr);
    installed = nullptr;
    // Declared before the lock, so destroyed after it: the dropped states and tokens are released
    // with the mutex free.
    std::map<int, Route> dropped;
    std::lock_guard lock(mutex);
    dropped.swap(routes);
}
