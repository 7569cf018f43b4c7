#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class PlayState;
class PlayToken;

// Where SDL_mixer's end callbacks go: the play on each channel and on the music stream, and
// whose sound the music stream is playing. The mixer device owns one and points the callbacks
// at it while the mixer is open. Each play arms its route before it starts; halting disarms it
// first, so the callback that halting fires finds nothing, and a report that raced the halt is
// voided by the play's token.
class MixerRoutes {
public:
    static constexpr int MusicStream = -1;

    void Arm(int key, std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token);
    void Disarm(int key);

    // The music stream loops inside the mixer, so the next round follows the last sample of the
    // one before with no seam; a wrap is the end of a play. From a wrap until a Play takes the
    // new round over (or HoldAtEnd stops it) the stream coasts.

    // When the stream coasts on `state`'s sound: makes that round the play of `token` and
    // arms its route. False otherwise.
    bool ContinueRound(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token);
    // `state`'s sound takes the stream over; returns the sound that had it.
    std::shared_ptr<PlayState> TakeStream(std::shared_ptr<PlayState> state);
    // Arms the stream's route for a play that starts `position` s into the piece, once the
    // stream has been halted.
    void ArmStream(std::shared_ptr<PlayState> state, std::shared_ptr<PlayToken> token, double position);
    // Whether `state`'s sound has the stream; if so it no longer coasts.
    bool LeaveStream(const std::shared_ptr<PlayState>& state);
    bool Coasting(const std::shared_ptr<PlayState>& state);
    // The sound goes: the stream is nobody's.
    void ForgetStream(const std::shared_ptr<PlayState>& state);

    // Points SDL_mixer's callbacks here, while the mixer is open; Remove also drops every route.
    void Install();
    void Remove();

private:
    struct Route {
        std::shared_ptr<PlayState> state;
        std::shared_ptr<PlayToken> token;
    };
    // The channel or the stream has stopped: the play on it has ended.
    void Fire(int key);
    // After every mixed block, on the audio thread: the stream's position going back means the
    // decoder has wrapped to the start within this block.
    void MixedBlock(double musicPosition);

    static void ChannelFinished(int channel);
    static void MusicFinished();
    static void WatchMusicWrap(int, void*, int, void* routes);

    std::mutex mutex;
    std::map<int, Route> routes;
    std::shared_ptr<PlayState> musicOwner;
    bool musicCoasting = false;
    std::atomic<double> lastMusicPosition{0}; // where the last mixed block left the stream
};
