#pragma once

#include <cstdint>
#include <memory>
#include <string>

class PlayToken;

// One open sound on the sound device. Every method is called from the user-interface thread;
// only the end report comes from elsewhere.
class AudioSound {
public:
    virtual ~AudioSound() = default; // silences the sound

    virtual std::int64_t LengthMs() const = 0;
    virtual std::int64_t PositionMs() const = 0;
    virtual bool Playing() const = 0;

    // Starts playing from the position, as the play of `token`. When this play reaches the end,
    // the end is reported through the token, on any thread (the audio thread, or this one inside
    // a later call). False when the device refuses to play.
    virtual bool Play(std::shared_ptr<PlayToken> token) = 0;
    // Halts and keeps the position; the play is cut short.
    virtual void Stop() = 0;
    // Halts and goes back to the start; the play is cut short.
    virtual void Rewind() = 0;
    // A sound may go on from its start the moment a play ends, so that a loop has no seam (the
    // music does); a Play then continues it. Called once the end has been handled and nothing
    // played the sound again: whatever went on stops, and the sound stands at its end.
    virtual void HoldAtEnd() {}
};

// The sound device: opens sound files by their extension (".wav", ".mp3", ".ogg").
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Throws tk::EMCIDeviceError naming the file and what is wrong with it.
    virtual std::unique_ptr<AudioSound> Load(const std::string& path) = 0;
    // The program's first frame is up: a device that waits to be opened may open now.
    virtual void FirstFrameShown() {}
    // While a voice speaks the music is at least 10 dB lower: true lowers it, false brings it
    // back, each in a ramp of about 150 ms. The effects stay as they are. The setting holds
    // for every play until changed, with the music on or off.
    virtual void DuckMusic(bool down) = 0;
};
