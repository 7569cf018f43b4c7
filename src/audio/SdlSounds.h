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

private:
    std::mutex mutex;
    std::vector<bool> used;
    const int volume;
};

// Both take ownership of what they are given.
std::unique_ptr<AudioSound> MakeChunkSound(Mix_Chunk* chunk, std::shared_ptr<ChannelPool> channels);
std::unique_ptr<AudioSound> MakeMusicSound(Mix_Music* music, std::int64_t lengthMs);

// Points SDL_mixer's end callbacks at the sounds; while the mixer is open.
void InstallEndReports();
void RemoveEndReports();
