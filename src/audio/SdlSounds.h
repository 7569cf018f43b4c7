#pragma once

#include "audio/AudioBackend.h"

#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <vector>

class EndTimer;
class MixerDevice;
class PlayState;
class StreamDecoder;
enum class StreamKind;

// The two kinds of sound on the mixer: a WAV decoded whole into a chunk on a channel of its own,
// and a sound decoded as it plays on one of the mixer's two streams (an MP3 on the music's, an
// Ogg Vorbis clip on the voice's).

// Channels reserved for the program, one per open WAV, so no play ever takes another's.
class ChannelPool {
public:
    explicit ChannelPool(int volume) : volume(volume) {}
    // With the mixer's lease.
    int Acquire();
    void Release(int channel);
    // Claims the channels handed out so far again, on a mixer opened anew.
    void Reserve();

private:
    std::mutex mutex;
    std::vector<bool> used;
    const int volume;
};

// What a sound on the mixer needs besides its samples.
struct MixerParts {
    std::shared_ptr<MixerDevice> device;
    std::shared_ptr<ChannelPool> channels;
    // Times the plays given while the mixer is not open, which are silent.
    std::shared_ptr<EndTimer> timer;
};

// Both are made with the mixer's lease, take ownership of the chunk or the decoder, and keep
// their place on `clock` (a new one when none is given). Every play first lets the device
// come back.
std::unique_ptr<AudioSound> MakeChunkSound(Mix_Chunk* chunk, const MixerParts& parts, std::shared_ptr<PlayState> clock);
std::unique_ptr<AudioSound> MakeStreamSound(std::unique_ptr<StreamDecoder> decoder, StreamKind kind,
                                            const MixerParts& parts, std::shared_ptr<PlayState> clock);
