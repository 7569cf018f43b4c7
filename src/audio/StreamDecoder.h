#pragma once

#include <cstddef>
#include <cstdint>

// A sound decoded as it plays, on SDL's audio thread, into interleaved 16-bit stereo at the
// mixer's rate. Not for two threads at once: its stream calls it under its own lock.
class StreamDecoder {
public:
    virtual ~StreamDecoder() = default;

    virtual std::int64_t LengthMs() const = 0;
    // Decodes at another rate, should the mixer have opened anew at it.
    virtual void Reformat(int rate) = 0;
    // Goes to `ms` from the start.
    virtual void Seek(std::int64_t ms) = 0;
    // Up to `frames` stereo frames into `into`; fewer only at the end of the sound.
    virtual std::size_t Read(std::int16_t* into, std::size_t frames) = 0;
};
