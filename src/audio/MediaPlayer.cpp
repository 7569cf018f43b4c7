#include "audio/MediaPlayer.h"

#include "audio/AudioBackend.h"
#include "audio/PlayToken.h"
#include "toolkit/Application.h"
#include "toolkit/Dispatcher.h"
#include "toolkit/Exceptions.h"

#include <algorithm>
#include <utility>

TMediaPlayer::TMediaPlayer(AudioBackend& backend, tk::Dispatcher& dispatcher)
    : backend(backend), dispatcher(dispatcher), present(std::make_shared<PlayToken>())
{
}

TMediaPlayer::~TMediaPlayer()
{
    present->Cut();
    if (play)
        play->Cut();
}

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
    if (play) {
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
    // The end is reported on the audio thread and handled as an event of its own.
    auto token = std::make_shared<PlayToken>(
        [queue = &dispatcher, present = present, player = this](const std::shared_ptr<PlayToken>& ended) {
            queue->Post([present, player, ended] {
                if (present->Running())
                    player->PlayReachedEnd(ended);
            });
        });
    if (!sound->Play(token)) {
        token->Cut();
        if (wanted)
            PostNotice(nvFailure);
        return;
    }
    play = std::move(token);
    playNoticePending = wanted;
}

void TMediaPlayer::Stop()
{
    RequireOpenSound();
    const bool wanted = UseNotify(false);
    // No catching up here: until its report is handled the play is on as far as this thread
    // knows, so an end that came just before is cut short too, and the notice that would
    // have restarted the music is an abort.
    if (play) {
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
    if (play)
        CutShortPlay();
}

std::int64_t TMediaPlayer::RemainingMs() const
{
    if (!play || !sound->Playing())
        return 0;
    return std::max<std::int64_t>(0, sound->LengthMs() - sound->PositionMs());
}

void TMediaPlayer::Close()
{
    if (!sound)
        return;
    Settle();
    if (play)
        CutShortPlay();
    sound.reset();
}

void TMediaPlayer::Settle()
{
    if (play && !sound->Playing() && sound->PositionMs() >= sound->LengthMs())
        FinishPlay(false);
}

void TMediaPlayer::FinishPlay(bool deliverNow)
{
    std::exchange(play, nullptr)->Cut();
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
    std::exchange(play, nullptr)->Cut();
    if (playNoticePending) {
        playNoticePending = false;
        PostNotice(nvAborted);
    }
}

void TMediaPlayer::PlayReachedEnd(const std::shared_ptr<PlayToken>& ended)
{
    if (!play || ended != play)
        return;
    // The report is an event of its own already: its notice is handled in it, so no command can
    // come between the end and the handler that answers it (a stop there would be undone).
    FinishPlay(true);
    if (!play && sound)
        sound->HoldAtEnd();
}

void TMediaPlayer::PostNotice(TMPNotifyValues value)
{
    dispatcher.Post([present = present, player = this, value] {
        if (present->Running())
            player->Deliver(value);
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
