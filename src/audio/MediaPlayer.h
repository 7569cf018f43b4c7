#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AudioBackend;
class AudioSound;
class PlayToken;
namespace tk {
class Dispatcher;
}

enum TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

// A hidden media player holding at most one open sound. Commands run on the user-interface
// thread; completion notices come later through the dispatcher, each as an event of its own,
// after the handler that gave the command has returned.
class TMediaPlayer {
public:
    TMediaPlayer(AudioBackend& backend, tk::Dispatcher& dispatcher);
    ~TMediaPlayer(); // closes the open sound; no notice arrives after this
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    std::string FileName;
    // Whether the next Open, Play or Stop requests a notice; used up by it. Unset: only Play does.
    std::optional<bool> Notify;
    TMPNotifyValues NotifyValue = nvSuccessful;
    std::function<void()> OnNotify;

    // Closes the open sound, then opens FileName. Throws tk::EMCIDeviceError; then no sound is open.
    void Open();
    // Starts playing, from the start if the position is at the end, and returns at once.
    void Play();
    void Stop();
    void Rewind();
    // Closes the open sound, if there is one, letting its file and samples go; a play in
    // progress is cut short.
    void Close();
    // Play, Stop and Rewind throw tk::EMCIDeviceError "No MCI device open" without one.
    bool HasSoundOpen() const { return sound != nullptr; }
    // How long the play in progress has still to sound; 0 when none is playing.
    std::int64_t RemainingMs() const;

private:
    bool UseNotify(bool byDefault);
    void RequireOpenSound() const;
    // Catches up with a play that has reached its end but whose report is still on its way.
    void Settle();
    // A successful notice, if one is pending: handled at once, or posted as an event of its own.
    void FinishPlay(bool deliverNow);
    void CutShortPlay();
    void PlayReachedEnd(const std::shared_ptr<PlayToken>& ended);
    void PostNotice(TMPNotifyValues value);
    void Deliver(TMPNotifyValues value);

    AudioBackend& backend;
    tk::Dispatcher& dispatcher;
    std::unique_ptr<AudioSound> sound;
    // The token of the play in progress, the same the sound has: an end report that carries
    // another is late, and ignored.
    std::shared_ptr<PlayToken> play;
    bool playNoticePending = false;
    // The player's own token, cut when it goes: posted work carries it and does nothing then.
    std::shared_ptr<PlayToken> present;
};
