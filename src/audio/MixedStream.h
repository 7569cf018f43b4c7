#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class PlayState;
class PlayToken;
class StreamDecoder;

// The music: it loops, and is lowered under a voice. The voice: it ends, and sounds at the
// effects' level.
enum class StreamKind { Music, Voice };

// One of the mixer's two streams, decoded here on SDL's audio thread into each mixed block, in
// the mixer's music hook before the effects' channels are added to it. So the music's level can
// follow a ramp sample by sample, and a loop goes on from its start within the very block that
// ends it: a wrap ends the play (reported through its token) and the stream goes on, coasting,
// until a Play takes the new round over or HoldAtEnd stops it. The voice's end ends its play.
// The mixer device owns both; each sound on one lends it its decoder while it plays.
class MixedStream {
public:
    explicit MixedStream(StreamKind kind) : kind(kind) {}

    // Mixed into the open mixer, whose format it is given; Remove reports the play it halts as
    // ended, as the silence it now is.
    void Install(int rate, int channels);
    void Remove();
    // On the audio thread, from the mixer's music hook: adds this stream's next `bytes` to `into`.
    void MixInto(unsigned char* into, int bytes);

    // From the user-interface thread, while the mixer is open.
    // `state`'s sound takes the stream over and plays from `fromMs` as the play of `token`; another
    // sound's play on it is halted.
    void Play(StreamDecoder& decoder, const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token,
              std::int64_t fromMs);
    // When the stream coasts on `state`'s sound: makes that round the play of `token`. False otherwise.
    bool ContinueRound(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token);
    // Halts the stream if it plays `state`'s sound.
    void Stop(const std::shared_ptr<PlayState>& state);
    bool Coasting(const std::shared_ptr<PlayState>& state);
    // The sound goes: its decoder is not used again.
    void Forget(const std::shared_ptr<PlayState>& state);

    // The music at least 10 dB lower (a voice speaks), or back at its level, in a ramp of 150 ms.
    // Any thread; it holds while no music plays, too. The voice is never lowered.
    void Duck(bool down);

private:
    void MixLocked(std::int16_t* into, std::size_t frames, std::shared_ptr<PlayToken>& ended);

    const StreamKind kind;
    std::mutex mutex;
    int rate = 44100;
    int channels = 2;
    StreamDecoder* decoder = nullptr; // lent by the sound that owns the stream
    std::shared_ptr<PlayState> owner;
    std::shared_ptr<PlayToken> play; // the play whose end the next wrap is; none while coasting
    bool playing = false;
    bool coasting = false;
    float gain = 1;   // of the ramp, now
    float target = 1; // where the ramp goes
    std::vector<std::int16_t> decoded;
};
