#pragma once

#include <map>
#include <memory>
#include <mutex>

class PlayState;
class PlayToken;

// Where SDL_mixer's end callbacks go: the play on each channel. The mixer device owns one and
// points the callback at it while the mixer is open. Each play arms its route before it
// starts; halting disarms it first, so the callback that halting fires finds nothing, and a
// report that raced the halt is voided by the play's token.
class MixerRoutes {
public:
    void Arm(int channel, std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token);
    void Disarm(int channel);

    // Points SDL_mixer's callback here, while the mixer is open; Remove also drops every route.
    void Install();
    void Remove();

private:
    struct Route {
        std::shared_ptr<PlayState> state;
        std::shared_ptr<PlayToken> token;
    };
    Route Take(int channel);
    // The channel has stopped: the play on it has ended.
    void Fire(int channel);
    static void ChannelFinished(int channel);

    std::mutex mutex;
    std::map<int, Route> routes;
};
