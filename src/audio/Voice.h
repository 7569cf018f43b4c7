#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioBackend;
class TMediaPlayer;
namespace tk {
class Clock;
class Dispatcher;
class TTimer;
} // namespace tk

// The read-aloud voice: texts of the table spoken from their clips (see texts/Spoken.h), one
// after another on a player of its own, with the music lowered while it speaks. Switched off,
// it reads nothing. A clip is opened on a step of its own, never inside the handler that asked
// for it, so a missing or damaged clip gives its error box there and leaves the screen's own
// steps whole.
class TVoice {
public:
    TVoice(AudioBackend& backend, tk::Dispatcher& dispatcher, tk::Clock& clock);
    ~TVoice();
    TVoice(const TVoice&) = delete;
    TVoice& operator=(const TVoice&) = delete;

    bool On() const { return on; }
    // Switching off cuts off whatever is being read.
    void SetOn(bool value);

    // Reads the texts (keys of the table) in order, cutting off what was being read. With
    // `after` given and still sounding, the reading starts once its sound has ended.
    void Read(std::vector<std::string> keys, const TMediaPlayer* after = nullptr);
    // Stops reading; the music comes back up.
    void Cut();
    bool Speaking() const { return ducked; }

private:
    void Begin(std::uint64_t reading);
    void PlayNext();
    void ClipEnded();
    void Release();
    void Duck(bool down);

    AudioBackend& backend;
    tk::Dispatcher& dispatcher;
    std::unique_ptr<TMediaPlayer> player;
    std::unique_ptr<tk::TTimer> wait;
    std::vector<std::string> clips;
    std::size_t next = 0;
    // Counts readings: a step posted for one that was cut off since does nothing.
    std::uint64_t reading = 0;
    std::shared_ptr<TVoice*> self;
    bool on = false;
    bool ducked = false;
};
