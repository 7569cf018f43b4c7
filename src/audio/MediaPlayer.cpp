#include "audio/MediaPlayer.h"

#include "audio/AudioBackend.h"
#include "toolkit/Application.h"
#include "toolkit/Dispatcher.h"
#include "toolkit/Exceptions.h"

#include <algorithm>

TMediaPlayer::TMediaPlayer(AudioBackend& backend, tk::Dispatcher& dispatcher)
    : backend(backend), dispatcher(dispatcher), self(std::make_shared<TMediaPlayer*>(this))
{
}

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::UseNotify(bool byDefault)
{
    const bool wanted = Notify.value_or(byDefault);
    Notify.reset();
    return wanted;
}

void TMediaPlayer::RequireOpenSound() const
{
    if (!sound)
        throw tk::EMCIDeviceError("No MCI device open");
}

void TMediaPlayer::Open()
{
    const bool wanted = UseNotify(false);
    Close();
    sound = backend.Load(FileName);
    if (wanted)
        PostNotice(nvSuccessful);
}

void TMediaPlayer::Play()
{
    RequireOpenSound();
    const bool wanted = UseNotify(true);
    Settle();
    if (playing) {
        // Already sounding: the play goes on; only the notice changes hands.
        if (wanted) {
            if (playNoticePending)
                PostNotice(nvSuperseded);
            playNoticePending = true;
        }
        return;
    }
    if (sound->PositionMs() >= sound->LengthMs())
        sound->Rewind();
    const std::uint64_t generation = ++playGeneration;
    std::weak_ptr<TMediaPlayer*> weak = self;
    tk::Dispatcher* queue = &dispatcher;
    const bool started = sound->Play([weak, queue, generation] {
        queue->Post([weak, generation] {
            if (const auto player = weak.lock())
                (*player)->PlayReachedEnd(generation);
        });
    });
    if (!started) {
        ++playGeneration;
        if (wanted)
            PostNotice(nvFailure);
        return;
    }
    playing = true;
    playNoticePending = wanted;
}

void TMediaPlayer::Stop()
{
    RequireOpenSound();
    const bool wanted = UseNotify(false);
    // No catching up here: until its report is handled the play is on as far as this thread
    // knows, so an end that came just before is cut short too, and the notice that would
    // have restarted the music is an abort.
    if (playing) {
        sound->Stop();
        CutShortPlay();
    }
    if (wanted)
        PostNotice(nvSuccessful);
}

void TMediaPlayer::Rewind()
{
    RequireOpenSound();
    Settle();
    sound->Rewind();
    if (playing)
        CutShortPlay();
}

std::int64_t TMediaPlayer::RemainingMs() const
{
    if (!playing || !sound->Playing())
        return 0;
    return std::max<std::int64_t>(0, sound->LengthMs() - sound->PositionMs());
}

void TMediaPlayer::Close()
{
    if (!sound)
        return;
    Settle();
    if (playing)
        CutShortPlay();
    sound.reset();
}

void TMediaPlayer::Settle()
{
    if (playing && !sound->Playing() && sound->PositionMs() >= sound->LengthMs())
        FinishPlay(false);
}

void TMediaPlayer::FinishPlay(bool deliverNow)
{
    playing = false;
    ++playGeneration;
    if (playNoticePending) {
        playNoticePending = false;
        if (deliverNow)
            Deliver(nvSuccessful);
        else
            PostNotice(nvSuccessful);
    }
}

void TMediaPlayer::CutShortPlay()
{
    playing = false;
    ++playGeneration;
    if (playNoticePending) {
        playNoticePending = false;
        PostNotice(nvAborted);
    }
}

void TMediaPlayer::PlayReachedEnd(std::uint64_t generation)
{
    if (!playing || generation != playGeneration)
        return;
    // The report is an event of its own already: its notice is handled in it, so no command can
    // come between the end and the handler that answers it (a stop there would be undone).
    FinishPlay(true);
    if (!playing && sound)
        sound->HoldAtEnd();
}

void TMediaPlayer::PostNotice(TMPNotifyValues value)
{
    std::weak_ptr<TMediaPlayer*> weak = self;
    dispatcher.Post([weak, value] {
        if (const auto player = weak.lock())
            (*player)->Deliver(value);
    });
}

void TMediaPlayer::Deliver(TMPNotifyValues value)
{
    if (!OnNotify)
        return;
    NotifyValue = value;
    // A copy, so a handler that replaces OnNotify does not destroy itself while it runs.
    const auto handler = OnNotify;
    tk::Application().Guard(handler);
}
