#pragma once

#include "audio/AudioBackend.h"

#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <vector>

// The two kinds of sound SDL_mixer plays: a WAV decoded whole into a chunk on a channel of its
// own, and an MP3 streamed on the mixer's one music stream.

// Channels reserved for the program, one per open WAV, so no play ever takes another's.
class ChannelPool {
public:
    explicit ChannelPool(int volume) : volume(volume) {}
    int Acquire();
    void Release(int channel);
    // Claims the channels handed out so far again, on a mixer opened anew.
    void Reserve();

private:
    std::mutex mutex;
    std::vector<bool> used;
    const int volume;
};

class MixerDevice;

// Both take ownership of the chunk or the music; every play first lets the device come back.
std::unique_ptr<AudioSound> MakeChunkSound(Mix_Chunk* chunk, std::shared_ptr<ChannelPool> channels,
                                           std::shared_ptr<MixerDevice> device);
std::unique_ptr<AudioSound> MakeMusicSound(Mix_Music* music, std::int64_t lengthMs, std::shared_ptr<MixerDevice> device);
